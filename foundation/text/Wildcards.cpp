#include "foundation/text/Wildcards.h"

#include <algorithm>

namespace {

constexpr int MaxWildcardStars = 5;

bool WildcardCharMatches(QChar textChar, QChar patternChar)
{
    return patternChar == u'?' || patternChar == textChar;
}

// Glob match of the whole text. Backtracking only ever returns to the most
// recent '*': a later '*' can absorb whatever an earlier one would have, so
// widening the last run is the only choice worth retrying.
bool GlobMatches(QStringView text, QStringView pattern)
{
    qsizetype t = 0;
    qsizetype p = 0;
    qsizetype starP = -1;
    qsizetype starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starT = t;
        } else if (p < pattern.size() && WildcardCharMatches(text[t], pattern[p])) {
            ++p;
            ++t;
        } else if (starP >= 0) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool MatchWildcard(const QString& text, const QString& pattern)
{
    if (text.isEmpty() || pattern.isEmpty())
        return false;
    if (pattern.count(u'*') > MaxWildcardStars)
        return false;
    return GlobMatches(text, pattern);
}

void NormalizeWildcards(QString& pattern)
{
    // Inside a run of '*' and '?' the order does not change what matches,
    // and several '*' match no more than one.
    QString result;
    result.reserve(pattern.size());
    qsizetype i = 0;
    while (i < pattern.size()) {
        if (pattern[i] != u'*' && pattern[i] != u'?') {
            result += pattern[i++];
            continue;
        }
        bool hasStar = false;
        for (; i < pattern.size() && (pattern[i] == u'*' || pattern[i] == u'?'); ++i) {
            if (pattern[i] == u'*')
                hasStar = true;
            else
                result += u'?';
        }
        if (hasStar)
            result += u'*';
    }
    pattern = result;
}
