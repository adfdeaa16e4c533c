#include "document/segmentation/Tilings.h"

#include <string>

int TilingCandidateLength(const TWordSegCandidates& Candidates, int Position, int Candidate)
{
    if (Position < 0 || Position >= Candidates.size())
        return 0;
    const TSegCandidates& list = Candidates[Position];
    if (Candidate < 1 || Candidate > list.Count || Candidate > MaxSegCandidates)
        return 0;
    return list.Items[Candidate - 1].Length;
}

int TilingCandidateCount(const TWordSegCandidates& Candidates, int Position)
{
    if (Position < 0 || Position >= Candidates.size())
        return 0;
    return qBound(0, int(Candidates[Position].Count), MaxSegCandidates);
}

bool IsValidTiling(const QString& Tiling, const TWordSegCandidates& Candidates)
{
    const int n = int(Tiling.size());
    if (n == 0 || n != Candidates.size())
        return false;
    int nextStart = 0;
    for (int p = 0; p < n; ++p) {
        const int k = TilingCandidate(Tiling[p]);
        if (p == nextStart) {
            const int len = TilingCandidateLength(Candidates, p, k);
            if (len < 1)
                return false;
            nextStart = p + len;
        } else if (k != 0) {
            return false;
        }
    }
    return nextStart == n;
}

bool NextTiling(QString& Tiling, const TWordSegCandidates& Candidates)
{
    const int n = qMin(int(Tiling.size()), int(Candidates.size()));
    for (int p = n - 1; p >= 0; --p) {
        const int k = TilingCandidate(Tiling[p]);
        if (k < TilingCandidateCount(Candidates, p)) {
            Tiling[p] = TilingDigit(k + 1);
            for (int q = p + 1; q < n; ++q)
                Tiling[q] = u'0';
            return true;
        }
    }
    return false;
}

void EnumerateTilings(const TWordSegCandidates& Candidates, const std::function<void(const QString&)>& Visit)
{
    if (Candidates.isEmpty())
        return;
    std::u16string tiling(Candidates.size(), u'0');
    struct TNone {};
    auto step = [](const TNone& s, int, int) { return s; };
    auto visit = [&Visit](QStringView t, const TNone&) { Visit(t.toString()); };
    WalkTilings(Candidates, tiling.data(), int(tiling.size()), 0, TNone{}, step, visit);
}

QStringList ListTilings(const TWordSegCandidates& Candidates)
{
    QStringList result;
    EnumerateTilings(Candidates, [&](const QString& t) { result.append(t); });
    return result;
}
