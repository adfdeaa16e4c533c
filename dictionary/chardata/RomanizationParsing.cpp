/*
 * Turns a stored reading into a fixed row of syllable slots, and slots into the stored spelling or
 * a scheme's display text. Parsing notes the separators first, then cuts the text into tokens and
 * looks them up. A slot ends up with a syllable id or, when the id is zero, a literal character,
 * and both slot writers branch on that. Rendering works on a copy with hyphens set between
 * syllables and literals, and may rewrite the end of the text already written when the next
 * syllable needs it.
 */
#include "dictionary/chardata/RomanizationParsing.h"

#include "dictionary/chardata/SyllableTexts.h"
#include "foundation/romanization/CantoneseRendering.h"
#include "foundation/romanization/MandarinRendering.h"
#include "foundation/romanization/RomanizationChars.h"
#include "foundation/romanization/SyllableTables.h"
#include "foundation/romanization/Syllables.h"
#include "foundation/romanization/ToneMarks.h"

namespace {

bool IsReadingSeparator(QChar ch)
{
    return ch == u' ' || ch == u'-' || ch == u'_';
}

bool IsSpaceOrControl(QChar ch)
{
    return ch.unicode() <= 32;
}

// The tokens of the text: runs of characters between spaces and control
// characters; a token that starts with a double quote runs to the closing
// quote (or the end), spaces included.
QStringList ReadingTokens(const QString& text)
{
    QStringList tokens;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && IsSpaceOrControl(text[i]))
            ++i;
        if (i >= n)
            break;
        const qsizetype start = i;
        if (text[i] == u'"') {
            const qsizetype close = text.indexOf(u'"', i + 1);
            i = close < 0 ? n : close + 1;
        }
        // Characters directly after a closing quote still belong to the token, so "a b"c is a
        // single token.
        while (i < n && !IsSpaceOrControl(text[i]))
            ++i;
        tokens.append(text.mid(start, i - start));
    }
    return tokens;
}

bool StartsWithVowelAEO(const QString& syllable)
{
    if (syllable.isEmpty())
        return false;
    // The tone mark comes off first so that an accented first vowel counts too; capitals do not
    // match.
    const QChar first = StripToneMark(syllable[0], true, false, false);
    return first == u'a' || first == u'e' || first == u'o';
}

bool IsToneDigit(QChar ch)
{
    return ch >= u'1' && ch <= u'5';
}

// The text to follow slot i (not the last) of the display form.
QString FollowText(const TParsedSyllable& slot, QChar joinMark)
{
    if (slot.Separator == u'-')
        return QStringLiteral("-");
    if (slot.Separator == u'_')
        return QStringLiteral(" ");
    // A plain space joins a syllable to what follows, but two literals are written together: "A B"
    // gives "AB".
    return slot.SyllableId != 0 ? QString(joinMark) : QString();
}

// Joins an erhua to the syllable before it in numbered Pinyin: "hua1<join>"
// becomes "hua", #31, "r1". Only when the text ends in a syllable's tone
// digit and its join; false (nothing changed) otherwise.
bool JoinErhua(QString& text, QChar joinMark, bool previousIsSyllable)
{
    const qsizetype n = text.size();
    // Without previousIsSyllable a literal digit before the erhua, as in "5-", would be taken for
    // a tone. After a word break the text ends in a space, so no join happens there either.
    if (!previousIsSyllable || n < 2 || text[n - 1] != joinMark || !IsToneDigit(text[n - 2]))
        return false;
    const QChar tone = text[n - 2];
    text[n - 2] = QChar(SyllableBoundary);
    text[n - 1] = u'r';
    text.append(tone);
    return true;
}

}  // namespace

bool ParseRomanization(const QString& Text, TParsedSyllables& Syllables, TRomanizationScheme Scheme,
                       int ExpectedCount)
{
    Syllables = {};
    QString work = Text;
    int k = 0;
    // The first separator goes to slot 0, the second to slot 1 and so on, which matches the tokens
    // only when exactly one separator stands between neighbours. Once the last slot is reached,
    // later separators overwrite its value.
    for (QChar& ch : work) {
        if (!IsReadingSeparator(ch))
            continue;
        Syllables[k].Separator = ch;
        ch = u' ';
        if (k < ParsedSyllableSlots - 1)
            ++k;
    }
    const QStringList tokens = ReadingTokens(work);
    for (int i = 0; i < tokens.size() && i < ParsedSyllableSlots; ++i) {
        const QString& token = tokens[i];
        TParsedSyllable& slot = Syllables[i];
        // A one-character token is not looked up: "r" stays a literal with its own case, while
        // "r5" can become the erhua syllable. Longer tokens are looked up in lower case, and
        // Capital keeps the lost case of the first letter.
        if (token.size() > 1) {
            slot.Capital = token[0] >= u'A' && token[0] <= u'Z' ? 1 : 0;
            slot.SyllableId = SyllableIdFromStored(token.toLower(), Scheme);
        }
        if (slot.SyllableId == 0)
            slot.Char = token[0];
        slot.Used = 1;
    }
    // Tokens beyond the slots are counted too, so true does not mean that the whole reading
    // fitted.
    return tokens.size() == ExpectedCount;
}

void FormatRomanization(const TParsedSyllables& Syllables, TRomanizationScheme Scheme, QString& Text)
{
    Text.clear();
    QString syllable;
    for (int i = 0; i < ParsedSyllableSlots; ++i) {
        const TParsedSyllable& slot = Syllables[i];
        if (!slot.Used)
            continue;
        if (slot.SyllableId != 0) {
            StoredSyllableText(slot.SyllableId, Scheme, slot.Capital != 0, syllable);
            Text += syllable;
        } else {
            // A used slot always writes something: an empty one would join
            // its neighbours' separators. A null character is stored as '?'.
            Text += RomCharToAnsi(slot.Char);
        }
        // Any separator other than '-' or '_', an unset one included, is written as a space, so
        // the tokens stay apart when parsed again.
        if (i + 1 < ParsedSyllableSlots && Syllables[i + 1].Used)
            Text += slot.Separator == u'-' || slot.Separator == u'_' ? slot.Separator : QChar(u' ');
    }
}

void RenderParsedSyllables(const TParsedSyllables& Syllables, TRomanizationScheme Scheme, int Count,
                           QString& Text)
{
    Text.clear();
    // The hyphens set for display go into a copy; the caller's slots keep their stored separators.
    TParsedSyllables slots = Syllables;
    MarkSyllableBoundaries(slots);
    const QChar joinMark = Scheme == rsPinyinMarks ? QChar(SyllableBoundary) : QChar(u'-');
    // Slots are filled from the front: a Count beyond them adds nothing.
    int count = 0;
    while (count < qBound(0, Count, ParsedSyllableSlots) && slots[count].Used)
        ++count;
    QString syllable;
    for (int i = 0; i < count; ++i) {
        const TParsedSyllable& slot = slots[i];
        const qsizetype before = Text.size();
        const bool previousIsSyllable = i > 0 && slots[i - 1].SyllableId != 0;
        // When the join fails, the erhua falls through to the branches below and is written as an
        // ordinary "r5".
        if (Scheme == rsPinyinDigits && slot.SyllableId == ErhuaSyllableId
            && JoinErhua(Text, joinMark, previousIsSyllable)) {
            // joined to the syllable before it
        } else if (slot.SyllableId == 0) {
            Text += AnsiCharToRom(slot.Char);
        } else {
            SyllableText(slot.SyllableId, Scheme, syllable);
            // An id without a text in this scheme falls back to the slot's character, if it has
            // one.
            if (syllable.isEmpty()) {
                if (!slot.Char.isNull())
                    Text += slot.Char;
            } else {
                // The invisible join already written becomes an apostrophe, so "xi" and "an" read
                // "xi’an" and not as one syllable. After a hyphen or a word break the text ends in
                // another character and stays as it is. This must come before the capital is set,
                // as the vowel test knows only lower case.
                if (Scheme == rsPinyinMarks && !Text.isEmpty() && Text.back() == joinMark
                    && StartsWithVowelAEO(syllable))
                    Text.back() = QChar(0x2019);
                if (slot.Capital)
                    syllable[0] = syllable[0].toUpper();
                Text += syllable;
            }
        }
        // A slot that wrote nothing gets no separator, or two would stand side by side.
        if (i < count - 1 && Text.size() > before)
            Text += FollowText(slot, joinMark);
    }
}

void RenderRomanization(const QString& Text, TRomanizationScheme Scheme, QString& Result)
{
    // Text must not be the same string as Result, which is emptied before Text is read.
    Result.clear();
    if (IsMandarinScheme(Scheme))
        RenderMandarinRomanization(Text, Scheme, true, Result);
    else if (IsCantoneseScheme(Scheme))
        MapRomanizationSyllables(Text, rsYaleDigits, Scheme, Result);
}

void CopyCapsAndSeparators(const TParsedSyllables& Source, TParsedSyllables& Dest)
{
    for (int i = 0; i < ParsedSyllableSlots; ++i) {
        Dest[i].Capital = Source[i].Capital;
        Dest[i].Separator = Source[i].Separator;
    }
}

void MarkSyllableBoundaries(TParsedSyllables& Syllables)
{
    // An unused slot has id 0 as well, so the last used syllable may also get a hyphen; both
    // writers put a separator only between used slots, so it does not show.
    for (int i = 0; i + 1 < ParsedSyllableSlots; ++i) {
        const bool first = Syllables[i].SyllableId != 0;
        const bool second = Syllables[i + 1].SyllableId != 0;
        if (first != second && Syllables[i].Separator != u'_')
            Syllables[i].Separator = u'-';
    }
}
