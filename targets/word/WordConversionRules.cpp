/*
 * Decides, from text alone, where Chinese runs end, where spaces and sentence ends fall, and how
 * readings are corrected. The character sets are built once at program start from smaller strings,
 * and TWord2000App moves Word's selection over them. The spacing and sentence tests look at the
 * text on either side of a Chinese run, while the tone and capital corrections rewrite the
 * readings inside the word records they are given. The tone changes compare two neighbouring words
 * at a time and need readings already in the target scheme.
 */
#include "targets/word/WordConversionRules.h"

#include "dictionary/chardata/SyllableTexts.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/NumberChars.h"
#include "foundation/text/TextConvert.h"
#include "targets/AppInterface.h"

// Must stay above OtherTextChars: within one source file such objects are initialised in the order
// written, and BuildOtherTextChars reads this string and the next.
const QString NoLineBreakBeforeChars =
    QStringLiteral("!),.:;?]}¨·ˇˉ―‖’”…∶、。〃々〉》」』】〕〗！＂＇），．：；？］｀｜｝～￠•");
const QString NoLineBreakAfterChars = QStringLiteral("([{·‘“〈《「『【〔〖（．［｛￡￥—•");

namespace {

// Inclusive at both ends; last must be below 0xFFFF, or c would wrap round to 0 and the loop never
// end.
QString Range(char16_t first, char16_t last)
{
    QString text;
    for (char16_t c = first; c <= last; ++c)
        text += QChar(c);
    return text;
}

QString BuildOtherTextChars()
{
    QString text;
    // The carriage return ends a paragraph and the field end mark stands
    // for an annotated word: both belong to neither kind of run.
    for (char16_t c = 0; c < 0x20; ++c)
        if (c != 0x0D && c != 0x15)
            text += QChar(c);
    // The space is left out, because the sets built from this one differ in it. Doubles do no
    // harm: the string is used as a set.
    return text + Range(0x21, 0x7E) + Range(0xFF01, 0xFF5E) + QStringLiteral("•■□▪▫◊○●") + NoLineBreakBeforeChars +
           NoLineBreakAfterChars;
}

const QString CarriageReturn = QStringLiteral("\r");
const QString FieldEnd = QString(QChar(0x15));

// A Mandarin reading's last character after a tone change: the digit in
// numbered Pinyin, the vowel with its mark otherwise.
void ChangeLastTone(QString& reading, bool numbered, QChar digit, QChar marked)
{
    reading[reading.size() - 1] = numbered ? digit : marked;
}

QString ScriptText(const TWordInfo& word, quint8 script)
{
    return word.Items[script == 1 ? wiSimplified : wiTraditional].Text;
}

// The readings are matched in any case: the first word of a sentence has
// its capital already ("Yī gè").
// The tone of 一 before a word of tone t: second before the fourth tone
// and 个, fourth before the others.
void ChangeYiTone(QString& reading, bool numbered, const QString& next, QChar t)
{
    if (!reading.endsWith(numbered ? u"yi1" : u"yī", Qt::CaseInsensitive))
        return;
    // 个 is matched by its character, so it counts even when its reading is not in the fourth tone.
    // "yi1" becomes "yi2" before tone 4 and "yi4" before 1, 2 or 3; another tone leaves it.
    if (next.startsWith(u'个') || next.startsWith(u'個') || t == u'4')
        ChangeLastTone(reading, numbered, u'2', u'í');
    else if (t == u'1' || t == u'2' || t == u'3')
        ChangeLastTone(reading, numbered, u'4', u'ì');
}

void ChangeBuTone(QString& reading, bool numbered, QChar t)
{
    if (t == u'4' && reading.endsWith(numbered ? u"bu4" : u"bù", Qt::CaseInsensitive))
        ChangeLastTone(reading, numbered, u'2', u'ú');
}

// 一 as part of a number (十一, 第一) keeps its tone.
bool InNumber(const QString& chars)
{
    return chars.size() > 1 && QStringView(u"一二三四五六七八九十百千万萬亿億第").contains(chars[chars.size() - 2]);
}

} // namespace

const QString OtherTextChars = BuildOtherTextChars();
const QString ChineseRunEndAnnotated = OtherTextChars + CarriageReturn;
// Without the space, so that words divided by spaces stay in one run; in unsegmented text a space
// ends it.
const QString ChineseRunEndSegmented = OtherTextChars + FieldEnd + CarriageReturn;
const QString ChineseRunEndUnsegmented = OtherTextChars + FieldEnd + CarriageReturn + u' ';
const QString OtherRunAnnotated = OtherTextChars + u' ';
const QString OtherRunPlain = OtherTextChars + FieldEnd + u' ';

bool StartsWithSpacingChar(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QChar c = text.front();
    return IsAsciiLetterOrDigit(c) || QStringView(u"([{«‘“〈《（［｛").contains(c);
}

bool EndsWithSpacingChar(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QChar c = text.back();
    return IsAsciiLetterOrDigit(c) || QStringView(u"!),:;?]}»’”、。〉》！），：；？］｝").contains(c);
}

bool TextEndsSentence(const QString& text, bool hasScript)
{
    static const QString ends = QStringLiteral("\t\n\v\f\r。:：?？)）!！");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool colon = c == u':' || c == u'：';
        // "10:30" ends no sentence, "note: " does.
        if (colon && i + 1 < text.size() && IsAsciiLetterOrDigit(text[i + 1]))
            continue;
        if (ends.contains(c) || (c == u'.' && !hasScript))
            return true;
    }
    return false;
}

bool HasTwoOrMoreParts(const TBWDocFormat& format)
{
    return (format.Script > 0) + (format.RomanizationScheme > 0) + (format.DefinitionLanguage > 0) >= 2;
}

QChar FirstToneDigit(const QString& text)
{
    for (QChar c : text)
        if (IsNumberChar(c))
            return c;
    return QChar(0);
}

void ApplyYiBuToneChanges(TWordInfo* words, int count, const TBWDocFormat& target)
{
    const TRomanizationScheme scheme = target.RomanizationScheme;
    if ((target.Script != 1 && target.Script != 2) || (scheme != rsPinyinMarks && scheme != rsPinyinDigits))
        return;
    const bool numbered = scheme == rsPinyinDigits;
    // From the back, because a changed word alters the tone the word before it sees. For 一, 不, 是
    // "bu4" first becomes "bu2" before "shi4"; then "yi1" meets tone 2 and becomes "yi4".
    for (int k = count - 1; k >= 1; --k) {
        const QString chars = ScriptText(words[k - 1], target.Script);
        QString& reading = words[k - 1].Items[wiMandarin].Text;
        QString digits;
        // Both Pinyin forms are turned into digits, so one test serves marked and numbered
        // readings.
        MapRomanizationSyllables(words[k].Items[wiMandarin].Text, scheme, rsPinyinDigits, digits);
        const QChar t = FirstToneDigit(digits);
        if (t.isNull() || reading.isEmpty())
            continue;
        if (chars.endsWith(u'一') && !InNumber(chars))
            ChangeYiTone(reading, numbered, ScriptText(words[k], target.Script), t);
        else if (chars.endsWith(u'不'))
            ChangeBuTone(reading, numbered, t);
    }
}

void RestoreReadingCapitals(TWordInfo* words, const TBWDocFormat& source, const TBWDocFormat& target)
{
    Q_UNUSED(source);
    const TRomanizationScheme scheme = target.RomanizationScheme;
    if (!IsMandarinScheme(scheme) && !IsCantoneseScheme(scheme))
        return;
    const int item = IsMandarinScheme(scheme) ? wiMandarin : wiCantonese;
    // No count is passed: words must hold MaxConversionWords records.
    for (int i = 0; i < MaxConversionWords; ++i)
        if (words[i].CapitalizeDef)
            words[i].Items[item].Text = CapitalizeWords(words[i].Items[item].Text, false);
}
