#include "document/segmentation/SegChooser.h"

#include <QHash>
#include <QVarLengthArray>
#include <algorithm>
#include <string>

#include "document/segmentation/CandidateScores.h"
#include "document/segmentation/Tilings.h"

namespace {

// The order of preference: each step compares one value, larger or
// smaller winning; the first difference decides.
template <typename T>
int Prefer(T New, T Best, bool LargerWins)
{
    if (New == Best)
        return 0;
    return (New > Best) == LargerWins ? 1 : -1;
}

double WeightedSum(const TCombInfo& c)
{
    return 1.5 * c.VeryOftenChars + 1.0 * (c.OftenChars + c.VeryOftenSingles) - 1.1 * (c.RareChars + c.RareSingles);
}

// wdKeepAuto: a last tiling made only of the offered source division (no
// dictionary word) loses its credits when an earlier tiling has two or more
// good words, so that the dictionary's division can win.
bool LosesDivisionCredits(const TCombInfo& Last, bool GoodEarlier)
{
    return !Last.HasKnownWord && Last.DivisionChars > 0 && GoodEarlier;
}

void DropDivisionCredits(TCombInfo& Info)
{
    Info.KeepDivisionChars = 0;
    Info.DivisionChars = 0;
}

// The sums of a path of the walk and its words: the candidate index of
// each, four bits per word, while there are at most nine (a tiling of more
// parts has no length pattern, so the final pass never needs it).
struct TPathSums {
    TTilingSums Sums;
    quint64 Code = 0;
    qint32 Words = 0;
};

constexpr int CodedWords = 9;

// The tiling of a coded path.
void DecodeTiling(const TWordSegCandidates& Candidates, quint64 Code, int Words, TRunTiling& Tiling)
{
    Tiling.resize(Candidates.size());
    std::fill(Tiling.begin(), Tiling.end(), u'0');
    int p = 0;
    for (int w = 0; w < Words && p < Tiling.size(); ++w) {
        const int k = int((Code >> (4 * w)) & 0xF);
        Tiling[p] = TilingDigit(k).unicode();
        p += TilingCandidateLength(Candidates, p, k);
    }
}

struct TFewest {
    qint32 PartCount;
    quint64 Code;
    qint32 Words;
};

// The first tiling with the fewest words per length pattern. Most runs
// have a handful of patterns: those are searched in place, without the
// allocation a hash makes; a run with many goes over to a hash.
class TFewestByPattern {
public:
    // Keeps Path unless the pattern has one with no more words.
    void Offer(qint32 Pattern, const TFewest& Path)
    {
        if (TFewest* held = Find(Pattern)) {
            if (Path.PartCount < held->PartCount)
                *held = Path;
        } else if (Large.isEmpty() && Small.size() < SmallCount) {
            Small.append({Pattern, Path});
        } else {
            if (Large.isEmpty())
                for (const auto& [pattern, path] : Small)
                    Large.insert(pattern, path);
            Small.clear();
            Large.insert(Pattern, Path);
        }
    }

    TFewest* Find(qint32 Pattern)
    {
        if (!Large.isEmpty()) {
            const auto it = Large.find(Pattern);
            return it == Large.end() ? nullptr : &*it;
        }
        for (auto& [pattern, path] : Small)
            if (pattern == Pattern)
                return &path;
        return nullptr;
    }

private:
    static constexpr int SmallCount = 16;
    QVarLengthArray<std::pair<qint32, TFewest>, SmallCount> Small;
    QHash<qint32, TFewest> Large;
};

// The streamed choice: each tiling is held back one step, since the last
// one is treated apart in wdKeepAuto; for the final pass the first tiling
// with the fewest words is kept per length pattern.
class TStreamChooser {
public:
    TStreamChooser(const TWordSegCandidates& Candidates, TWordDivisionMode Mode) : Candidates(Candidates), Mode(Mode)
    {
    }

    void Add(QStringView Tiling, const TPathSums& Path)
    {
        const TCombInfo info = Path.Sums.Finish();
        if (info.LengthPattern != 0)
            FewestWords.Offer(info.LengthPattern, {info.PartCount, Path.Code, Path.Words});
        // Only wdKeepAuto treats the last tiling apart; other modes compare
        // each tiling at once, without holding a copy.
        if (Mode != wdKeepAuto) {
            Compare(Tiling, info);
            return;
        }
        if (HaveHeld)
            Compare(HeldTiling, Held);
        HeldTiling.resize(Tiling.size());
        std::copy(Tiling.utf16(), Tiling.utf16() + Tiling.size(), HeldTiling.data());
        Held = info;
        HaveHeld = true;
    }

    // The chosen tiling; empty when there was none.
    void Finish(TRunTiling& Tiling)
    {
        if (HaveHeld) {
            if (LosesDivisionCredits(Held, GoodEarlier))
                DropDivisionCredits(Held);
            Compare(HeldTiling, Held);
        }
        Tiling.clear();
        if (!HaveBest)
            return;
        if (Mode != wdKeepStrict && Best.LengthPattern != 0) {
            const TFewest* fewest = FewestWords.Find(Best.LengthPattern);
            if (fewest && fewest->PartCount < Best.PartCount) {
                DecodeTiling(Candidates, fewest->Code, fewest->Words, Tiling);
                return;
            }
        }
        Tiling = BestTiling;
    }

private:
    void Compare(QStringView Tiling, const TCombInfo& Info)
    {
        if (!HaveBest || CompareSegCandidates(Info, Best)) {
            Best = Info;
            BestTiling.resize(Tiling.size());
            std::copy(Tiling.utf16(), Tiling.utf16() + Tiling.size(), BestTiling.data());
            HaveBest = true;
        }
        GoodEarlier = GoodEarlier || Info.GoodWords > 1;
    }

    void Compare(const TRunTiling& Tiling, const TCombInfo& Info)
    {
        Compare(QStringView(Tiling.constData(), Tiling.size()), Info);
    }


    const TWordSegCandidates& Candidates;
    TWordDivisionMode Mode;
    bool HaveHeld = false;
    bool HaveBest = false;
    bool GoodEarlier = false;
    TRunTiling HeldTiling;
    TCombInfo Held;
    TRunTiling BestTiling;
    TCombInfo Best;
    TFewestByPattern FewestWords;
};

}  // namespace

TCombInfo ScoreSegCandidate(const QString& Tiling, const TWordSegCandidates& Candidates)
{
    TTilingSums sums;
    const int n = qMin(int(Tiling.size()), int(Candidates.size()));
    for (int p = 0; p < n; ++p) {
        const int k = TilingCandidate(Tiling[p]);
        if (k >= 1 && k <= Candidates[p].Count && k <= MaxSegCandidates)
            sums = sums.Plus(ScoreCandidate(Candidates[p].Items[k - 1]));
    }
    return sums.Finish();
}

bool CompareSegCandidates(const TCombInfo& New, const TCombInfo& Best)
{
    // In order of preference; the first difference decides. Each step is
    // only worked out when all before it tie (this runs once per tiling).
    int d = 0;
    if ((d = Prefer(New.KeepDivisionChars, Best.KeepDivisionChars, true))
        || (d = Prefer(New.NeverChars, Best.NeverChars, false))
        || (d = Prefer(New.AlwaysChars, Best.AlwaysChars, true))
        || (d = Prefer(New.RareSingles, Best.RareSingles, false))
        || (d = Prefer(New.NumberChars, Best.NumberChars, true))
        || (d = Prefer(WeightedSum(New), WeightedSum(Best), true))
        || (d = Prefer(New.PartedChars, Best.PartedChars, true))
        || (d = Prefer(double(New.VeryOftenSingles) - New.RareSingles,
                       double(Best.VeryOftenSingles) - Best.RareSingles, true))
        || (d = Prefer(New.DivisionChars, Best.DivisionChars, true))
        || (d = Prefer(New.PartCount, Best.PartCount, false))
        || (d = Prefer(New.SuffixChars, Best.SuffixChars, true))
        || (d = Prefer(New.EchoChars, Best.EchoChars, true))
        || (d = Prefer(New.LongestExtra, Best.LongestExtra, false))
        || (d = Prefer(New.MinFrequency, Best.MinFrequency, true))
        || (d = Prefer(New.AvgFrequency, Best.AvgFrequency, true))
        || (d = Prefer(New.MaxFrequency, Best.MaxFrequency, true))
        || (d = Prefer(New.AvgRank, Best.AvgRank, false)))
        return d > 0;
    return false;
}

int ChooseSegmentation(const QStringList& Tilings, const TWordSegCandidates& Candidates, TWordDivisionMode Mode)
{
    const int count = int(Tilings.size());
    if (count <= 1)
        return count - 1;
    QList<TCombInfo> scores;
    scores.reserve(count);
    for (const QString& tiling : Tilings)
        scores.append(ScoreSegCandidate(tiling, Candidates));

    if (Mode == wdKeepAuto) {
        const bool goodEarlier =
            std::any_of(scores.cbegin(), scores.cend() - 1, [](const TCombInfo& c) { return c.GoodWords > 1; });
        if (LosesDivisionCredits(scores.last(), goodEarlier))
            DropDivisionCredits(scores.last());
    }
    int best = 0;
    for (int i = 1; i < count; ++i)
        if (CompareSegCandidates(scores[i], scores[best]))
            best = i;
    // Of tilings with the same length pattern, the one with fewer words.
    if (Mode != wdKeepStrict && scores[best].LengthPattern != 0) {
        for (int i = 0; i < count; ++i)
            if (scores[i].PartCount < scores[best].PartCount && scores[i].LengthPattern == scores[best].LengthPattern)
                best = i;
    }
    return best;
}

QString ChooseRunSegmentation(const TWordSegCandidates& Candidates, TWordDivisionMode Mode, TEntrySegCache* Cache)
{
    TRunTiling tiling;
    ChooseRunSegmentation(Candidates, Mode, Cache, tiling);
    return QString(reinterpret_cast<const QChar*>(tiling.constData()), tiling.size());
}

void ChooseRunSegmentation(const TWordSegCandidates& Candidates, TWordDivisionMode Mode, TEntrySegCache* Cache,
                           TRunTiling& Tiling)
{
    Tiling.clear();
    if (Candidates.isEmpty())
        return;
    const TRunScores scores(Candidates, Cache);
    TStreamChooser chooser(Candidates, Mode);
    TRunTiling tiling(Candidates.size());
    std::fill(tiling.begin(), tiling.end(), u'0');
    auto step = [&scores](const TPathSums& s, int p, int k) {
        TPathSums r{s.Sums.Plus(scores.At(p, k)), s.Code, s.Words + 1};
        if (s.Words < CodedWords)
            r.Code |= quint64(k) << (4 * s.Words);
        return r;
    };
    auto visit = [&chooser](QStringView t, const TPathSums& s) { chooser.Add(t, s); };
    WalkTilings(Candidates, tiling.data(), int(tiling.size()), 0, TPathSums{}, step, visit);
    chooser.Finish(Tiling);
}
