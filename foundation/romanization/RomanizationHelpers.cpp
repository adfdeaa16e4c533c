/*
 * Answers small yes-or-no questions about romanized text and reduces a numbered reading to one
 * tone character per syllable. The tests scan from the left and stop at the first character that
 * decides. Calls do not depend on one another, and a text result overwrites whatever the caller's
 * string held.
 */
#include "foundation/romanization/RomanizationHelpers.h"

#include "foundation/romanization/RomanizationChars.h"

namespace {

bool IsDigitSeparator(QChar ch)
{
    return ch == u' ' || ch == u'-' || ch == u'_';
}

} // namespace

bool HasToneMarkedChar(const QString& text)
{
    for (QChar ch : text)
        if (ch != u'-' && StripToneMark(ch, false, false, false) != ch)
            return true;
    return false;
}

bool HasPinyinOnlyLetter(const QString& text)
{
    static const QString letters = QStringLiteral("qrxzüěňǎǐǒǔǖǘǚǜ");
    for (QChar ch : text)
        if (letters.contains(ch))
            return true;
    return false;
}

bool HasToneDigit(const QString& text)
{
    for (QChar ch : text)
        if (ch.unicode() >= '1' && ch.unicode() <= '6')
            return true;
    return false;
}

// Empty text counts as equal; text[0] is read only inside the loop, so it needs no check of its
// own.
bool AllCharsEqual(const QString& text)
{
    for (QChar ch : text)
        if (ch != text[0])
            return false;
    return true;
}

void ExtractToneDigits(const QString& text, bool mandarin, QString& result)
{
    result.clear();
    if (text.isEmpty())
        return;
    if (text.size() == 1) {
        result = QStringLiteral("0");
        return;
    }
    const char16_t highest = mandarin ? u'5' : u'6';
    const auto syllableDigit = [&](qsizetype start, qsizetype end) {   // [start, end)
        // A syllable needs two characters to carry a tone, so a lone digit gives '0'. 'ni3 hao3'
        // gives '33', two separators in a row add a '0' for the empty syllable between them, and
        // 'a6' gives '0' in Mandarin.
        const QChar last = end - start >= 2 ? text[end - 1] : QChar();
        return last.unicode() >= u'1' && last.unicode() <= highest ? last : QChar(u'0');
    };
    qsizetype start = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (!IsDigitSeparator(text[i]))
            continue;
        result.append(syllableDigit(start, i));
        start = i + 1;
    }
    if (start < text.size())
        result.append(syllableDigit(start, text.size()));
}

void JoinStringArray(const QStringList& strings, const QString& separator, QString& result)
{
    result = strings.join(separator);
}
