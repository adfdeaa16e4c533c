#include "document/segmentation/SegChooser.h"

#include <QHash>
#include <algorithm>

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

// Copies into Target's own buffer, so that a tiling changed in place by
// the walk is never shared (and copied) on its next change.
void CopyTiling(QString& Target, const QString& Source)
{
    Target.resize(Source.size());
    std::copy(Source.cbegin(), Source.cend(), Target.data());
}

// The streamed choice: each tiling is held back one step, since the last
// one is treated apart in wdKeepAuto; for the final pass the first tiling
// with the fewest words is kept per length pattern.
class TStreamChooser {
public:
    explicit TStreamChooser(TWordDivisionMode Mode) : Mode(Mode) {}

    void Add(const QString& Tiling, const TCombInfo& Info)
    {
        if (Info.LengthPattern != 0) {
            auto it = FewestWords.find(Info.LengthPattern);
            if (it == FewestWords.end())
                FewestWords.insert(Info.LengthPattern, {Info.PartCount, Tiling});
            else if (Info.PartCount < it->first)
                *it = {Info.PartCount, Tiling};
        }
        if (HaveHeld)
            Compare(HeldTiling, Held);
        CopyTiling(HeldTiling, Tiling);
        Held = Info;
        HaveHeld = true;
    }

    QString Finish()
    {
        if (!HaveHeld)
            return QString();
        if (Mode == wdKeepAuto && LosesDivisionCredits(Held, GoodEarlier))
            DropDivisionCredits(Held);
        Compare(HeldTiling, Held);
        QString result = BestTiling;
        if (Mode != wdKeepStrict && Best.LengthPattern != 0) {
            const auto it = FewestWords.constFind(Best.LengthPattern);
            if (it != FewestWords.cend() && it->first < Best.PartCount)
                result = it->second;
        }
        return QString(result.constData(), result.size());
    }

private:
    void Compare(const QString& Tiling, const TCombInfo& Info)
    {
        if (!HaveBest || CompareSegCandidates(Info, Best)) {
            Best = Info;
            CopyTiling(BestTiling, Tiling);
            HaveBest = true;
        }
        GoodEarlier = GoodEarlier || Info.GoodWords > 1;
    }

    TWordDivisionMode Mode;
    bool HaveHeld = false;
    bool HaveBest = false;
    bool GoodEarlier = false;
    QString HeldTiling;
    TCombInfo Held;
    QString BestTiling;
    TCombInfo Best;
    QHash<qint32, std::pair<qint32, QString>> FewestWords;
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
    const int steps[] = {
        Prefer(New.KeepDivisionChars, Best.KeepDivisionChars, true),
        Prefer(New.NeverChars, Best.NeverChars, false),
        Prefer(New.AlwaysChars, Best.AlwaysChars, true),
        Prefer(New.RareSingles, Best.RareSingles, false),
        Prefer(New.NumberChars, Best.NumberChars, true),
        Prefer(WeightedSum(New), WeightedSum(Best), true),
        Prefer(New.PartedChars, Best.PartedChars, true),
        Prefer(double(New.VeryOftenSingles) - New.RareSingles, double(Best.VeryOftenSingles) - Best.RareSingles,
               true),
        Prefer(New.DivisionChars, Best.DivisionChars, true),
        Prefer(New.PartCount, Best.PartCount, false),
        Prefer(New.SuffixChars, Best.SuffixChars, true),
        Prefer(New.EchoChars, Best.EchoChars, true),
        Prefer(New.LongestExtra, Best.LongestExtra, false),
        Prefer(New.MinFrequency, Best.MinFrequency, true),
        Prefer(New.AvgFrequency, Best.AvgFrequency, true),
        Prefer(New.MaxFrequency, Best.MaxFrequency, true),
        Prefer(New.AvgRank, Best.AvgRank, false),
    };
    for (const int step : steps)
        if (step != 0)
            return step > 0;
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

QString ChooseRunSegmentation(const TWordSegCandidates& Candidates, TWordDivisionMode Mode)
{
    if (Candidates.isEmpty())
        return QString();
    const TRunScores scores(Candidates);
    TStreamChooser chooser(Mode);
    QString tiling(Candidates.size(), u'0');
    auto step = [&scores](const TTilingSums& s, int p, int k) { return s.Plus(scores.At(p, k)); };
    auto visit = [&chooser](const QString& t, const TTilingSums& s) { chooser.Add(t, s.Finish()); };
    WalkTilings(Candidates, tiling, 0, TTilingSums{}, step, visit);
    return chooser.Finish();
}
