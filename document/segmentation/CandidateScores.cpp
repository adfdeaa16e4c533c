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

void AddDictionaryPart(TDictionary& Dict, TCandidateScore& Score, int Length, int Entry, bool MainPart)
{
    TCombInfo& sums = Score.Sums;
    const quint8 type = Dict.GetSegType(Entry);
    const quint8 frequency = Dict.GetSegFrequency(Entry);
    sums.HasKnownWord = true;
    AddFrequencyClass(sums, Length, type, frequency);

    const QStringView simplified = Dict.GetSimplifiedView(Entry);
    // Read in place: a copy of the headword per candidate costs more than
    // the rest of its score.
    if (MainPart && Length >= 2 && !simplified.isEmpty()
        && std::all_of(simplified.cbegin(), simplified.cend(), IsNumberChar))
        sums.NumberChars += Length;
    if (Length >= 3 && type != segNever && frequency != sfRare && Dict.HasPartSeparators(Entry))
        sums.PartedChars += Length;
    if (Length >= 2 && !simplified.isEmpty() && simplified.front() == simplified.back())
        sums.EchoChars += Length;
    if (Length >= 2 || Dict.IsSegFavoured(Entry))
        ++sums.GoodWords;

    const qint32 f = Dict.GetFrequency(Entry);
    sums.MinFrequency = sums.MinFrequency < 0 ? f : qMin(sums.MinFrequency, f);
    sums.MaxFrequency = sums.MaxFrequency < 0 ? f : qMax(sums.MaxFrequency, f);
    Score.FrequencySum += f;
    Score.RankSum += Dict.GetRank(Entry);

    // A word whose Pinyin is stored in parts writes the syllables of each
    // part instead of its length, so that it matches the tiling of its parts.
    const int parts = Dict.CountPinyinParts(Entry);
    if (parts > 1 && !Dict.IsSegDisfavoured(Entry)) {
        for (int i = 1; i <= parts; ++i)
            TakeDigit(Score, Dict.CountPartSyllables(Entry, i) - 1);
    } else {
        TakeDigit(Score, Length - 1);
    }
}

void AddPart(TDictionary& Dict, TCandidateScore& Score, const TSegCandidate& Candidate, int Length, int Entry,
             bool MainPart)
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
        AddDictionaryPart(Dict, Score, Length, Entry, MainPart);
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

TCandidateScore ScoreCandidate(const TSegCandidate& Candidate)
{
    TDictionary& dict = *GetDictionary();
    TCandidateScore score;
    const int suffix = Candidate.SuffixLength > 0 ? Candidate.SuffixLength : 0;
    AddPart(dict, score, Candidate, Candidate.Length - suffix, Candidate.Entry, true);
    if (suffix > 0)
        AddPart(dict, score, Candidate, suffix, Candidate.SuffixEntry, false);
    return score;
}

TRunScores::TRunScores(const TWordSegCandidates& Candidates)
{
    First.resize(Candidates.size());
    for (int p = 0; p < Candidates.size(); ++p) {
        First[p] = qint32(Scores.size());
        const int count = qBound(0, int(Candidates[p].Count), MaxSegCandidates);
        for (int k = 0; k < count; ++k)
            Scores.append(ScoreCandidate(Candidates[p].Items[k]));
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
    if (PatternDigits <= 9) {
        // Digits not taken keep their start value 9.
        qint64 value = PatternValue;
        qint64 power = 1;
        for (int i = 0; i < 9; ++i, power *= 10)
            if (i >= PatternDigits)
                value += 9 * power;
        info.LengthPattern = qint32(value);
    } else {
        info.LengthPattern = 0;
    }
    if (info.PartCount > 0) {
        info.AvgRank = RoundHalfEven(double(RankSum) / info.PartCount);
        if (FrequencySum > 0)
            info.AvgFrequency = double(FrequencySum) / info.PartCount;
    }
    return info;
}
