// The steps of the conversion's segmenter that read the pattern tables:
// romanization patterns (words with their readings, marker suffixes) and
// custom segments.
#include "targets/ConversionSegmenter.h"

#include "dictionary/DictionaryClass.h"
#include "dictionary/annotation/WordInfoFilling.h"
#include "dictionary/chardata/RomanizationParsing.h"
#include "dictionary/patterns/ChinesePatterns.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/TextConvert.h"
#include "targets/AppInterface.h"

namespace {

constexpr int MaxPatternWordLength = 10;

// A column as the lines of a text whose line breaks are its '/': an empty
// column has no item, and a '/' at its end closes the last item rather
// than opening an empty one.
QStringList ColumnItems(const QString& column)
{
    QStringList items = column.split(u'/');
    if (items.last().isEmpty())
        items.removeLast();
    return items;
}

bool IsMarker(QChar ch)
{
    return ch == u'#' || ch == u'^';
}

} // namespace

// A match at the front of text whose four columns have as many items;
// division, when not 0, is the cut the match must agree with.
bool TConversionSegmenter::FindPatternEntry(const QString& text, int division, TPatternMatch& match)
{
    QString simplified, traditional, mandarin, cantonese;
    if (!GetChinesePatterns()->MatchRomanizationPattern(text, PrevText, NextText, SourceIsSimplified(), simplified,
                                                        traditional, mandarin, cantonese, division))
        return false;
    match.Simplified = ColumnItems(simplified);
    match.Traditional = ColumnItems(traditional);
    match.Mandarin = ColumnItems(mandarin);
    match.Cantonese = ColumnItems(cantonese);
    match.SourceSimplified = SourceIsSimplified();
    match.CantoneseReadings = IsCantoneseScheme(Target.RomanizationScheme);
    const qsizetype items = match.Simplified.size();
    return items > 0 && match.Traditional.size() == items && match.Mandarin.size() == items
           && match.Cantonese.size() == items;
}

bool TConversionSegmenter::MatchPatternEntry(bool strict)
{
    if (Text.isEmpty() || !HasRoom())
        return false;
    TPatternMatch match;
    if (!FindPatternEntry(Text, 0, match))
        return false;
    QString prefix, suffix;
    if (match.SourceWords().size() == 1 && SplitPatternWord(match.OtherWords().first(), prefix, suffix))
        return strict && MatchMarkerEntry(match);
    return MatchEntryWords(match);
}

bool TConversionSegmenter::SplitPatternWord(const QString& word, QString& prefix, QString& suffix)
{
    qsizetype markers = 0;
    while (markers < word.size() && IsMarker(word[markers]))
        ++markers;
    if (markers == 0 || markers == word.size())
        return false;
    for (qsizetype k = markers; k < word.size(); ++k)
        if (IsMarker(word[k]))
            return false;
    prefix = word.left(markers);
    suffix = word.mid(markers);
    return true;
}

// The suffix of a single marker word in the target's script, its reading
// (the last syllables of the pattern's) and, for a target with a
// definition language, the suffix entry's first definition.
void TConversionSegmenter::FindMarkerSuffix(const TPatternMatch& match, TPatternSuffix& suffix)
{
    const QString& chars = match.SourceWords().first();
    SplitPatternWord(match.OtherWords().first(), suffix.Prefix, suffix.Suffix);
    if (Target.Script == Source.Script)
        suffix.Suffix = chars.mid(suffix.Prefix.size());
    suffix.Reading = match.Readings().first();
    KeepLastSyllables(suffix.Reading, int(suffix.Suffix.size()));
    suffix.Definition.clear();
    if (Target.DefinitionLanguage == 0)
        return;
    const int entry = EntryWithReading(chars.right(suffix.Suffix.size()), suffix.Reading);
    if (entry > 0)
        GetDictionary()->GetFirstDefinition(entry, Target.DefinitionLanguage, suffix.Definition);
}

// Only a stem the dictionary holds takes a marker suffix.
bool TConversionSegmenter::MatchMarkerEntry(const TPatternMatch& match)
{
    QString prefix, suffix;
    SplitPatternWord(match.OtherWords().first(), prefix, suffix);
    const qsizetype stem = match.Simplified.first().size() - suffix.size();
    if (stem < 1 || HeadwordEntry(Text.left(stem)) == 0)
        return false;
    TPatternSuffix found;
    FindMarkerSuffix(match, found);
    return MergePatternSuffix(found.Definition, found.Reading, found.Suffix, found.Prefix);
}

// The general form: a word per item, or a nested run for an item whose
// other-script form holds a run wildcard. An item without characters on
// either side ends the words, so that the text loses exactly the
// characters that became words; the step fails when that is none.
bool TConversionSegmenter::MatchEntryWords(const TPatternMatch& match)
{
    const QStringList& sources = match.SourceWords();
    const QStringList& others = match.OtherWords();
    const qsizetype matched = sources.join(QString()).size();
    const qsizetype before = Text.size();
    for (qsizetype k = 0; k < sources.size() && HasRoom(); ++k) {
        const QString& chars = sources[k];
        if (chars.isEmpty() || others[k].isEmpty() || !Text.startsWith(chars))
            break;
        if (others[k].contains(u'*')) {
            const qsizetype taken = SegmentNested(chars, chars.size() == matched);
            Text.remove(0, taken);
            if (taken < chars.size())
                break;
            continue;
        }
        TWordInfo& word = NewWord();
        word.Items[SourceItem()].Text = chars;
        ApplyPatternItem(word, match, k);
        Text.remove(0, chars.size());
    }
    return Text.size() < before;
}

// chars segmented on their own into the same records; how many of them
// became words (fewer only when the records ran out).
qsizetype TConversionSegmenter::SegmentNested(const QString& chars, bool wholeMatch)
{
    TConversionSegmenter nested(Words, Count, Target, Source, NextText, PrevText);
    nested.SkipEntryAtStart = wholeMatch;
    nested.Text = chars;
    nested.RunSteps(false, true);
    Count = nested.Count;
    return chars.size() - nested.Text.size();
}

// A word that has its source characters gets the pattern's target
// characters and reading, and the definition of the entry with that
// reading. The headword looked up is the word's own source text, so that
// a target of either script finds it. Where the pattern gives no literal
// form (wildcards) or no reading of its own, the dictionary gives them.
void TConversionSegmenter::ApplyPatternItem(TWordInfo& word, const TPatternMatch& match, qsizetype item)
{
    const QString& reading = match.Readings()[item];
    if (HasPatternChar(match.OtherWords()[item]) || reading.isEmpty() || reading.contains(u'*')) {
        LookUpPatternWord(word);
        return;
    }
    if ((Target.Script == 1 || Target.Script == 2) && Target.Script != Source.Script)
        word.Items[TargetItem()].Text = (Target.Script == 1 ? match.Simplified : match.Traditional)[item];
    const TRomanizationScheme scheme = Target.RomanizationScheme;
    if (IsMandarinScheme(scheme) || IsCantoneseScheme(scheme))
        RenderRomanization(reading, scheme, word.Items[ReadingItem()].Text);
    if (Target.DefinitionLanguage == 0)
        return;
    const int entry = EntryWithReading(word.Items[SourceItem()].Text, reading);
    if (entry > 0)
        FillWordInfo(word, entry, Source, Target, 0, QString(), QString(), QString());
}

// The entry of headword (in the source's script) with the stored reading
// of the target's language; 0 when none.
int TConversionSegmenter::EntryWithReading(const QString& headword, const QString& reading)
{
    TDictionary& dict = *GetDictionary();
    int position = 0;
    if (headword.isEmpty()
        || !dict.FindHeadwordWithReading(headword, reading, SourceIsSimplified(),
                                         !IsCantoneseScheme(Target.RomanizationScheme), position))
        return 0;
    return dict.EntryAtSortPosition(position, SortOrderForCharSet(Source.Script));
}

void TConversionSegmenter::LookUpPatternWord(TWordInfo& word)
{
    int entry = 0;
    if (Source.Script == 1)
        entry = HeadwordEntry(word.Items[wiSimplified].Text);
    if (entry == 0)
        entry = HeadwordEntry(word.Items[wiTraditional].Text);
    FillFromEntryOrChars(word, entry);
}

bool TConversionSegmenter::MergePatternSuffix(const QString& definition, const QString& reading,
                                              const QString& suffix, const QString& prefix)
{
    const int length = int(prefix.size() + suffix.size());
    if (MatchPatternWords(false) || MatchDictionaryWords(length)
        || TakeHeadwordPair(length, int(prefix.size()), int(suffix.size())))
        return true;
    const int stem = Text.size() >= length ? HeadwordEntry(Text.left(prefix.size())) : 0;
    if (stem == 0 || !HasRoom())
        return SegmentSingleChar();
    // The source characters are the text's own; the target's script gets
    // the stem's headword with the suffix.
    TWordInfo& word = NewWord();
    word.Items[SourceItem()].Text = Text.left(length);
    FillWordInfo(word, stem, Source, Target, 0, suffix, reading, definition);
    Text.remove(0, length);
    return true;
}

// Two headwords that divide the stretch of length characters (and perhaps
// more) otherwise than stem and suffix do: the first i characters and the
// longest headword after them that still reaches the stretch's end.
bool TConversionSegmenter::TakeHeadwordPair(int length, int prefixLength, int suffixLength)
{
    const int remaining = int(Text.size());
    if (remaining < length || Count + 2 > MaxConversionWords)
        return false;
    for (int i = 1; i < length; ++i) {
        const int first = HeadwordEntry(Text.left(i));
        if (first == 0)
            continue;
        for (int j = qMin(remaining - i, MaxPatternWordLength); j >= length - i; --j) {
            if (i == prefixLength && j == suffixLength)
                continue;
            const int second = HeadwordEntry(Text.mid(i, j));
            if (second == 0)
                continue;
            TakeWord(i, first);
            TakeWord(j, second);
            return true;
        }
    }
    return false;
}

bool TConversionSegmenter::MatchPatternWords(bool strict)
{
    if (Text.isEmpty() || !HasRoom())
        return false;
    QString cut;
    GetChinesePatterns()->FindCustomSegmentPattern(Text, SourceIsSimplified(), cut);
    const qsizetype before = Text.size();
    for (const QChar digit : cut) {
        const int length = digit.digitValue();
        if (!HasRoom() || Text.isEmpty())
            break;
        if (length <= 0)
            continue;
        const int entry = HeadwordEntry(Text.left(length));
        if (strict && entry == 0)
            continue;
        TakeWord(int(qMin<qsizetype>(length, Text.size())), entry);
    }
    return Text.size() < before;
}
