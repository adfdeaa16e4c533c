#include "tests/dictionary/OrderFixture.h"

namespace {

using L = QList<int>;

class Ranks : public OrderFixture {
protected:
    // Entries 1..n with ranks 1..n; entries listed in withDefs get one
    // English definition each.
    void AddEntries(int n, const QList<int>& withDefs = {})
    {
        static const char16_t* words[] = {u"甲", u"乙", u"丙", u"丁", u"戊", u"己"};
        for (int i = 1; i <= n; ++i) {
            TDefsDataArray defs;
            if (withDefs.contains(i))
                defs.append(Def("meaning", 1));
            Add({words[i - 1], words[i - 1], "x1", "", i}, defs);
        }
    }

    L EntryRanks()
    {
        L ranks;
        for (int e = 1; e <= Dict.GetEntryCount(); ++e)
            ranks.append(Dict.GetRank(e));
        return ranks;
    }

    L DefRanks()
    {
        L ranks;
        for (int d = 1; d <= Dict.GetDefinitionCount(0); ++d)
            ranks.append(Dict.GetDefinitionRank(d));
        return ranks;
    }
};

TEST_F(Ranks, MoveEntryRank)
{
    AddEntries(5);
    Dict.MoveEntryRank(5, 2);
    EXPECT_EQ(EntryRanks(), L({1, 3, 4, 5, 2}));
    Dict.MoveEntryRank(2, 5);
    EXPECT_EQ(EntryRanks(), L({1, 2, 3, 4, 5}));
    Dict.MoveEntryRank(2, 99);   // capped at the entry count
    EXPECT_EQ(EntryRanks(), L({1, 5, 2, 3, 4}));
    for (auto [from, to] : {std::pair{0, 2}, {2, 0}, {3, 3}, {9, 1}, {-1, 2}})
        Dict.MoveEntryRank(from, to);
    EXPECT_EQ(EntryRanks(), L({1, 5, 2, 3, 4}));
    EXPECT_EQ(Order(soRank), L({1, 3, 4, 5, 2}));
}

TEST_F(Ranks, MaxRank)
{
    EXPECT_EQ(Dict.GetMaxRank(), -1);
    Add({u"甲", u"甲", "jia3", "", 7});
    Add({u"乙", u"乙", "yi3", "", 3});
    EXPECT_EQ(Dict.GetMaxRank(), 7);
}

// Entries without definitions go behind the others, in their own order.
TEST_F(Ranks, RenumberEntryRanksPutsEntriesWithoutDefinitionsLast)
{
    AddEntries(4, {2, 4});
    Dict.RenumberEntryRanks(0);
    EXPECT_EQ(EntryRanks(), L({3, 1, 4, 2}));
    EXPECT_FALSE(Dict.RankMode);
}

// Mode 2 spreads ranks over 1..100,000,000: step 99,999,999 / 3.
TEST_F(Ranks, RenumberEntryRanksSpread)
{
    AddEntries(4, {1, 2, 3, 4});
    Dict.RenumberEntryRanks(2);
    EXPECT_EQ(EntryRanks(), L({1, 33333334, 66666667, 100000000}));
    EXPECT_TRUE(Dict.RankMode);
}

TEST_F(Ranks, ImportModeRanksNewEntriesLast)
{
    AddEntries(2);
    Dict.BuildRankIndex(1, false);
    EXPECT_TRUE(Dict.RankMode);
    EXPECT_EQ(EntryRanks(), L({1, 2}));
    const int added = Add({u"丙", u"丙", "bing3"});
    EXPECT_EQ(Dict.GetRank(added), 200000000);
}

// Three definitions, step 49,999,999.5: mode 2 gives 1, 50,000,000.5 and
// 100,000,000, the half going to the even neighbour; mode 1 starts half a
// step in.
TEST_F(Ranks, DefinitionRanksRoundHalfToEven)
{
    Add({u"甲", u"甲", "jia3", "", 1}, {Def("a", 1, 0, 5), Def("b", 1, 0, 9), Def("c", 1, 0, 7)});
    Dict.BuildDefRankIndex(1, 2, true);
    EXPECT_EQ(DefRanks(), L({1, 100000000, 50000000}));
    Dict.BuildDefRankIndex(1, 1, true);
    EXPECT_EQ(DefRanks(), L({25000000, 124999999, 74999999}));
    EXPECT_FALSE(Dict.RankMode);
}

TEST_F(Ranks, RenumberDefinitionRanksPerLanguage)
{
    Add({u"甲", u"甲", "jia3", "", 1},
        {Def("a", 1, 0, 30), Def("Hund", 2, 0, 8), Def("b", 1, 0, 10), Def("Katze", 2, 0, 4)});
    Dict.RenumberDefinitionRanks(0);
    // Stored language by language: a, b, Hund, Katze.
    EXPECT_EQ(DefRanks(), L({2, 1, 2, 1}));
}

// Definition ranks count per language: the move stays within the main
// definition language and leaves German alone.
TEST_F(Ranks, MoveDefinitionRankWithinItsLanguage)
{
    Add({u"甲", u"甲", "jia3", "", 1},
        {Def("a", 1, 0, 1), Def("Hund", 2, 0, 1), Def("b", 1, 0, 2), Def("Katze", 2, 0, 2), Def("c", 1, 0, 3)});
    // Stored language by language: a, b, c, Hund, Katze.
    Dict.MoveDefinitionRank(3, 1);
    EXPECT_EQ(DefRanks(), L({2, 3, 1, 1, 2}));
    Dict.MoveDefinitionRank(1, 10);   // capped at the three English definitions
    EXPECT_EQ(DefRanks(), L({1, 2, 3, 1, 2}));
    EXPECT_EQ(DefOrder(1, dsoRank), L({1, 2, 3}));
    Dict.Languages = {QStringLiteral("Deutsch=2"), QStringLiteral("English=1")};
    Dict.MoveDefinitionRank(2, 1);
    EXPECT_EQ(DefRanks(), L({1, 2, 3, 2, 1}));
}

TEST_F(Ranks, EntryOfADefinitionIsTheOneAtItsRank)
{
    AddEntries(4, {1, 2, 3, 4});
    Dict.SetRank(1, 40);
    Dict.SetRank(4, 1);
    Dict.EnsureSortIndex(soRank);
    const int entry = Dict.EntryAtSortPosition(3, soRank);
    EXPECT_EQ(Dict.GetRank(entry), 3);
    int first = 0;
    for (int d = 1; d <= Dict.GetDefinitionCount(0) && !first; ++d)
        if (Dict.GetDefinitionEntry(d) == entry)
            first = d;
    EXPECT_EQ(first, entry);
}

} // namespace
