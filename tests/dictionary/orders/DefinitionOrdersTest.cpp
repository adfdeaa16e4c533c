#include "tests/dictionary/OrderFixture.h"

#include <QLocale>

#include "dictionary/orders/DefinitionSortKey.h"

namespace {

using DefinitionOrders = OrderFixture;
using L = QList<int>;

// Definition numbers follow store order: 1 "Paris", 2 "paris", 3 "Hund"
// (German), 4 "(coll.) to be a bit tired", 5 "to the end", 6 "an apple",
// 7 "apple", 8 "jemanden anrufen" (German).
class DefinitionKeys : public OrderFixture {
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        Add({u"巴黎", u"巴黎", "Ba1 li2", "", 1}, {Def("Paris", 1, 0, 40), Def("paris", 1, 0, 10), Def("Hund", 2, 0, 7)});
        Add({u"累", u"累", "lei4", "", 2}, {Def("(coll.) to be a bit tired", 1, 0, 30), Def("to the end", 1, 0, 20)});
        Add({u"苹果", u"蘋果", "ping2 guo3", "", 3},
            {Def("an apple", 1, 0, 20), Def("apple", 1, 0, 50), Def("jemanden anrufen", 2, 0, 3)});
    }
};

TEST_F(DefinitionKeys, StoredOrderPerLanguage)
{
    EXPECT_EQ(DefOrder(1, dsoStored), L({1, 2, 4, 5, 6, 7}));
    EXPECT_EQ(DefOrder(2, dsoStored), L({3, 8}));
    EXPECT_EQ(DefOrder(3, dsoStored), L());
    EXPECT_EQ(Dict.DefinitionAtSortPosition(1, 0, dsoStored), 0);
    EXPECT_EQ(Dict.DefinitionAtSortPosition(1, 1, 3), 0);
    EXPECT_EQ(Dict.DefinitionAtSortPosition(7, 1, dsoStored), 0);
}

// apple (6, then 7: equal keys keep store order), bit tired, paris,
// "paris " (the capitalised one after), to the end.
TEST_F(DefinitionKeys, SortKeyOrder)
{
    EXPECT_EQ(DefOrder(1, dsoSortKey), L({6, 7, 4, 2, 1, 5}));
    EXPECT_EQ(DefOrder(2, dsoSortKey), L({8, 3}));   // anrufen before Hund
}

TEST_F(DefinitionKeys, SortKeyOfDefinitionKeepsCase)
{
    EXPECT_EQ(Dict.SortKeyOfDefinition(1), QStringLiteral("Paris"));
    EXPECT_EQ(Dict.SortKeyOfDefinition(4), QStringLiteral("bit tired"));
    EXPECT_EQ(Dict.SortKeyOfDefinition(8), QStringLiteral("anrufen"));
    EXPECT_EQ(Dict.SortKeyOfDefinition(99), QString());
}

// Ranks 40, 10, 30, 20, 20, 50 in English: stable by rank, then numbered
// 1..6; the German ranks 7 and 3 become 2 and 1 only when German is built.
TEST_F(DefinitionKeys, RankOrderRenumbersItsLanguage)
{
    EXPECT_EQ(DefOrder(1, dsoRank), L({2, 5, 6, 4, 1, 7}));
    EXPECT_EQ(Dict.GetDefinitionRank(2), 1);
    EXPECT_EQ(Dict.GetDefinitionRank(7), 6);
    EXPECT_EQ(Dict.GetDefinitionRank(3), 7);
    EXPECT_EQ(DefOrder(2, dsoRank), L({8, 3}));
    EXPECT_EQ(Dict.GetDefinitionRank(3), 2);
}

// Swedish collates ä after z, English with a; the sort-key order follows a
// change of the locale by itself.
TEST_F(OrderFixture, SortKeyOrderFollowsTheLocale)
{
    Add({u"斑马", u"斑馬", "ban1 ma3", "", 1}, {Def("zebra", 1)});
    Add({u"苹果", u"蘋果", "ping2 guo3", "", 2}, {Def("\u00e4pple", 1)});
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(DefOrder(1, dsoSortKey), L({2, 1}));
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    EXPECT_EQ(DefOrder(1, dsoSortKey), L({1, 2}));
    QLocale::setDefault(saved);
}

TEST_F(DefinitionKeys, OrdersFollowAStoreOperation)
{
    EXPECT_EQ(DefOrder(1, dsoStored).size(), 6);
    Add({u"书", u"書", "shu1", "", 4}, {Def("book", 1)});
    EXPECT_EQ(DefOrder(1, dsoStored), L({1, 2, 4, 5, 6, 7, 9}));
}

TEST_F(DefinitionKeys, EntryOfADefinition)
{
    EXPECT_EQ(Dict.GetDefinitionEntry(1), 1);
    EXPECT_EQ(Dict.GetDefinitionEntry(3), 1);
    EXPECT_EQ(Dict.GetDefinitionEntry(5), 2);
    EXPECT_EQ(Dict.GetDefinitionEntry(8), 3);
    EXPECT_EQ(Dict.GetDefinitionEntry(0), 0);
    EXPECT_EQ(Dict.GetDefinitionEntry(9), 0);
}

// Right whatever the ranks: after a rank move and after a replaced entry
// (renumbered at the next rebuild), before the rank order is rebuilt.
TEST_F(DefinitionKeys, EntryOfADefinitionAfterRankMoveAndStore)
{
    Dict.EnsureSortIndex(soRank);
    Dict.MoveEntryRank(3, 1);
    EXPECT_EQ(Dict.GetRank(3), 1);
    EXPECT_EQ(Dict.GetDefinitionEntry(8), 3);
    // Spread ranks (as the export writes them) are no sort positions.
    Dict.RenumberEntryRanks(2);
    EXPECT_EQ(Dict.GetRank(2), 100000000);
    EXPECT_EQ(Dict.GetDefinitionEntry(8), 3);
    EXPECT_EQ(Dict.GetDefinitionEntry(4), 2);

    TChinWordData word;
    word.Simplified = QStringLiteral("巴黎");
    word.Traditional = QStringLiteral("巴黎");
    word.Pinyin = QStringLiteral("Ba1 li2");
    Dict.StoreWord(1, word, 0, false, 3, {Def("Paris (city)", 1)});
    // Entry 1 went to the end: the others and their definitions move up.
    EXPECT_EQ(Dict.GetDefinitionEntry(1), 1);
    EXPECT_EQ(Dict.GetDefinitionEntry(3), 2);
    EXPECT_EQ(Dict.GetDefinitionEntry(6), 3);
    EXPECT_EQ(Dict.GetSimplified(3), QStringLiteral("巴黎"));
}

TEST_F(DefinitionKeys, EntryOfADefinitionAfterDeletion)
{
    ASSERT_EQ(Dict.GetDefinitionCount(0), 8);
    Dict.DeleteEntry(2);
    EXPECT_EQ(Dict.GetDefinitionEntry(3), 1);
    EXPECT_EQ(Dict.GetDefinitionEntry(4), 2);
    EXPECT_EQ(Dict.GetDefinitionEntry(6), 2);
    EXPECT_EQ(Dict.GetDefinitionEntry(7), 0);
}

TEST_F(DefinitionOrders, LanguageKinds)
{
    Dict.Languages = {QStringLiteral("Deutsch=2"), QStringLiteral("English (US)=1"), QStringLiteral("german=3"),
                      QStringLiteral("Francais=4")};
    EXPECT_EQ(Dict.LanguageKind(1), lkEnglish);
    EXPECT_EQ(Dict.LanguageKind(2), lkGerman);
    EXPECT_EQ(Dict.LanguageKind(3), lkGerman);
    EXPECT_EQ(Dict.LanguageKind(4), lkOther);
    EXPECT_EQ(Dict.LanguageKind(5), lkOther);
}

} // namespace
