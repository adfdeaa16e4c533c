#include "document/segmentation/CandidateScores.h"

#include <algorithm>

#include "dictionary/DictionaryClass.h"
#include "foundation/text/NumberChars.h"
#include "platform/values/Rounding.h"

namespace {

void TakeDigit(TCandidateScore& Score, int Digit)
{
    if (Score.PatternDigits < int(Score.Pattern.size()))
        Score.Pattern[Score.PatternDigits] = quint8(qBound(0, Digit, 9));
    ++Score.PatternDigits;
}

void AddFrequencyClass(TCombInfo& Sums, int Length, quint8 Type, quint8 Frequency)
{
    if (Type == segAlways) {
        Sums.AlwaysChars += Length;
        return;
    }
    if (Type == segNever) {
        Sums.NeverChars += Length;
        return;
    }
    if (Frequency == sfVeryOften) {
        if (Length >= 2)
            Sums.VeryOftenChars += Length;
        else
            ++Sums.VeryOftenSingles;
    } else if (Frequency == sfOften) {
        Sums.OftenChars += Length;
    } else if (Frequency == sfRare) {
        if (Length >= 2)
            Sums.RareChars += Length;
        else
            ++Sums.RareSingles;
    }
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
    TCombInfo& sums = Score.Sums;
    sums.HasKnownWord = true;
    AddFrequencyClass(sums, Length, Entry.Type, Entry.SegFrequency);
    if (MainPart && Length >= 2 && Entry.NumberHeadword)
        sums.NumberChars += Length;
    if (Length >= 3 && Entry.Type != segNever && Entry.SegFrequency != sfRare && Entry.PartSeparators)
        sums.PartedChars += Length;
    if (Length >= 2 && Entry.EchoHeadword)
        sums.EchoChars += Length;
    if (Length >= 2 || Entry.Favoured)
        ++sums.GoodWords;

    const qint32 f = Entry.Frequency;
    sums.MinFrequency = sums.MinFrequency < 0 ? f : qMin(sums.MinFrequency, f);
    sums.MaxFrequency = sums.MaxFrequency < 0 ? f : qMax(sums.MaxFrequency, f);
    Score.FrequencySum += f;
    Score.RankSum += Entry.Rank;

    if (Entry.PartDigitCount > 0) {
        for (int i = 0; i < Entry.PartDigitCount; ++i)
            TakeDigit(Score, i < int(Entry.PartDigits.size()) ? Entry.PartDigits[i] : 0);
    } else {
        TakeDigit(Score, Length - 1);
    }
}

void AddPart(TDictionary& Dict, TEntrySegCache* Cache, TCandidateScore& Score, const TSegCandidate& Candidate,
             int Length, int Entry, bool MainPart)
{
    TCombInfo& sums = Score.Sums;
    sums.KeepDivisionChars += Candidate.KeepCredit;
    sums.DivisionChars += Candidate.DivisionCredit;
    sums.TotalChars += Length;
    ++sums.PartCount;
    sums.LongestExtra = qMax(sums.LongestExtra, Length - 1);
    if (!MainPart)
        sums.SuffixChars += Length;
    if (Entry >= 0) {
        AddDictionaryPart(Cache ? Cache->Values(Entry) : ReadEntryValues(Dict, Entry), Score, Length, MainPart);
        return;
    }
    if (Length >= 2)
        sums.RareChars += Length;
    else
        ++sums.RareSingles;
    Score.RankSum += Dict.GetEntryCount();
    TakeDigit(Score, Length - 1);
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
    const int count = dict.GetEntryCount();
    if (Entry < 1 || Entry > count) {
        Uncached = ReadEntryValues(dict, Entry);
        return Uncached;
    }
    if (count != EntryCount) {
        Pages.clear();
        Pages.resize(size_t(count / PageSize) + 1);
        EntryCount = count;
    }
    std::unique_ptr<TEntrySegValues[]>& page = Pages[size_t(Entry / PageSize)];
    if (!page)
        page = std::make_unique<TEntrySegValues[]>(PageSize);
    TEntrySegValues& item = page[Entry % PageSize];
    if (!item.Known)
        item = ReadEntryValues(dict, Entry);
    return item;
}

TCandidateScore ScoreCandidate(const TSegCandidate& Candidate, TEntrySegCache* Cache)
{
    TDictionary& dict = *GetDictionary();
    TCandidateScore score;
    const int suffix = Candidate.SuffixLength > 0 ? Candidate.SuffixLength : 0;
    AddPart(dict, Cache, score, Candidate, Candidate.Length - suffix, Candidate.Entry, true);
    if (suffix > 0)
        AddPart(dict, Cache, score, Candidate, suffix, Candidate.SuffixEntry, false);
    return score;
}

TRunScores::TRunScores(const TWordSegCandidates& Candidates, TEntrySegCache* Cache)
{
    First.resize(Candidates.size());
    for (int p = 0; p < Candidates.size(); ++p) {
        First[p] = qint32(Scores.size());
        const int count = qBound(0, int(Candidates[p].Count), MaxSegCandidates);
        for (int k = 0; k < count; ++k)
            Scores.append(ScoreCandidate(Candidates[p].Items[k], Cache));
    }
}

TTilingSums TTilingSums::Plus(const TCandidateScore& Word) const
{
    TTilingSums r = *this;
    TCombInfo& s = r.Sums;
    const TCombInfo& w = Word.Sums;
    s.KeepDivisionChars += w.KeepDivisionChars;
    s.DivisionChars += w.DivisionChars;
    s.AlwaysChars += w.AlwaysChars;
    s.NeverChars += w.NeverChars;
    s.VeryOftenChars += w.VeryOftenChars;
    s.OftenChars += w.OftenChars;
    s.RareChars += w.RareChars;
    s.VeryOftenSingles += w.VeryOftenSingles;
    s.RareSingles += w.RareSingles;
    s.NumberChars += w.NumberChars;
    s.PartedChars += w.PartedChars;
    s.MinFrequency = MergeLimit(s.MinFrequency, w.MinFrequency, false);
    s.MaxFrequency = MergeLimit(s.MaxFrequency, w.MaxFrequency, true);
    s.SuffixChars += w.SuffixChars;
    s.TotalChars += w.TotalChars;
    s.PartCount += w.PartCount;
    s.EchoChars += w.EchoChars;
    s.LongestExtra = qMax(s.LongestExtra, w.LongestExtra);
    s.GoodWords += w.GoodWords;
    s.HasKnownWord = s.HasKnownWord || w.HasKnownWord;
    r.FrequencySum += Word.FrequencySum;
    r.RankSum += Word.RankSum;
    // Digits past the ninth are not kept; the pattern is then 0 anyway.
    static constexpr qint64 Powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    for (int i = 0; i < Word.PatternDigits; ++i) {
        const int at = r.PatternDigits + i;
        if (at < 9 && i < 9)
            r.PatternValue += Word.Pattern[i] * Powers[at];
    }
    r.PatternDigits += Word.PatternDigits;
    return r;
}

TCombInfo TTilingSums::Finish() const
{
    TCombInfo info = Sums;
    // Digits not taken keep their start value 9: 9 * (10^d + ... + 10^8)
    // is 10^9 - 10^d for d digits taken.
    static constexpr qint64 Powers[] = {1,      10,      100,      1000,      10000,
                                        100000, 1000000, 10000000, 100000000, 1000000000};
    info.LengthPattern = PatternDigits <= 9 ? qint32(PatternValue + Powers[9] - Powers[PatternDigits]) : 0;
    if (info.PartCount > 0) {
        info.AvgRank = RoundHalfEven(double(RankSum) / info.PartCount);
        if (FrequencySum > 0)
            info.AvgFrequency = double(FrequencySum) / info.PartCount;
    }
    return info;
}
