#pragma once
// The ways of tiling a run of Chinese characters with the candidate words
// found at each of its positions.
//
// A tiling is a string of one digit per character: digit k (as the code
// unit '0' + k) where candidate k (1-based) of that position starts a word,
// '0' inside a word. A tiling is valid when the first position starts a
// word, each word starts where the previous one ended, every other
// position is '0' and the last word ends with the run.
#include <QString>
#include <QStringList>
#include <functional>

#include "dictionary/segmentation/SegCandidates.h"

inline QChar TilingDigit(int Candidate) { return QChar(char16_t(u'0' + Candidate)); }
inline int TilingCandidate(QChar Digit) { return Digit.unicode() - u'0'; }

bool IsValidTiling(const QString& Tiling, const TWordSegCandidates& Candidates);

// Steps the odometer over every digit string of the run: digit p runs from
// 0 to the candidate count at p, the last position turning fastest. Starts
// from all zeros; false (Tiling unchanged) after the last state.
bool NextTiling(QString& Tiling, const TWordSegCandidates& Candidates);

int TilingCandidateCount(const TWordSegCandidates& Candidates, int Position);
int TilingCandidateLength(const TWordSegCandidates& Candidates, int Position, int Candidate);

// The depth-first walk over the valid tilings, trying the candidates of
// each word start in ascending order: the order of the odometer, without
// walking its invalid states. Tiling is a buffer of Length '0' digits,
// changed in place. A state travels down the path: Step(State, position,
// candidate) gives the state after that word, and Visit(tiling, State) is
// called at the end of each path, so sums over the words are made once per
// word, not once per tiling.
template <typename State, typename StepFn, typename VisitFn>
void WalkTilings(const TWordSegCandidates& Candidates, char16_t* Tiling, int Length, int Position,
                 const State& Sums, StepFn& Step, VisitFn& Visit)
{
    if (Position == Length) {
        Visit(QStringView(Tiling, Length), Sums);
        return;
    }
    const TSegCandidates& list = Candidates[Position];
    const int count = qBound(0, int(list.Count), MaxSegCandidates);
    for (int k = 1; k <= count; ++k) {
        const int len = list.Items[k - 1].Length;
        if (len < 1 || len > Length - Position)
            continue;
        Tiling[Position] = char16_t(u'0' + k);
        WalkTilings(Candidates, Tiling, Length, Position + len, Step(Sums, Position, k), Step, Visit);
    }
    Tiling[Position] = u'0';
}

// The number of valid tilings from each position p to the end of the run,
// counted up to Limit, into Ways[p] for p = 0..Length (Ways[Length] is 1).
// Ways has room for the run's length + 1 values.
void CountTilings(const TWordSegCandidates& Candidates, int Limit, qint32* Ways);

// The one valid tiling of a run whose Ways[0] is 1, written into Tiling
// (room for the run's length).
void OnlyTiling(const TWordSegCandidates& Candidates, const qint32* Ways, char16_t* Tiling);

// Calls Visit for each valid tiling in enumeration order.
void EnumerateTilings(const TWordSegCandidates& Candidates, const std::function<void(const QString&)>& Visit);

// The valid tilings in enumeration order.
QStringList ListTilings(const TWordSegCandidates& Candidates);
