// The run of the conversion's segmenter, its dictionary and single-character
// steps, and the two entry points on the target. The pattern steps are in
// ConversionPatternSteps.cpp, the field words in ConversionFieldWords.cpp.
#include "targets/ConversionSegmenter.h"

#include <algorithm>

#include "dictionary/DictionaryClass.h"
#include "dictionary/annotation/WordInfoFilling.h"
#include "dictionary/chardata/WordByChars.h"
#include "foundation/settings/Options.h"
#include "foundation/text/VariantChars.h"
#include "targets/AppInterface.h"
#include "targets/WordInfoClear.h"

namespace {

// The longest headword the dictionary holds.
constexpr int MaxWordLength = 10;
// Room in the list of equally long pairs of the look-ahead.
constexpr int MaxCandidates = 10;

} // namespace

TConversionSegmenter::TConversionSegmenter(TWordInfo* words, int count, const TBWDocFormat& target,
                                           const TBWDocFormat& source, const QString& nextText,
                                           const QString& prevText)
    : Count(qMax(count, 0)), Words(words), Target(target), Source(source), NextText(nextText), PrevText(prevText)
{
}

int TConversionSegmenter::SegmentForConversion(const QString& text, bool strictPatternWords, bool strictPatternEntry)
{
    if (Source.Segmented || !Words)
        return Count;
    Text = text;
    if (GetOptions()->CorrectVariants) {
        if (Source.Script == 2)
            NormalizeVariantChars(Text);
        else
            NormalizeMeParticle(Text);
    }
    RunSteps(strictPatternWords, strictPatternEntry);
    return Count;
}

// Until the text is used up, or no step can take a character any more
// (the records are used up).
bool TConversionSegmenter::RunSteps(bool strictPatternWords, bool strictPatternEntry)
{
    while (!Text.isEmpty()) {
        const qsizetype before = Text.size();
        if (!TakeStep(strictPatternWords, strictPatternEntry) || Text.size() >= before)
            return false;
        // The text before the run is the first step's context only.
        PrevText.clear();
    }
    return true;
}

bool TConversionSegmenter::TakeStep(bool strictPatternWords, bool strictPatternEntry)
{
    const bool entryAllowed = !SkipEntryAtStart;
    SkipEntryAtStart = false;
    return (entryAllowed && MatchPatternEntry(strictPatternEntry)) || MatchPatternWords(strictPatternWords)
           || MatchDictionaryWords(1) || SegmentSingleChar();
}

int TConversionSegmenter::SourceItem() const
{
    return Source.Script == 2 ? wiTraditional : wiSimplified;
}

int TConversionSegmenter::TargetItem() const
{
    return Target.Script == 2 ? wiTraditional : wiSimplified;
}

int TConversionSegmenter::ReadingItem() const
{
    return IsCantoneseScheme(Target.RomanizationScheme) ? wiCantonese : wiMandarin;
}

bool TConversionSegmenter::HasRoom() const
{
    return Count < MaxConversionWords;
}

TWordInfo& TConversionSegmenter::NewWord()
{
    TWordInfo& word = Words[Count++];
    ClearWordInfo(word);
    return word;
}

void TConversionSegmenter::FillFromEntryOrChars(TWordInfo& word, int entry)
{
    if (entry <= 0 || !FillWordInfo(word, entry, Source, Target, 0, QString(), QString(), QString()))
        FillWordInfoByChars(word, Source, Target, QString(), QString());
}

// A new record of the first length characters, from entry (by characters
// when 0), which leave the text.
void TConversionSegmenter::TakeWord(int length, int entry)
{
    TWordInfo& word = NewWord();
    word.Items[SourceItem()].Text = Text.left(length);
    FillFromEntryOrChars(word, entry);
    Text.remove(0, length);
}

// The entry whose headword in the source's order is exactly chars, 0 when
// none: a miss of FindHeadword still names a position (where chars would
// stand), so the headword found is compared too.
int TConversionSegmenter::HeadwordEntry(const QString& chars)
{
    if (chars.isEmpty())
        return 0;
    TDictionary& dict = *GetDictionary();
    const int order = SortOrderForCharSet(Source.Script);
    int position = 0;
    if (!dict.FindHeadword(chars, order, position))
        return 0;
    const int entry = dict.EntryAtSortPosition(position, order);
    return entry > 0 && dict.GetHeadwordView(entry, order == soSimplified) == chars ? entry : 0;
}

// entries[d] for d = 1 .. maxLength: the entry of the headword made of the
// d characters of Text from index from on, 0 when none. Headwords that
// begin with a text stand right where a search for it ends, so once the
// headword there does not begin with it, no longer text is looked up:
// most positions need two or three searches instead of maxLength.
void TConversionSegmenter::HeadwordsAt(qsizetype from, int maxLength, int* entries)
{
    std::fill(entries, entries + maxLength + 1, 0);
    TDictionary& dict = *GetDictionary();
    const int order = SortOrderForCharSet(Source.Script);
    const bool simplified = order == soSimplified;
    for (int d = 1; d <= maxLength; ++d) {
        const QString chars = Text.mid(from, d);
        int position = 0;
        const bool found = dict.FindHeadword(chars, order, position);
        const int entry = dict.EntryAtSortPosition(position, order);
        if (entry <= 0)
            continue;   // behind the last headword, or a deleted one: no answer to stop on
        const QStringView headword = dict.GetHeadwordView(entry, simplified);
        if (found && headword == chars)
            entries[d] = entry;
        else if (!headword.startsWith(chars))
            return;
    }
}

// Longest match with a look at the next word. For each headword of d
// characters at the front (longest first, at least minLength), the
// longest headword after it (none, g = 0, always does) that could still
// reach the best cover d + g is looked for; the pairs of the best cover
// are the candidates.
bool TConversionSegmenter::MatchDictionaryWords(int minLength)
{
    if (Text.isEmpty() || !HasRoom())
        return false;
    const int width = int(qMin<qsizetype>(Text.size(), MaxWordLength));
    int first[MaxWordLength + 1];
    HeadwordsAt(0, width, first);
    QList<TCandidate> candidates;
    int best = 0;
    for (int d = width; d >= qMax(minLength, 1); --d)
        if (first[d] != 0)
            AddCandidate(d, first[d], best, candidates);
    if (candidates.isEmpty())
        return false;
    const TCandidate& chosen = ChooseCandidate(candidates);
    TakeWord(chosen.FirstLength, chosen.FirstEntry);
    return true;
}

// The first word of length characters (entry) with the longest second
// word that reaches best at least; a first word that leaves no such
// second length adds none.
void TConversionSegmenter::AddCandidate(int length, int entry, int& best, QList<TCandidate>& candidates)
{
    const int following = int(qMin<qsizetype>(Text.size() - length, MaxWordLength));
    const int lowest = qMax(0, best - length);
    if (lowest > following)
        return;
    int second[MaxWordLength + 1];
    HeadwordsAt(length, following, second);
    int g = following;
    while (g > 0 && g >= lowest && second[g] == 0)
        --g;
    if (g < lowest)
        return;
    const TCandidate pair{length, entry, g, g > 0 ? second[g] : 0};
    if (length + g > best) {
        candidates = {pair};
        best = length + g;
    } else if (candidates.size() < MaxCandidates) {
        candidates.append(pair);
    }
}

// A first word that covers the best alone comes first; else the pair whose
// rarer word ranks best (lowest positive rank), the later of equal pairs
// (the one with the shorter first word); with no positive rank the first.
const TConversionSegmenter::TCandidate& TConversionSegmenter::ChooseCandidate(const QList<TCandidate>& candidates)
{
    for (const TCandidate& candidate : candidates)
        if (candidate.SecondLength == 0)
            return candidate;
    TDictionary& dict = *GetDictionary();
    qsizetype chosen = 0;
    qint32 bestRating = 0;
    for (qsizetype k = 0; k < candidates.size(); ++k) {
        const qint32 rating = qMin(dict.GetRank(candidates[k].FirstEntry), dict.GetRank(candidates[k].SecondEntry));
        if (rating > 0 && (bestRating == 0 || rating <= bestRating)) {
            chosen = k;
            bestRating = rating;
        }
    }
    return candidates[chosen];
}

bool TConversionSegmenter::SegmentSingleChar()
{
    if (Text.isEmpty() || !HasRoom())
        return false;
    // A character beyond the Basic Multilingual Plane is two code units.
    const int length = Text.size() > 1 && Text[0].isHighSurrogate() && Text[1].isLowSurrogate() ? 2 : 1;
    TWordInfo& word = NewWord();
    if (Source.Script == 1 || Source.Script == 2)
        word.Items[SourceItem()].Text = Text.left(length);
    Text.remove(0, length);
    FillWordInfoByChars(word, Source, Target, QString(), QString());
    return true;
}

// ---- The entry points on the target ----

int TTargetApp::SegmentForConversion(TWordInfo* words, int count, bool strictPatternWords, bool strictPatternEntry,
                                     const TBWDocFormat& target, const TBWDocFormat& source,
                                     const QString& nextText, const QString& prevText, const QString& text)
{
    TConversionSegmenter segmenter(words, count, target, source, nextText, prevText);
    return segmenter.SegmentForConversion(text, strictPatternWords, strictPatternEntry);
}

bool TTargetApp::ResegmentFieldWords(TWordInfo* words, int& i, bool strict, const TBWDocFormat& target,
                                     const TBWDocFormat& source, const QString& nextText, const QString& prevText,
                                     int count)
{
    TConversionSegmenter segmenter(words, count, target, source, nextText, prevText);
    return segmenter.ResegmentFieldWords(i, strict, count);
}
