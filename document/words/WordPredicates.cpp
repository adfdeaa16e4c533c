// What a word is: its marks, references, numbers, sentence ends, and the
// tone digits that colour its readings.
#include "dictionary/DictionaryClass.h"
#include "document/BWDocuments.h"
#include "foundation/romanization/CantoneseRendering.h"
#include "foundation/romanization/MandarinRendering.h"
#include "foundation/romanization/RomanizationHelpers.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/NumberChars.h"

namespace {

// Besides spaces and hyphens this takes 0x001F, the syllable mark of the renderings, and 0x2019,
// the curly apostrophe.
bool IsToneMapSeparator(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || u == '-' || u == '_' || u == 0x001F || u == 0x2019;
}

// Whether the rendered reading has an erhua 'r' of its own at start: an
// 'r' alone, or with its tone digit, up to a separator or the end.
bool IsErhuaSegment(const QString& rendered, qsizetype start)
{
    if (start >= rendered.size() || rendered[start].toLower() != u'r')
        return false;
    qsizetype end = start + 1;
    if (end < rendered.size() && rendered[end].isDigit())
        ++end;
    // Letters after the 'r' make it an ordinary syllable: "r" and "r5" pass, "ren" does not.
    return end == rendered.size() || IsToneMapSeparator(rendered[end]);
}

}  // namespace

bool TBWWord::HasLeadingMarks() const
{
    return !Data.LeadingText.isEmpty() || Data.TabsBefore > 0;
}

bool TBWWord::HasLineBreak() const
{
    // A page break on a paragraph's last word is left out, since the paragraph end already breaks
    // the line there.
    return Data.NewLine || (Data.PageBreak && !Data.EndParagraph);
}

bool TBWWord::CanBackspace() const
{
    // HasLineBreak passes over a page break at a paragraph end, but EndParagraph then answers, so
    // each mark that Backspace can remove is covered.
    return !Data.TrailingText.isEmpty() || HasLineBreak() || Data.InvisibleStop || Data.EndParagraph ||
           Data.TabsBefore > 0;
}

bool TBWWord::IsCapitalized() const
{
    return AutoCapital || Data.Capitalization == capInitials;
}

bool TBWWord::IsKeptWithNext() const
{
    // The stored flag may stay set on a word that ends a line or paragraph; it has no effect
    // there, and AssignFormat copies this effective value.
    return Data.KeepWithNext && !Data.EndParagraph && !HasLineBreak();
}

bool TBWWord::IsReferenceName() const
{
    return Data.IsReference && !HasDecimalDigit(GetMainText());
}

bool TBWWord::IsReferenceNumber() const
{
    return Data.IsReference && HasDecimalDigit(GetMainText());
}

bool TBWWord::IsNumberLabel() const
{
    // An ID of -1 means none, so an ID of 0 still labels the word.
    const bool labelled = Data.SectionID != -1 || Data.ChapterID != -1 || Data.ItemID != -1 || Data.IsSymbol;
    return labelled && IsNumberCharText(GetMainText());
}

bool TBWWord::HasChineseText() const
{
    return HasCjkIdeograph(Data.Simplified) || HasCjkIdeograph(Data.Traditional);
}

bool TBWWord::IsMeasureWord() const
{
    if (WordClass == 3)
        return true;
    TDictionary* dict = GetDictionary();
    if (dict->IsValidEntry(Data.EntryID) && dict->HasPartOfSpeech(Data.EntryID, QStringLiteral("mw")))
        return true;
    // The whole definition must be the mark: "mw" in either case counts, a longer text that
    // contains it does not.
    for (const QString& def : Data.Definitions)
        if (def.compare(QLatin1String("MW"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

namespace {

// The marks are tested with switches: the passes ask these of every word.
bool IsSentenceEndMark(char16_t u)
{
    switch (u) {
    case u'!': case u':': case u'?': case 0x3002: case 0xFF01: case 0xFF1F: return true;
    default: return false;
    }
}

bool IsClauseMark(char16_t u)
{
    switch (u) {
    case u',': case u';': case 0x3001: case 0xFF0C: case 0xFF1A: case 0xFF1B: return true;
    // Falling through to the sentence marks means that a word which ends a sentence also ends a
    // clause.
    default: return IsSentenceEndMark(u);
    }
}

// A full stop, question or exclamation mark: a longer gap after the word.
bool IsStopMark(char16_t u)
{
    return u != u':' && IsSentenceEndMark(u);
}

template <typename Test>
bool HoldsAnyOf(const QString& Text, Test IsMark)
{
    // The position is free, so a stop followed by a closing quote still counts; an empty text
    // holds none.
    for (QChar c : Text)
        if (IsMark(c.unicode()))
            return true;
    return false;
}

} // namespace

bool TBWWord::EndsSentence() const
{
    return Data.EndParagraph || Data.InvisibleStop || HoldsAnyOf(Data.TrailingText, IsSentenceEndMark);
}

bool TBWWord::EndsClause() const
{
    return Data.EndParagraph || Data.InvisibleStop || HoldsAnyOf(Data.TrailingText, IsClauseMark);
}

float TBWWord::GetSpaceFactor() const
{
    if (Data.NoSpaceAfter)
        return 0;
    // Only the main text is searched for stop marks here; a word with any trailing text and no
    // invisible stop gets 0.4.
    if (Data.InvisibleStop || HoldsAnyOf(GetMainText(), IsStopMark))
        return 0.6f;
    return Data.TrailingText.isEmpty() ? 0.286f : 0.4f;
}

QString TBWWord::GetToneDigits(bool mandarin) const
{
    const QString& reading = mandarin ? Data.MandarinReading : Data.CantoneseReading;
    QString digits;
    if (!reading.isEmpty()) {
        // A reading of the word's own decides alone, even when it yields no digits.
        ExtractToneDigits(reading, mandarin, digits);
        return digits;
    }
    // Without a reading of its own the word shows its entry's tones.
    TDictionary* dict = GetDictionary();
    if (!dict->IsValidEntry(Data.EntryID))
        return digits;
    const auto storedReading = [&](int entry) { return mandarin ? dict->GetPinyin(entry) : dict->GetCantonese(entry); };
    ExtractToneDigits(storedReading(Data.EntryID), mandarin, digits);
    // The suffix's digits go last, in syllable order: "34" and "5" give "345".
    if (dict->IsValidEntry(Data.SuffixEntryID)) {
        QString suffix;
        ExtractToneDigits(storedReading(Data.SuffixEntryID), mandarin, suffix);
        digits += suffix;
    }
    return digits;
}

QChar TBWWord::GetFirstToneDigit(bool mandarin) const
{
    const QString digits = GetToneDigits(mandarin);
    // Without digits the result is a null QChar, which callers can test with isNull().
    return digits.isEmpty() ? QChar() : digits[0];
}

// Gives one tone digit per character of the rendered reading, '0' for separators: "ni hao" with
// digits "33" becomes "330333". Without keepSeparators the 0x001F marks get no place in the map,
// matching a text from which they were removed.
QString TBWWord::GetRomToneMap(TRomanizationScheme Scheme, bool keepSeparators) const
{
    QString rendered;
    const bool mandarin = IsMandarinScheme(Scheme);
    if (mandarin)
        RenderMandarinRomanization(Data.MandarinReading, Scheme, true, rendered);
    else if (IsCantoneseScheme(Scheme))
        RenderCantoneseRomanization(Data.CantoneseReading, Scheme, rendered);
    if (rendered.isEmpty())
        return QString();
    const QString digits = GetToneDigits(mandarin);
    if (digits.isEmpty())
        return QString();

    QString map;
    map.reserve(rendered.size());
    int syllable = 1;
    bool erhua = false;
    for (qsizetype i = 0; i < rendered.size(); ++i) {
        const char16_t u = rendered[i].unicode();
        const bool separator = IsToneMapSeparator(rendered[i]);
        // The count stops at the last digit, which any further syllables then share, so the index
        // below stays within digits.
        if (separator && syllable < digits.size()) {
            ++syllable;
            // This is set only after syllable has reached 2, so stepping back one digit cannot go
            // below index 0. For "wan r" with digits "25" the 'r' takes the '2', giving "22202".
            erhua = mandarin && IsErhuaSegment(rendered, i + 1);
        }
        // The skip comes after the count, because a dropped mark must still move on to the next
        // syllable.
        if (u == 0x001F && !keepSeparators)
            continue;
        // The erhua 'r' belongs to the syllable before it and takes its
        // colour, whatever the scheme writes between them.
        map += separator ? QChar(u'0') : digits[syllable - (erhua ? 2 : 1)];
    }
    return map;
}
