#include "document/segmentation/SegChooser.h"

#include <QHash>
#include <QVarLengthArray>
#include <algorithm>
#include <memory>

#include "document/segmentation/CandidateScores.h"
#include "document/segmentation/RunChoiceMemo.h"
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

// The compared values of a finished score.
struct TInfoView {
    const TCombInfo& c;
    qint32 KeepDivisionChars() const { return c.KeepDivisionChars; }
    qint32 DivisionChars() const { return c.DivisionChars; }
    qint32 AlwaysChars() const { return c.AlwaysChars; }
    qint32 NeverChars() const { return c.NeverChars; }
    qint32 VeryOftenChars() const { return c.VeryOftenChars; }
    qint32 OftenChars() const { return c.OftenChars; }
    qint32 RareChars() const { return c.RareChars; }
    qint32 VeryOftenSingles() const { return c.VeryOftenSingles; }
    qint32 RareSingles() const { return c.RareSingles; }
    qint32 NumberChars() const { return c.NumberChars; }
    qint32 PartedChars() const { return c.PartedChars; }
    qint32 PartCount() const { return c.PartCount; }
    qint32 SuffixChars() const { return c.SuffixChars; }
    qint32 EchoChars() const { return c.EchoChars; }
    qint32 LongestExtra() const { return c.LongestExtra; }
    qint32 MinFrequency() const { return c.MinFrequency; }
    double AvgFrequency() const { return c.AvgFrequency; }
    qint32 MaxFrequency() const { return c.MaxFrequency; }
    double AvgRank() const { return c.AvgRank; }
    qint32 GoodWords() const { return c.GoodWords; }
    bool HasKnownWord() const { return c.HasKnownWord; }
};

// The same values read from the sums of a tiling's words: the averages
// are only worked out when the comparison comes to them.
struct TSumsView {
    const TTilingSums& s;
    qint32 KeepDivisionChars() const { return s.Counts[scKeepDivisionChars]; }
    qint32 DivisionChars() const { return s.Counts[scDivisionChars]; }
    qint32 AlwaysChars() const { return s.Counts[scAlwaysChars]; }
    qint32 NeverChars() const { return s.Counts[scNeverChars]; }
    qint32 VeryOftenChars() const { return s.Counts[scVeryOftenChars]; }
    qint32 OftenChars() const { return s.Counts[scOftenChars]; }
    qint32 RareChars() const { return s.Counts[scRareChars]; }
    qint32 VeryOftenSingles() const { return s.Counts[scVeryOftenSingles]; }
    qint32 RareSingles() const { return s.Counts[scRareSingles]; }
    qint32 NumberChars() const { return s.Counts[scNumberChars]; }
    qint32 PartedChars() const { return s.Counts[scPartedChars]; }
    qint32 PartCount() const { return s.Counts[scPartCount]; }
    qint32 SuffixChars() const { return s.Counts[scSuffixChars]; }
    qint32 EchoChars() const { return s.Counts[scEchoChars]; }
    qint32 LongestExtra() const { return s.LongestExtra; }
    qint32 MinFrequency() const { return s.MinFrequency; }
    double AvgFrequency() const { return s.AvgFrequency(); }
    qint32 MaxFrequency() const { return s.MaxFrequency; }
    double AvgRank() const { return s.AvgRank(); }
    qint32 GoodWords() const { return s.Counts[scGoodWords]; }
    bool HasKnownWord() const { return s.HasKnownWord; }
};

template <typename TView>
double WeightedSum(const TView& c)
{
    return 1.5 * c.VeryOftenChars() + 1.0 * (c.OftenChars() + c.VeryOftenSingles())
           - 1.1 * (c.RareChars() + c.RareSingles());
}

// True when New beats Best; false on a tie. In order of preference; the
// first difference decides. Each step is only worked out when all before
// it tie (this runs once per tiling).
template <typename TView>
bool Beats(const TView& New, const TView& Best)
{
    int d = 0;
    if ((d = Prefer(New.KeepDivisionChars(), Best.KeepDivisionChars(), true))
        || (d = Prefer(New.NeverChars(), Best.NeverChars(), false))
        || (d = Prefer(New.AlwaysChars(), Best.AlwaysChars(), true))
        || (d = Prefer(New.RareSingles(), Best.RareSingles(), false))
        || (d = Prefer(New.NumberChars(), Best.NumberChars(), true))
        || (d = Prefer(WeightedSum(New), WeightedSum(Best), true))
        || (d = Prefer(New.PartedChars(), Best.PartedChars(), true))
        || (d = Prefer(double(New.VeryOftenSingles()) - New.RareSingles(),
                       double(Best.VeryOftenSingles()) - Best.RareSingles(), true))
        || (d = Prefer(New.DivisionChars(), Best.DivisionChars(), true))
        || (d = Prefer(New.PartCount(), Best.PartCount(), false))
        || (d = Prefer(New.SuffixChars(), Best.SuffixChars(), true))
        || (d = Prefer(New.EchoChars(), Best.EchoChars(), true))
        || (d = Prefer(New.LongestExtra(), Best.LongestExtra(), false))
        || (d = Prefer(New.MinFrequency(), Best.MinFrequency(), true))
        || (d = Prefer(New.AvgFrequency(), Best.AvgFrequency(), true))
        || (d = Prefer(New.MaxFrequency(), Best.MaxFrequency(), true))
        || (d = Prefer(New.AvgRank(), Best.AvgRank(), false)))
        return d > 0;
    return false;
}

// wdKeepAuto: a last tiling made only of the offered source division (no
// dictionary word) loses its credits when an earlier tiling has two or more
// good words, so that the dictionary's division can win.
template <typename TView>
bool LosesDivisionCredits(const TView& Last, bool GoodEarlier)
{
    return !Last.HasKnownWord() && Last.DivisionChars() > 0 && GoodEarlier;
}

void DropDivisionCredits(TCombInfo& Info)
{
    Info.KeepDivisionChars = 0;
    Info.DivisionChars = 0;
}

void DropDivisionCredits(TTilingSums& Sums)
{
    Sums.Counts[scKeepDivisionChars] = 0;
    Sums.Counts[scDivisionChars] = 0;
}

// A buffer of a run's length: on the stack while the run is short (the
// import cuts its runs at 20 characters), on the heap beyond. T is a plain
// type, left uninitialised.
template <typename T, int Local>
class TRunBuffer {
public:
    explicit TRunBuffer(int Size)
    {
        if (Size > Local) {
            Heap = std::make_unique_for_overwrite<T[]>(size_t(Size));
            Data = Heap.get();
        }
    }
    TRunBuffer(const TRunBuffer&) = delete;
    TRunBuffer& operator=(const TRunBuffer&) = delete;
    T* data() { return Data; }
    T& operator[](int i) { return Data[i]; }

private:
    T Stack[Local];
    std::unique_ptr<T[]> Heap;
    T* Data = Stack;
};

// The candidate index of each of the first nine words of a path, four bits
// a word: a tiling of more parts has no length pattern, so the final pass
// never needs it.
constexpr int CodedWords = 9;

// The tiling of a coded path.
void DecodeTiling(const TWordSegCandidates& Candidates, quint64 Code, int Words, char16_t* Tiling)
{
    const int n = int(Candidates.size());
    std::fill(Tiling, Tiling + n, u'0');
    int p = 0;
    for (int w = 0; w < Words && p < n; ++w) {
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

// The choice over a run with two or more tilings, made while they are
// walked depth first in enumeration order. Each candidate is scored once;
// a path's sums are made once per word, in a buffer by depth. Each tiling
// is held back one step, since the last one is treated apart in
// wdKeepAuto; for the final pass the first tiling with the fewest words is
// kept per length pattern.
class TRunChooser {
public:
    TRunChooser(const TWordSegCandidates& Candidates, TWordDivisionMode Mode, TEntrySegCache* Cache,
                const qint32* Ways)
        : Candidates(Candidates), Mode(Mode), Length(int(Candidates.size())), Ways(Ways), First(Length),
          Scores(CandidateCount(Candidates)), Space(CandidateCount(Candidates)), Sums(Length + 1), Path(Length), HeldTiling(Length), BestTiling(Length)
    {
        ScoreCandidates(Cache);
        std::fill(Path.data(), Path.data() + Length, u'0');
        Sums[0].Clear();
    }

    // The chosen tiling, written into Tiling (room for the run's length).
    void Choose(char16_t* Tiling)
    {
        Walk(0, 0, 0);
        Finish(Tiling);
    }

private:
    // A candidate is live when the end of the run can be reached after it.
    bool Live(int Position, const TSegCandidate& Candidate) const
    {
        return Candidate.Length >= 1 && Candidate.Length <= Length - Position && Ways[Position + Candidate.Length] > 0;
    }

    static int CandidateCount(const TWordSegCandidates& Candidates)
    {
        int count = 0;
        for (const TSegCandidates& list : Candidates)
            count += qBound(0, int(list.Count), MaxSegCandidates);
        return count;
    }

    int Count(int Position) const { return qBound(0, int(Candidates[Position].Count), MaxSegCandidates); }

    // Only the live candidates of the positions a tiling reaches.
    void ScoreCandidates(TEntrySegCache* Cache)
    {
        TRunScorer scorer(Cache);
        TRunBuffer<bool, 64> reached(Length + 1);
        std::fill(reached.data(), reached.data() + Length + 1, false);
        reached[0] = true;
        int next = 0;
        for (int p = 0; p < Length; ++p) {
            First[p] = next;
            const int count = Count(p);
            next += count;
            if (!reached[p])
                continue;
            for (int k = 0; k < count; ++k) {
                const TSegCandidate& candidate = Candidates[p].Items[k];
                if (!Live(p, candidate))
                    continue;
                Scores[First[p] + k] = &scorer.Score(candidate, Space[First[p] + k]);
                reached[p + candidate.Length] = true;
            }
        }
    }

    void Walk(int Position, int Depth, quint64 Code)
    {
        if (Position == Length) {
            Add(Sums[Depth], Code, Depth);
            return;
        }
        const TSegCandidates& list = Candidates[Position];
        const int count = Count(Position);
        for (int k = 1; k <= count; ++k) {
            const TSegCandidate& candidate = list.Items[k - 1];
            if (!Live(Position, candidate))
                continue;
            Path[Position] = char16_t(u'0' + k);
            Sums[Depth + 1].Sum(Sums[Depth], *Scores[First[Position] + k - 1]);
            Walk(Position + candidate.Length, Depth + 1,
                 Depth < CodedWords ? Code | quint64(k) << (4 * Depth) : Code);
        }
        Path[Position] = u'0';
    }

    void Add(const TTilingSums& Sums, quint64 Code, int Words)
    {
        if (const qint32 pattern = Sums.LengthPattern())
            FewestWords.Offer(pattern, {Sums.Counts[scPartCount], Code, Words});
        // Only wdKeepAuto treats the last tiling apart; other modes compare
        // each tiling at once, without holding a copy.
        if (Mode != wdKeepAuto) {
            Compare(Path.data(), Sums);
            return;
        }
        if (HaveHeld)
            Compare(HeldTiling.data(), Held);
        std::copy(Path.data(), Path.data() + Length, HeldTiling.data());
        Held = Sums;
        HaveHeld = true;
    }

    void Finish(char16_t* Tiling)
    {
        if (HaveHeld) {
            if (LosesDivisionCredits(TSumsView{Held}, GoodEarlier))
                DropDivisionCredits(Held);
            Compare(HeldTiling.data(), Held);
        }
        const qint32 pattern = Best.LengthPattern();
        if (Mode != wdKeepStrict && pattern != 0) {
            const TFewest* fewest = FewestWords.Find(pattern);
            if (fewest && fewest->PartCount < Best.Counts[scPartCount]) {
                DecodeTiling(Candidates, fewest->Code, fewest->Words, Tiling);
                return;
            }
        }
        std::copy(BestTiling.data(), BestTiling.data() + Length, Tiling);
    }

    void Compare(const char16_t* Tiling, const TTilingSums& Sums)
    {
        if (!HaveBest || Beats(TSumsView{Sums}, TSumsView{Best})) {
            Best = Sums;
            std::copy(Tiling, Tiling + Length, BestTiling.data());
            HaveBest = true;
        }
        GoodEarlier = GoodEarlier || Sums.Counts[scGoodWords] > 1;
    }

    const TWordSegCandidates& Candidates;
    TWordDivisionMode Mode;
    int Length;
    const qint32* Ways;
    TRunBuffer<qint32, 32> First;   // index of each position's first candidate in Scores
    TRunBuffer<const TCandidateScore*, 48> Scores;   // the cache's, or those in Space
    TRunBuffer<TCandidateScore, 48> Space;
    TRunBuffer<TTilingSums, 33> Sums;   // of the path's words so far, by depth
    TRunBuffer<char16_t, 32> Path;
    bool HaveHeld = false;
    bool HaveBest = false;
    bool GoodEarlier = false;
    TRunBuffer<char16_t, 32> HeldTiling;
    TTilingSums Held;
    TRunBuffer<char16_t, 32> BestTiling;
    TTilingSums Best;
    TFewestByPattern FewestWords;
};

// The one path of a run with one candidate at each position: its tiling,
// or none when it does not end with the run.
void FollowOnlyCandidates(const TWordSegCandidates& Candidates, TRunTiling& Tiling)
{
    const int n = int(Candidates.size());
    Tiling.resize(n);
    std::fill(Tiling.begin(), Tiling.end(), u'0');
    for (int p = 0; p < n;) {
        const int len = Candidates[p].Items[0].Length;
        if (len < 1 || len > n - p) {
            Tiling.resize(0);
            return;
        }
        Tiling[p] = u'1';
        p += len;
    }
}

// The choice for a run not met before.
void ChooseNewRun(const TWordSegCandidates& Candidates, TWordDivisionMode Mode, TEntrySegCache* Cache,
                  TRunTiling& Tiling)
{
    Tiling.clear();
    const int n = int(Candidates.size());
    if (n == 0)
        return;
    // Counted up to two: a run with a single tiling (a third of the runs
    // of a text) needs no scores at all.
    TRunBuffer<qint32, 33> ways(n + 1);
    CountTilings(Candidates, 2, ways.data());
    if (ways[0] == 0)
        return;
    Tiling.resize(n);
    if (ways[0] == 1)
        OnlyTiling(Candidates, ways.data(), Tiling.data());
    else
        TRunChooser(Candidates, Mode, Cache, ways.data()).Choose(Tiling.data());
}

}  // namespace

TCombInfo ScoreSegCandidate(const QString& Tiling, const TWordSegCandidates& Candidates)
{
    TTilingSums sums;
    sums.Clear();
    TRunScorer scorer(nullptr);
    TCandidateScore word;
    const int n = qMin(int(Tiling.size()), int(Candidates.size()));
    for (int p = 0; p < n; ++p) {
        const int k = TilingCandidate(Tiling[p]);
        if (k >= 1 && k <= Candidates[p].Count && k <= MaxSegCandidates) {
            scorer.Make(Candidates[p].Items[k - 1], word);
            sums.Sum(sums, word);
        }
    }
    return sums.Finish();
}

bool CompareSegCandidates(const TCombInfo& New, const TCombInfo& Best)
{
    return Beats(TInfoView{New}, TInfoView{Best});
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
        if (LosesDivisionCredits(TInfoView{scores.last()}, goodEarlier))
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
    // A run with one candidate at each position (a third of the runs of a
    // text) has at most one tiling, found at once; the others are looked up.
    if (std::all_of(Candidates.cbegin(), Candidates.cend(), [](const TSegCandidates& list) { return list.Count == 1; })) {
        FollowOnlyCandidates(Candidates, Tiling);
        return;
    }
    if (!Cache) {
        ChooseNewRun(Candidates, Mode, Cache, Tiling);
        return;
    }
    TRunChoiceMemo& choices = Cache->RunChoices();
    if (choices.Find(Candidates, Mode, Tiling))
        return;
    ChooseNewRun(Candidates, Mode, Cache, Tiling);
    choices.Keep(Candidates, Mode, Tiling);
}
