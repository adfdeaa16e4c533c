/*
 * Maps single characters between marked, plain, stored and displayed forms. Stripping tries the
 * table of marked letters first and treats ü apart, since callers differ on whether it stays ü or
 * becomes u. The two character maps put '?' for whatever they cannot express, and the text
 * conversion runs one of them over a whole reading with its own rule for ü.
 */
#include "foundation/romanization/RomanizationChars.h"

namespace {

// The plain letter of a letter with a tone mark (or a breve, which some
// fonts and typists use for the third tone); 0 when the character carries
// no mark. ü and v are handled by the caller.
char16_t PlainLetter(char16_t u)
{
    switch (u) {
    case u'À': case u'Á': case u'Ā': case u'Ă': case u'Ǎ': return u'A';
    case u'à': case u'á': case u'ā': case u'ă': case u'ǎ': return u'a';
    case u'È': case u'É': case u'Ē': case u'Ĕ': case u'Ě': return u'E';
    case u'è': case u'é': case u'ē': case u'ĕ': case u'ě': return u'e';
    case u'Ì': case u'Í': case u'Ī': case u'Ĭ': case u'Ǐ': return u'I';
    case u'ì': case u'í': case u'ī': case u'ĭ': case u'ǐ': return u'i';
    case u'Ò': case u'Ó': case u'Ō': case u'Ŏ': case u'Ǒ': return u'O';
    case u'ò': case u'ó': case u'ō': case u'ŏ': case u'ǒ': return u'o';
    case u'Ù': case u'Ú': case u'Ū': case u'Ŭ': case u'Ǔ': return u'U';
    case u'ù': case u'ú': case u'ū': case u'ŭ': case u'ǔ': return u'u';
    case u'Ń': case u'Ň': case u'Ǹ': return u'N';
    case u'ń': case u'ň': case u'ǹ': return u'n';
    // Spacing and combining tone marks leave a space behind.
    case 0x02C7: case 0x02C9: case 0x0300: case 0x0301: return u' ';
    default: return 0;
    }
}

bool IsUpperUmlaut(char16_t u)
{
    return u == u'Ü' || u == u'Ǖ' || u == u'Ǘ' || u == u'Ǚ' || u == u'Ǜ';
}

bool IsLowerUmlaut(char16_t u)
{
    return u == u'ü' || u == u'ǖ' || u == u'ǘ' || u == u'ǚ' || u == u'ǜ';
}

} // namespace

// keepU drops only the tone of a ü: 'ǚ' becomes 'ü' with it and 'u' without it. vAsU makes v count
// as a ü, so with both set 'v' becomes 'ü'. Case is kept.
void StripToneMarkInPlace(QChar* ch, bool keepU, bool vAsU)
{
    if (!ch || ch->isNull())
        return;
    const char16_t u = ch->unicode();
    // Zero means no match, so a lone tone mark, which maps to a space, is still written.
    if (const char16_t plain = PlainLetter(u)) {
        *ch = QChar(plain);
        return;
    }
    const bool upper = IsUpperUmlaut(u) || (vAsU && u == u'V');
    const bool lower = IsLowerUmlaut(u) || (vAsU && u == u'v');
    if (upper)
        *ch = keepU ? QChar(u'Ü') : QChar(u'U');
    else if (lower)
        *ch = keepU ? QChar(u'ü') : QChar(u'u');
}

QChar StripToneMark(QChar ch, bool lower, bool keepU, bool vAsU)
{
    StripToneMarkInPlace(&ch, keepU, vAsU);
    // Lowering comes after stripping, so 'Ā' passes through 'A' to 'a'.
    return lower ? ch.toLower() : ch;
}

bool TakesPinyinApostrophe(const QString& Syllable)
{
    if (Syllable.isEmpty())
        return false;
    const QChar first = StripToneMark(Syllable.front(), true, false, false);
    return first == u'a' || first == u'e' || first == u'o';
}

QChar RomCharToAnsi(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u >= 32 && u <= 127)
        return ch;
    switch (u) {
    // Three kinds of dot share one stored character, so all of them come back as U+00B7.
    case 0x00B7: case 0x2022: case 0x30FB: return QChar(u'|');
    case 0x2025: case 0x2026: return QChar(u'~');
    case 0x2010: return QChar(u'-');
    default: return QChar(u'?');
    }
}

QChar AnsiCharToRom(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u == u'|')
        return QChar(0x00B7);
    if (u == u'~')
        return QChar(0x2026);
    // Characters already in display form pass, so applying this twice gives the same result as
    // once.
    if (u == 0x00B7 || u == 0x2026 || (u >= 32 && u <= 127))
        return ch;
    return QChar(u'?');
}

void RomToAnsiText(const QString& text, TRomanizationScheme code, QString& result)
{
    result = text;
    if (text.size() < 2)
        return;
    const bool mandarin = IsMandarinScheme(code);
    // Starts at the second character, because a ü needs a letter before it; the first is copied
    // unchanged.
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] != u'ü') {
            result[i] = RomCharToAnsi(text[i]);
            continue;
        }
        const char16_t before = text[i - 1].unicode();
        const bool afterLN = before == u'l' || before == u'n' || before == u'L' || before == u'N';
        // 'nü3' becomes 'nv3' in a Mandarin scheme. After other letters, or in other schemes, the
        // ü stays as copied instead of turning into '?'.
        if (mandarin && afterLN)
            result[i] = QChar(u'v');
    }
}
