#include "foundation/text/PatternMatch.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "foundation/text/NumberChars.h"

namespace {

constexpr int MaxPatternStars = 5;

bool PatternCharMatches(QChar textChar, QChar patternChar)
{
    if (patternChar == u'#')
        return IsNumberChar(textChar);
    return patternChar == u'^' || patternChar == textChar;
}

// The caller guarantees that the segment fits into the text at `at`.
bool SegmentMatchesAt(QStringView text, qsizetype at, QStringView segment)
{
    for (qsizetype i = 0; i < segment.size(); ++i) {
        if (!PatternCharMatches(text[at + i], segment[i]))
            return false;
    }
    return true;
}

enum TOneToOneResult { oneMatched, oneRejected, oneUndecided };

// Every '*' standing for exactly one character. A mismatch before the first
// '*' settles the matter, since those characters have fixed places.
TOneToOneResult MatchOneToOne(QStringView text, QStringView pattern)
{
    if (text.size() < pattern.size())
        return oneUndecided;
    bool starSeen = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'*') {
            starSeen = true;
        } else if (!PatternCharMatches(text[i], pattern[i])) {
            return starSeen ? oneUndecided : oneRejected;
        }
    }
    return oneMatched;
}

// Finds the run lengths that come first in counting order (the first '*'
// most significant), depth first: each '*' tries its runs from the shortest.
//
// Whether the rest of the pattern matches from a given '*' at a given text
// position depends on nothing else, and star j at position t may end its run
// anywhere in [t, RunLimit[j]], a range that only shrinks as t grows. So once
// star j has failed from t, it fails from every later position, and a later
// try from an earlier position need only scan up to t. Each star thus scans
// each text position at most once.
class TRunSearch
{
public:
    // The pattern holds at most MaxPatternStars '*'.
    TRunSearch(QStringView text, QStringView pattern)
        : Text(text)
    {
        qsizetype start = 0;
        for (qsizetype i = 0; i <= pattern.size(); ++i) {
            if (i == pattern.size() || pattern[i] == u'*') {
                Segments[StarCount] = pattern.mid(start, i - start);
                if (i < pattern.size())
                    ++StarCount;
                start = i + 1;
            }
        }
        const qsizetype budget = text.size() - (pattern.size() - StarCount);
        qsizetype fixedBefore = 0;
        for (int j = 0; j < StarCount; ++j) {
            fixedBefore += Segments[j].size();
            RunLimit[j] = budget + fixedBefore;
            FailedFrom[j] = text.size() + 1;
        }
    }

    // The caller has checked that the fixed characters fit into the text.
    bool Find(TIntegerArray& runs)
    {
        if (!SegmentMatchesAt(Text, 0, Segments[0]))
            return false;
        if (StarCount == 0 || MatchFromStar(0, Segments[0].size())) {
            runs = TIntegerArray(Runs.cbegin(), Runs.cbegin() + StarCount);
            return true;
        }
        return false;
    }

private:
    bool MatchFromStar(int star, qsizetype start)
    {
        if (start >= FailedFrom[star])
            return false;
        const QStringView segment = Segments[star + 1];
        const bool last = star + 1 == StarCount;
        const qsizetype end = std::min(RunLimit[star], FailedFrom[star] - 1);
        for (qsizetype runEnd = start; runEnd <= end; ++runEnd) {
            if (!SegmentMatchesAt(Text, runEnd, segment))
                continue;
            if (last || MatchFromStar(star + 1, runEnd + segment.size())) {
                Runs[star] = int(runEnd - start);
                return true;
            }
        }
        FailedFrom[star] = start;
        return false;
    }

    QStringView Text;
    int StarCount = 0;
    std::array<QStringView, MaxPatternStars + 1> Segments;   // before the first '*', then after each
    std::array<qsizetype, MaxPatternStars> RunLimit{};       // furthest text position a run may end at
    std::array<qsizetype, MaxPatternStars> FailedFrom{};     // per star: fails from this position on
    std::array<int, MaxPatternStars> Runs{};
};

} // namespace

bool MatchPattern(const QString& text, const QString& pattern, int& matchedLength, TIntegerArray& runs)
{
    matchedLength = 0;
    runs.clear();
    if (pattern.isEmpty())
        return text.isEmpty();
    if (pattern == u"*") {
        matchedLength = int(text.size());
        return true;
    }
    if (text.isEmpty())
        return false;

    const qsizetype starCount = pattern.count(u'*');
    switch (MatchOneToOne(text, pattern)) {
    case oneMatched:
        matchedLength = int(pattern.size());
        runs.fill(1, starCount);
        return true;
    case oneRejected:
        return false;
    case oneUndecided:
        break;
    }

    const qsizetype fixedCount = pattern.size() - starCount;
    if (starCount > MaxPatternStars || text.size() < fixedCount)
        return false;
    if (!TRunSearch(text, pattern).Find(runs))
        return false;
    matchedLength = int(fixedCount) + std::accumulate(runs.cbegin(), runs.cend(), 0);
    return true;
}

bool IsPatternMatch(const QString& text, const QString& pattern)
{
    int matchedLength = 0;
    TIntegerArray runs;
    return MatchPattern(text, pattern, matchedLength, runs);
}

void ExpandPattern(const QString& pattern, const QString& matchedText, const TIntegerArray& runs, QString& result)
{
    QString expanded;
    qsizetype star = 0;
    for (const QChar ch : pattern) {
        if (ch != u'*') {
            expanded += ch;
            continue;
        }
        // A run longer than the matched text could only add placeholders
        // that stay unfilled; bounding it keeps absurd runs from exhausting
        // memory.
        const qsizetype run = star < runs.size() ? std::clamp<qsizetype>(runs[star], 0, matchedText.size()) : 0;
        expanded += QString(run, u'^');
        ++star;
    }

    qsizetype next = 0;
    for (qsizetype i = 0; i < expanded.size(); ++i) {
        const QChar ch = expanded.at(i);
        if (ch == u'#' || ch == u'^') {
            if (next < matchedText.size())
                expanded[i] = matchedText.at(next);
            ++next;
        } else if (ch != u'/') {
            ++next;
        }
    }
    result = expanded;
}
