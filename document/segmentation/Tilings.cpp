/*
 * Handles digit strings that split a run into candidate words, either by stepping and testing or
 * by walking directly. NextTiling also produces invalid states, which IsValidTiling can tell
 * apart, while EnumerateTilings and ListTilings reach only valid ones through WalkTilings.
 * CountTilings must fill Ways before OnlyTiling reads it, from the same candidates.
 */
#include "document/segmentation/Tilings.h"

#include <algorithm>
#include <string>

// Candidate is 1-based, so digit '0' gives length 0, as does anything out of range.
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
    // A last word that overruns the run leaves nextStart above n and fails here.
    return nextStart == n;
}

bool NextTiling(QString& Tiling, const TWordSegCandidates& Candidates)
{
    const int n = qMin(int(Tiling.size()), int(Candidates.size()));
    // Works like a carry: with counts 2 and 1, "01" has its last digit at the maximum, so position
    // 0 rises and the rest resets, giving "10".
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

void CountTilings(const TWordSegCandidates& Candidates, int Limit, qint32* Ways)
{
    const int n = int(Candidates.size());
    Ways[n] = 1;
    // Right to left, because Ways[p + len] must be final before it is added.
    for (int p = n - 1; p >= 0; --p) {
        const TSegCandidates& list = Candidates[p];
        const int count = qBound(0, int(list.Count), MaxSegCandidates);
        qint32 ways = 0;
        for (int k = 0; k < count; ++k) {
            const int len = list.Items[k].Length;
            // Capping after each addition keeps the sum from growing past Limit plus one term.
            if (len >= 1 && len <= n - p)
                ways = qMin(Limit, ways + Ways[p + len]);
        }
        Ways[p] = ways;
    }
}

// Ways[0] must be 1 from a count with Limit above 1; at Limit 1 several tilings would also show as
// 1. With no tiling, k would run past the candidates.
void OnlyTiling(const TWordSegCandidates& Candidates, const qint32* Ways, char16_t* Tiling)
{
    const int n = int(Candidates.size());
    std::fill(Tiling, Tiling + n, u'0');
    for (int p = 0; p < n;) {
        const TSegCandidates& list = Candidates[p];
        const int count = qBound(0, int(list.Count), MaxSegCandidates);
        int k = 0;
        // The one candidate from which the end can be reached.
        while (k < count && (list.Items[k].Length < 1 || list.Items[k].Length > n - p || Ways[p + list.Items[k].Length] == 0))
            ++k;
        Tiling[p] = char16_t(u'0' + k + 1);
        p += list.Items[k].Length;
    }
}

void EnumerateTilings(const TWordSegCandidates& Candidates, const std::function<void(const QString&)>& Visit)
{
    // Without this, the walk would visit an empty tiling once, which IsValidTiling rejects.
    if (Candidates.isEmpty())
        return;
    std::u16string tiling(Candidates.size(), u'0');
    struct TNone {};
    auto step = [](const TNone& s, int, int) { return s; };
    // The view points into the buffer the walk keeps changing, so Visit gets its own copy.
    auto visit = [&Visit](QStringView t, const TNone&) { Visit(t.toString()); };
    WalkTilings(Candidates, tiling.data(), int(tiling.size()), 0, TNone{}, step, visit);
}

QStringList ListTilings(const TWordSegCandidates& Candidates)
{
    QStringList result;
    EnumerateTilings(Candidates, [&](const QString& t) { result.append(t); });
    return result;
}
