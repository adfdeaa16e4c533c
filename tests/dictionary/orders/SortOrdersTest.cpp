#include "tests/dictionary/OrderFixture.h"

#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/settings/Options.h"

namespace {

using SortOrders = OrderFixture;
using L = QList<int>;

TEST_F(SortOrders, HeadwordsInCodeUnitOrderShorterFirst)
{
    Add({u"中", u"中", "zhong1", "", 1});
    Add({u"中国", u"中國", "zhong1 guo2", "", 2});
    Add({u"中国人", u"中國人", "zhong1 guo2 ren2", "", 3});
    Add({u"丁", u"丁", "ding1", "", 4});
    EXPECT_EQ(Order(soSimplified), L({4, 1, 2, 3}));
    EXPECT_EQ(Order(soTraditional), L({4, 1, 2, 3}));
}

TEST_F(SortOrders, EqualHeadwordsInRankOrder)
{
    Add({u"好", u"好", "hao3", "", 5});
    Add({u"好", u"好", "hao4", "", 2});
    Add({u"一", u"一", "yi1", "", 9});
    Add({u"好", u"好", "hao1", "", 7});
    EXPECT_EQ(Order(soSimplified), L({3, 2, 1, 4}));
}

TEST_F(SortOrders, EmptyTraditionalHeadwordFirst)
{
    Add({u"中", u"中", "zhong1", "", 1});
    Add({u"丁", u"", "ding1", "", 2});
    EXPECT_EQ(Order(soTraditional), L({2, 1}));
}

TEST_F(SortOrders, SingleEntryEverywhere)
{
    Add({u"中", u"中", "zhong1", "zung1", 1});
    for (int order : {0, 1, 2, 3, 4, 6, 7})
        EXPECT_EQ(Dict.EntryAtSortPosition(1, order), 1) << "order " << order;
    EXPECT_EQ(Dict.EntryAtSortPosition(1, 5), 0);
    EXPECT_EQ(Dict.EntryAtSortPosition(2, 1), 0);
    EXPECT_EQ(Dict.EntryAtSortPosition(-1, 1), 0);
    EXPECT_EQ(Dict.EntryAtSortPosition(0, 7), 0);
}

// Ranks compare as unsigned 32-bit numbers, both halves; equal ranks keep
// entry-number order. Building the order numbers the ranks 1..N.
TEST_F(SortOrders, RankOrderRenumbers)
{
    Add({u"甲", u"甲", "jia3", "", 0x10000});
    Add({u"乙", u"乙", "yi3", "", 0xFFFF});
    Add({u"丙", u"丙", "bing3", "", 7});
    Add({u"丁", u"丁", "ding1", "", 7});
    EXPECT_EQ(Order(soRank), L({3, 4, 2, 1}));
    EXPECT_EQ(Dict.GetRank(3), 1);
    EXPECT_EQ(Dict.GetRank(4), 2);
    EXPECT_EQ(Dict.GetRank(2), 3);
    EXPECT_EQ(Dict.GetRank(1), 4);
}

// Highest frequency first over all 32 bits (65,536 has a zero low half),
// equal frequencies in rank order.
TEST_F(SortOrders, FrequencyOrderComparesAllBits)
{
    Add({u"甲", u"甲", "jia3", "", 1, 0xFFFF});
    Add({u"乙", u"乙", "yi3", "", 2, 5});
    Add({u"丙", u"丙", "bing3", "", 3, 0x10000});
    Add({u"丁", u"丁", "ding1", "", 4, 0x7FFFFFFF});
    Add({u"戊", u"戊", "wu4", "", 0 + 1, 5});
    EXPECT_EQ(Order(soFrequency), L({4, 3, 1, 5, 2}));
}

// Letters first (case and u/v folded, shorter first), then u before v,
// then tones, then lower case before capitals; an empty reading last;
// equal readings in rank order.
TEST_F(SortOrders, PinyinOrder)
{
    Add({u"绿", u"綠", "lv4", "", 1});
    Add({u"路", u"路", "lu4", "", 2});
    Add({u"北京", u"北京", "Bei3 jing1", "", 3});
    Add({u"背景", u"背景", "bei3 jing1", "", 4});
    Add({u"马", u"馬", "ma3", "", 5});
    Add({u"妈", u"媽", "ma1", "", 6});
    Add({u"埋", u"埋", "mai1", "", 7});
    Add({u"啊", u"啊", "", "", 8});
    Add({u"露", u"露", "lu4", "", 9});
    EXPECT_EQ(Order(soPinyin), L({4, 3, 2, 9, 1, 6, 5, 7, 8}));
}

// Beyond the eighth letter the presort knows only the tones, which here
// point the other way; the whole readings decide.
TEST_F(SortOrders, PinyinOrderBeyondEightLetters)
{
    Add({u"庄庄乙", u"莊莊乙", "zhuang1 zhuang1 yi3", "", 1});
    Add({u"庄庄阿", u"莊莊阿", "zhuang4 zhuang1 a1", "", 2});
    Add({u"你好", u"你好", "ni3 hao3", "", 3});
    Add({u"你好", u"你好", "ni3hao3", "", 4});
    EXPECT_EQ(Order(soPinyin), L({4, 3, 2, 1}));
}

// The whole-reading comparison counts a final digit as a tone only after a
// letter; readings that differ only in a digit after a digit compare equal
// and so stay in rank order.
TEST_F(SortOrders, PinyinReadingsThatCompareEqualKeepRankOrder)
{
    Add({u"甲", u"甲", "MP35", "", 1});
    Add({u"乙", u"乙", "MP34", "", 2});
    EXPECT_EQ(Order(soPinyin), L({1, 2}));
}

// With spoken tones 一个 reads yi2 ge4, equal to 移各, which ranks first.
// The order follows a change of the setting by itself.
TEST_F(SortOrders, PinyinOrderWithSpokenTones)
{
    Add({u"移各", u"移各", "yi2 ge4", "", 1});
    Add({u"一个", u"一個", "yi1 ge4", "", 2});
    const quint8 saved = GetOptions()->YiBuTones;
    GetOptions()->YiBuTones = 0;
    EXPECT_EQ(Order(soPinyin), L({2, 1}));
    GetOptions()->YiBuTones = 1;
    EXPECT_EQ(Order(soPinyin), L({1, 2}));
    GetOptions()->YiBuTones = saved;
}

// Yale jeung1 before yau5; in Jyutping zoeng1 after jau5. Switching the
// Cantonese scheme rebuilds the order on its next use, through either way in.
TEST_F(SortOrders, CantoneseOrderFollowsTheScheme)
{
    Add({u"有", u"有", "you3", "yau5", 1});
    Add({u"张", u"張", "zhang1", "jeung1", 2});
    const quint8 saved = GetOptions()->LastCantRomScheme;
    GetOptions()->LastCantRomScheme = rsYaleMarks;
    EXPECT_EQ(Order(soCantonese), L({2, 1}));
    GetOptions()->LastCantRomScheme = rsJyutping;
    Dict.EnsureSortIndex(soCantonese);
    EXPECT_EQ(Dict.SortIndexes[soCantonese].IDs, L({0, 1, 2}));
    GetOptions()->LastCantRomScheme = rsYaleDigits;
    EXPECT_EQ(Order(soCantonese), L({2, 1}));
    GetOptions()->LastCantRomScheme = saved;
}

TEST_F(SortOrders, CantoneseOrder)
{
    Add({u"中", u"中", "zhong1", "zung1", 1});
    Add({u"用", u"用", "yong4", "jung6", 2});
    Add({u"广东", u"廣東", "Guang3 dong1", "Gwong2 dung1", 3});
    Add({u"光东", u"光東", "guang1 dong1", "gwong2 dung1", 4});
    Add({u"啊", u"啊", "a1", "", 5});
    EXPECT_EQ(Order(soCantonese), L({4, 3, 2, 1, 5}));
}

TEST_F(SortOrders, NewEntriesJoinAtTheNextEnsure)
{
    Add({u"乙", u"乙", "yi3", "", 1});
    EXPECT_EQ(Order(soSimplified), L({1}));
    Add({u"甲", u"甲", "jia3", "", 2});
    EXPECT_EQ(Dict.EntryAtSortPosition(2, soSimplified), 0);   // not in the built order yet
    Dict.EnsureSortIndex(soSimplified);
    EXPECT_EQ(Order(soSimplified), L({1, 2}));
}

TEST_F(SortOrders, RebuildInvalidatesEveryOrder)
{
    Add({u"乙", u"乙", "yi3", "", 1});
    Add({u"甲", u"甲", "jia3", "", 2});
    Order(soSimplified);
    Dict.DeleteEntry(1);
    Dict.RebuildRecordIndex(Dict.GetEntryCount(), 0);
    EXPECT_EQ(Dict.GetEntryCount(), 1);
    EXPECT_EQ(Order(soSimplified), L({1}));
    EXPECT_EQ(Dict.GetSimplified(1), QStringLiteral("甲"));
}

TEST_F(SortOrders, DeletedEntriesGoLast)
{
    Add({u"乙", u"乙", "yi3", "", 1});
    Add({u"甲", u"甲", "jia3", "", 2});
    Add({u"丙", u"丙", "bing3", "", 3});
    Dict.DeleteEntry(1);
    EXPECT_EQ(Order(soSimplified), L({3, 2, 0}));   // 丙 U+4E19 before 甲 U+7532
    EXPECT_EQ(Order(soRank), L({2, 3, 0}));
}

TEST_F(SortOrders, TrimCutsToTheEntryCount)
{
    Add({u"乙", u"乙", "yi3", "", 1});
    Add({u"甲", u"甲", "jia3", "", 2});
    Dict.EnsureSortIndex(soRank);
    Dict.DeleteEntry(2);
    Dict.RebuildRecordIndex(2, 0);
    Dict.SortIndexes[soRank].Built = true;   // as a caller that kept it
    Dict.TrimSortIndex(soRank);
    EXPECT_EQ(Dict.SortIndexes[soRank].IDs.size(), 2);
}

} // namespace
