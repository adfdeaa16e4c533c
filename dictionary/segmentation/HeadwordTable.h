#pragma once
// A compact copy of a headword order (simplified or traditional) for the
// candidate search, which runs at every character of every text that is
// segmented: the live entries in sort order with their headwords held in
// place, and the row where each first character begins. Rows that follow
// each other in memory keep the binary searches in the cache, where the
// order itself would send every step to the index and the store.
//
// Deleted entries are left out, so they cannot steer a search. The table
// is current while the order's array, the entry count and the dictionary's
// change count are those it was built from; any store operation moves the
// change count, so a stale table is never used.
#include <QHash>
#include <QList>
#include <QStringView>
#include <array>
#include <vector>

#include "dictionary/orders/SortOrderTypes.h"

class TDictionary;

class THeadwordTable {
public:
    static constexpr int MaxLength = 10;

    bool IsCurrent(const TDictionary& Dict, int Order) const;
    void Build(const TDictionary& Dict, int Order);

private:
    void MarkEntriesWithDefinitions(const TDictionary& Dict);

public:

    int Count() const { return int(Entries.size()); }
    int Entry(int Row) const { return Entries[Row]; }
    int Length(int Row) const { return Lengths[Row]; }
    // Known for the rows of headwords held by more than one entry (where
    // the search prefers an entry with definitions); true for the others.
    bool HasDefinitions(int Row) const { return Defined[Row]; }
    // The entry's segmentation type, held here so that the suffix test at
    // every headword found does not read the store.
    quint8 SegType(int Row) const { return SegTypes[Row]; }
    char16_t CharAt(int Row, int Index) const { return Chars[Row][Index]; }
    // Rows [First, End) are the headwords that begin with Ch.
    int FirstRowOf(char16_t Ch) const { return FirstRows[Ch]; }
    int EndRowOf(char16_t Ch) const { return Ch == 0xFFFF ? Count() : FirstRows[Ch + 1]; }
    // Rows [First, End) are the headwords that begin with First and Second
    // (an empty range when none does).
    std::pair<int, int> RowsOfPair(char16_t First, char16_t Second) const
    {
        return PairRows.value(quint32(First) << 16 | Second, std::pair<int, int>(0, 0));
    }

private:
    TChinWordIDArray Source;   // keeps the order's array alive, so its address identifies it
    int EntryCount = -1;
    qint32 ChangeCount = -1;
    std::vector<qint32> Entries;
    std::vector<quint8> Lengths;
    std::vector<bool> Defined;
    std::vector<quint8> SegTypes;
    std::vector<std::array<char16_t, MaxLength>> Chars;
    std::vector<qint32> FirstRows;   // 65,536 rows, one per first character
    // The rows of each two-character prefix: a binary search over the rows
    // of a frequent first character meets a new cache line at every step.
    QHash<quint32, std::pair<int, int>> PairRows;
};

// The rows of a table whose headwords begin with the first L characters of
// a text, narrowed as L grows. Headwords are in code-unit order, so those
// with a common prefix stand together and one that is exactly the prefix
// comes first among them.
class THeadwordPrefixSearch {
public:
    // Text holds at least as many characters as the longest prefix asked for.
    THeadwordPrefixSearch(const THeadwordTable& Table, const char16_t* Text) : Table(Table), Text(Text) {}

    // Narrows to the headwords that begin with the first Length characters;
    // Length grows by one per call, from 1. False once none is left.
    bool Narrow(int Length);
    // The first row whose headword is exactly the first Length characters,
    // else -1.
    int ExactRow(int Length) const;
    // The row after Row when it holds the same headword, else -1.
    int NextEqualRow(int Row) const;

private:
    int LowerBound(int First, int Index, bool Above) const;

    const THeadwordTable& Table;
    const char16_t* Text;
    int Lo = 0;   // the rows are [Lo, Hi)
    int Hi = 0;
};
