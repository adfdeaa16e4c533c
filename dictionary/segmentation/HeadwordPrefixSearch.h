#pragma once
// The range of a headword order whose headwords begin with the first L
// characters of a text, narrowed as L grows. Headwords are in code-unit
// order, so those with a common prefix stand together and the one that is
// exactly the prefix comes first among them. An entry deleted since the
// order was built reads as the next live position after it (or as past the
// range when none follows), which keeps the binary searches monotone, so a
// deleted entry never steers them away.
#include <QChar>

#include "dictionary/orders/SortOrderTypes.h"

class TDictionary;

class THeadwordPrefixSearch {
public:
    // Order 1 or 2, built; Text holds at least as many characters as the
    // longest prefix asked for.
    THeadwordPrefixSearch(const TDictionary& Dict, int Order, const QChar* Text);

    // Narrows to the headwords that begin with the first Length characters;
    // Length grows by one per call, from 1. False once the range is empty.
    bool Narrow(int Length);
    // The first live position whose headword is exactly the first Length
    // characters, else 0.
    int ExactPosition(int Length) const;
    // The next live position after Position holding the same headword,
    // else 0.
    int NextEqualPosition(int Position, int Length) const;
    // The entry at a position, 0 when deleted.
    int EntryAt(int Position) const;

private:
    int NextLive(int Position) const;
    int CompareCharAt(int Position, int Index) const;
    int LowerBound(int First, int Index, bool Above) const;

    const TDictionary& Dict;
    const TChinWordIDArray& Ids;
    const QChar* Text;
    bool Simplified;
    int Lo = 1;   // the range is [Lo, Hi)
    int Hi = 1;
};
