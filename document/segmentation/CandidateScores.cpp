#include "document/segmentation/CandidateScores.h"

#include <algorithm>

#include "dictionary/DictionaryClass.h"
#include "foundation/text/NumberChars.h"
#include "platform/values/Rounding.h"

namespace {

constexpr qint64 Powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// The first nine digits are kept; a tiling with more has no length pattern.
void TakeDigit(TCandidateScore& Score, int Digit)
{
    if (Score.PatternDigits < 9)
        Score.PatternValue += qBound(0, Digit, 9) * Powers[Score.PatternDigits];
    ++Score.PatternDigits;
}

void AddFrequencyClass(TCandidateScore& Score, int Length, quint8 Type, quint8 Frequency)
{
    auto& counts = Score.Counts;
    if (Type == segAlways) {
        counts[scAlwaysChars] += Length;
        return;
    }
    if (Type == segNever) {
        counts[scNeverChars] += Length;
        return;
    }
    if (Frequency == sfVeryOften) {
        if (Length >= 2)
            counts[scVeryOftenChars] += Length;
        else
            ++counts[scVeryOftenSingles];
    } else if (Frequency == sfOften) {
        counts[scOftenChars] += Length;
    } else if (Frequency == sfRare) {
        if (Length >= 2)
            counts[scRareChars] += Length;
        else
            ++counts[scRareSingles];
    }
}

// The longest run of two or more number characters in a headword, or 0. A
// longer word that holds a number word counts it as the number word would:
// the preference for number words keeps runs of numbers whole, and is no
// reason to cut 十六 out of 十六进制.
quint8 LongestNumberRun(QStringView Headword)
{
    int longest = 0, run = 0;
    for (QChar ch : Headword) {
        run = IsNumberChar(ch) ? run + 1 : 0;
        longest = qMax(longest, run);
    }
    return quint8(longest >= 2 ? qMin(longest, 255) : 0);
}

TEntrySegValues ReadEntryValues(TDictionary& Dict, int Entry)
{
    TEntrySegValues v;
    v.Type = Dict.GetSegType(Entry);
    v.SegFrequency = Dict.GetSegFrequency(Entry);
    // Read in place: a copy of the headword per entry costs more than the
    // rest of its values.
    const QStringView simplified = Dict.GetSimplifiedView(Entry);
    v.NumberHeadword = !simplified.isEmpty() && std::all_of(simplified.cbegin(), simplified.cend(), IsNumberChar);
    if (!v.NumberHeadword)
        v.NumberRun = LongestNumberRun(simplified);
    v.EchoHeadword = !simplified.isEmpty() && simplified.front() == simplified.back();
    v.PartSeparators = Dict.HasPartSeparators(Entry);
    v.Favoured = Dict.IsSegFavoured(Entry);
    v.Frequency = Dict.GetFrequency(Entry);
    v.Rank = Dict.GetRank(Entry);
    // A word whose Pinyin is stored in parts writes the syllables of each
    // part instead of its length, so that it matches the tiling of its parts.
    const int parts = Dict.CountPinyinParts(Entry);
    if (parts > 1 && !Dict.IsSegDisfavoured(Entry)) {
        v.PartDigitCount = quint8(qMin(parts, 255));
        for (int i = 1; i <= qMin(parts, int(v.PartDigits.size())); ++i)
            v.PartDigits[i - 1] = quint8(qBound(0, Dict.CountPartSyllables(Entry, i) - 1, 9));
    }
    v.Known = true;
    return v;
}

void AddDictionaryPart(const TEntrySegValues& Entry, TCandidateScore& Score, int Length, bool MainPart)
{
    auto& counts = Score.Counts;
    Score.HasKnownWord = true;
    AddFrequencyClass(Score, Length, Entry.Type, Entry.SegFrequency);
    if (MainPart && Length >= 2 && Entry.NumberHeadword)
        counts[scNumberChars] += Length;
    else if (MainPart && Entry.NumberRun > 0)
        counts[scNumberChars] += Entry.NumberRun;
    if (Length >= 3 && Entry.Type != segNever && Entry.SegFrequency != sfRare && Entry.PartSeparators)
        counts[scPartedChars] += Length;
    if (Length >= 2 && Entry.EchoHeadword)
        counts[scEchoChars] += Length;
    if (Length >= 2 || Entry.Favoured)
        ++counts[scGoodWords];

    const qint32 f = Entry.Frequency;
    Score.MinFrequency = Score.MinFrequency < 0 ? f : qMin(Score.MinFrequency, f);
    Score.MaxFrequency = Score.MaxFrequency < 0 ? f : qMax(Score.MaxFrequency, f);
    Score.FrequencySum += f;
    Score.RankSum += Entry.Rank;

    if (Entry.PartDigitCount > 0) {
        for (int i = 0; i < Entry.PartDigitCount; ++i)
            TakeDigit(Score, i < int(Entry.PartDigits.size()) ? Entry.PartDigits[i] : 0);
    } else {
        TakeDigit(Score, Length - 1);
    }
}

// The smaller (Larger false) or larger of two frequencies, -1 meaning none.
qint32 MergeLimit(qint32 A, qint32 B, bool Larger)
{
    if (A < 0)
        return B;
    if (B < 0)
        return A;
    return Larger ? qMax(A, B) : qMin(A, B);
}

}  // namespace

const TEntrySegValues& TEntrySegCache::Values(int Entry)
{
    TDictionary& dict = *GetDictionary();
    return Values(dict, dict.GetEntryCount(), Entry);
}

TRunChoiceMemo& TEntrySegCache::RunChoices()
{
    Sync(GetDictionary()->GetEntryCount());
    return Choices;
}

void TEntrySegCache::Sync(int Count)
{
    if (Count == EntryCount)
        return;
    SlotOf.assign(size_t(qMax(Count, 0)) + 1, 0);
    ReadValues.clear();
    ValueCount = 0;
    EntryCount = Count;
    Scores.clear();
    ScoreCount = 0;
    Choices.Clear();
}

TEntrySegValues& TEntrySegCache::Load(TDictionary& Dict, int Count, int Entry)
{
    if (Entry < 1 || Entry > Count) {
        Uncached = ReadEntryValues(Dict, Entry);
        return Uncached;
    }
    Sync(Count);
    qint32& slot = SlotOf[size_t(Entry)];
    if (slot > 0)
        return Value(slot - 1);
    if (ValueCount % ValueChunk == 0)
        ReadValues.push_back(std::make_unique<TEntrySegValues[]>(ValueChunk));
    TEntrySegValues& item = Value(ValueCount);
    item = ReadEntryValues(Dict, Entry);
    slot = ++ValueCount;
    return item;
}

TCandidateScore* TEntrySegCache::NewWordScore(TDictionary& Dict, int Count, int Entry)
{
    if (Entry < 1 || Entry > Count)
        return nullptr;
    TEntrySegValues& item = Load(Dict, Count, Entry);
    if (item.ScoreSlot < 0) {
        if (ScoreCount % ScoreChunk == 0)
            Scores.push_back(std::make_unique_for_overwrite<TCandidateScore[]>(ScoreChunk));
        item.ScoreSlot = ScoreCount++;
    }
    return Slot(item.ScoreSlot);
}

TCandidateScore ScoreCandidate(const TSegCandidate& Candidate, TEntrySegCache* Cache)
{
    TCandidateScore score;
    TRunScorer(Cache).Make(Candidate, score);
    return score;
}

TRunScorer::TRunScorer(TEntrySegCache* Cache)
    : Dict(*GetDictionary()), Cache(Cache), EntryCount(Dict.GetEntryCount())
{
}

const TCandidateScore& TRunScorer::Score(const TSegCandidate& Candidate, TCandidateScore& Space)
{
    // Most candidates are one entry alone, and the same words come back
    // run after run: their scores are kept.
    if (Cache && Candidate.SuffixLength <= 0 && Candidate.KeepCredit == 0 && Candidate.DivisionCredit == 0) {
        bool made = false;
        if (TCandidateScore* kept = Cache->WordScore(Dict, EntryCount, Candidate.Entry, made)) {
            if (!made)
                Make(Candidate, *kept);
            // An entry met with another length is scored apart.
            if (kept->Counts[scTotalChars] == Candidate.Length)
                return *kept;
        }
    }
    Make(Candidate, Space);
    return Space;
}

void TRunScorer::Make(const TSegCandidate& Candidate, TCandidateScore& Score)
{
    Score.Clear();
    const int suffix = Candidate.SuffixLength > 0 ? Candidate.SuffixLength : 0;
    AddPart(Score, Candidate, Candidate.Length - suffix, Candidate.Entry, true);
    if (suffix > 0)
        AddPart(Score, Candidate, suffix, Candidate.SuffixEntry, false);
}

void TRunScorer::AddPart(TCandidateScore& Score, const TSegCandidate& Candidate, int Length, int Entry,
                         bool MainPart)
{
    auto& counts = Score.Counts;
    counts[scKeepDivisionChars] += Candidate.KeepCredit;
    counts[scDivisionChars] += Candidate.DivisionCredit;
    counts[scTotalChars] += Length;
    ++counts[scPartCount];
    Score.LongestExtra = qMax(Score.LongestExtra, Length - 1);
    if (!MainPart)
        counts[scSuffixChars] += Length;
    if (Entry >= 0) {
        AddDictionaryPart(Cache ? Cache->Values(Dict, EntryCount, Entry) : ReadEntryValues(Dict, Entry), Score,
                          Length, MainPart);
        return;
    }
    if (Length >= 2)
        counts[scRareChars] += Length;
    else
        ++counts[scRareSingles];
    Score.RankSum += EntryCount;
    TakeDigit(Score, Length - 1);
}

void TTilingSums::Clear()
{
    Counts.fill(0);
    LongestExtra = 0;
    MinFrequency = -1;
    MaxFrequency = -1;
    PatternDigits = 0;
    FrequencySum = 0;
    RankSum = 0;
    PatternValue = 0;
    HasKnownWord = false;
}

void TTilingSums::Sum(const TTilingSums& Before, const TTilingSums& Word)
{
    // Added into a copy of its own, so that the compiler needs no overlap
    // check to add several counts at a time.
    std::array<qint32, ScoreCountFields> counts;
    for (int i = 0; i < ScoreCountFields; ++i)
        counts[i] = Before.Counts[i] + Word.Counts[i];
    Counts = counts;
    LongestExtra = qMax(Before.LongestExtra, Word.LongestExtra);
    MinFrequency = MergeLimit(Before.MinFrequency, Word.MinFrequency, false);
    MaxFrequency = MergeLimit(Before.MaxFrequency, Word.MaxFrequency, true);
    FrequencySum = Before.FrequencySum + Word.FrequencySum;
    RankSum = Before.RankSum + Word.RankSum;
    // The word's digits follow those taken so far. Digits past the ninth
    // may land in the value too, but the tiling then has no pattern.
    PatternValue = Before.PatternDigits < 9 ? Before.PatternValue + Word.PatternValue * Powers[Before.PatternDigits]
                                            : Before.PatternValue;
    PatternDigits = Before.PatternDigits + Word.PatternDigits;
    HasKnownWord = Before.HasKnownWord || Word.HasKnownWord;
}

qint32 TTilingSums::LengthPattern() const
{
    // Digits not taken keep their start value 9: 9 * (10^d + ... + 10^8)
    // is 10^9 - 10^d for d digits taken.
    return PatternDigits <= 9 ? qint32(PatternValue + Powers[9] - Powers[PatternDigits]) : 0;
}

double TTilingSums::AvgFrequency() const
{
    const qint32 parts = Counts[scPartCount];
    return parts > 0 && FrequencySum > 0 ? double(FrequencySum) / parts : 0;
}

double TTilingSums::AvgRank() const
{
    const qint32 parts = Counts[scPartCount];
    return parts > 0 ? RoundHalfEven(double(RankSum) / parts) : 0;
}

TCombInfo TTilingSums::Finish() const
{
    TCombInfo info;
    info.KeepDivisionChars = Counts[scKeepDivisionChars];
    info.DivisionChars = Counts[scDivisionChars];
    info.AlwaysChars = Counts[scAlwaysChars];
    info.NeverChars = Counts[scNeverChars];
    info.VeryOftenChars = Counts[scVeryOftenChars];
    info.OftenChars = Counts[scOftenChars];
    info.RareChars = Counts[scRareChars];
    info.VeryOftenSingles = Counts[scVeryOftenSingles];
    info.RareSingles = Counts[scRareSingles];
    info.NumberChars = Counts[scNumberChars];
    info.PartedChars = Counts[scPartedChars];
    info.MinFrequency = MinFrequency;
    info.MaxFrequency = MaxFrequency;
    info.SuffixChars = Counts[scSuffixChars];
    info.TotalChars = Counts[scTotalChars];
    info.PartCount = Counts[scPartCount];
    info.EchoChars = Counts[scEchoChars];
    info.LongestExtra = LongestExtra;
    info.GoodWords = Counts[scGoodWords];
    info.HasKnownWord = HasKnownWord;
    info.LengthPattern = LengthPattern();
    info.AvgRank = AvgRank();
    info.AvgFrequency = AvgFrequency();
    return info;
}
