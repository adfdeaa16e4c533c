/*
 * Exercises the headword searches of a dictionary on small sets of entries added through the
 * shared fixture. A search yields a 1-based position in a sort order, and EntryAtSortPosition
 * turns that into an entry number, which shows which of several equal headwords was found. Equal
 * headwords stand side by side in rank order. Some tests build an order first and then delete or
 * replace entries, because the searches must also work on an order older than its entries.
 */
#include "tests/dictionary/OrderFixture.h"

namespace {

using Lookups = OrderFixture;
using L = QList<int>;

TEST_F(Lookups, EmptyDictionaryFindsNothing)
{
    int position = 0;
    EXPECT_FALSE(Dict.FindHeadword(QStringLiteral("中"), soSimplified, position));
    // A miss is reported differently by each search: here the position is where the headword would
    // be inserted, while the reading search sets -1, FindEntryByForms returns -2 and the rank
    // look-up 0.
    EXPECT_EQ(position, 1);
    EXPECT_FALSE(Dict.FindHeadwordWithReading(QStringLiteral("中"), QString(), true, true, position));
    EXPECT_EQ(position, -1);
    EXPECT_EQ(Dict.FindEntryByForms(QStringLiteral("中"), {}, {}, true, true, {}, false), -2);
    EXPECT_EQ(Dict.LowestRankOfHeadword(QStringLiteral("中 x"), false), 0);
}

TEST_F(Lookups, PositionsOfMissingHeadwords)
{
    Add({u"中", u"中", "zhong1", "", 1});
    Add({u"丁", u"丁", "ding1", "", 2});
    int position = 0;
    EXPECT_FALSE(Dict.FindHeadword(QStringLiteral("龍"), soSimplified, position));
    // The order is 丁 (U+4E01), 中 (U+4E2D). 龍 belongs behind both, at 3, and 一 (U+4E00) before
    // both, at 1. 中国 also gets 3, since a longer text follows its own prefix.
    EXPECT_EQ(position, 3);
    EXPECT_FALSE(Dict.FindHeadword(QStringLiteral("一"), soSimplified, position));
    EXPECT_EQ(position, 1);
    EXPECT_FALSE(Dict.FindHeadword(QStringLiteral("中国"), soSimplified, position));
    EXPECT_EQ(position, 3);
    EXPECT_TRUE(Dict.FindHeadword(QStringLiteral("丁"), soSimplified, position));
    EXPECT_EQ(position, 1);
}

TEST_F(Lookups, FirstEqualHeadwordHasTheLowestRank)
{
    Add({u"好", u"好", "hao3", "", 5});
    Add({u"一", u"一", "yi1", "", 1});
    Add({u"好", u"好", "hao4", "", 3});
    Add({u"好", u"好", "Hao3", "", 4});
    Add({u"子", u"子", "zi3", "", 2});
    int position = 0;
    ASSERT_TRUE(Dict.FindHeadword(QStringLiteral("好"), soSimplified, position));
    EXPECT_EQ(Dict.EntryAtSortPosition(position, soSimplified), 3);
    TChinWordIDArray positions;
    EXPECT_EQ(Dict.FindHeadwordPositions(QStringLiteral("好"), soSimplified, positions), 3);
    // 一 sorts before 好 and 子 after it, so the three equal headwords take positions 2, 3 and 4 of
    // five.
    EXPECT_EQ(positions, L({position, position + 1, position + 2}));
    EXPECT_EQ(Dict.FindHeadwordPositions(QStringLiteral("龍"), soSimplified, positions), 0);
    EXPECT_TRUE(positions.isEmpty());

    // Letter case counts in the reading: entry 4 (Hao3) has the better rank and stands earlier,
    // yet entry 1 (hao3) is the match. A reading without its tone matches none of them.
    ASSERT_TRUE(Dict.FindHeadwordWithReading(QStringLiteral("好"), QStringLiteral("hao3"), true, true, position));
    EXPECT_EQ(Dict.EntryAtSortPosition(position, soSimplified), 1);
    EXPECT_FALSE(Dict.FindHeadwordWithReading(QStringLiteral("好"), QStringLiteral("hao"), true, true, position));
    EXPECT_EQ(position, -1);

    // Ranks were renumbered when the rank order was built: 一 1, 子 2, then
    // the three 好 3, 4, 5.
    EXPECT_EQ(Dict.LowestRankOfHeadword(QStringLiteral("好\thao3"), false), 3);
    // The headword is what stands before the blank. With no blank, or with nothing in front of it,
    // the result is 0 even though 好 exists.
    EXPECT_EQ(Dict.LowestRankOfHeadword(QStringLiteral("好"), false), 0);
    EXPECT_EQ(Dict.LowestRankOfHeadword(QStringLiteral(" 好"), false), 0);
    EXPECT_EQ(Dict.LowestRankOfHeadword(QStringLiteral("龍 x"), true), 0);
}

// Entries deleted after the order was built stay in it as holes; every
// remaining headword is still found at its own position.
TEST_F(Lookups, DeletedEntriesNeverMisdirectTheSearch)
{
    // Listed in ascending code-unit order, so entry i + 1 also stands at position i + 1.
    const char16_t* words[] = {u"丁", u"七", u"万", u"三", u"上", u"下", u"不", u"与", u"丑", u"专"};
    for (int i = 0; i < 10; ++i)
        Add({words[i], words[i], "x1", "", i + 1});
    // Must come before the deletions, or the order would not contain the holes this test is about.
    Dict.EnsureSortIndex(soSimplified);
    // Covers both ends and a run of three in the middle, where a halving search is likely to land.
    for (int deleted : {1, 4, 5, 6, 10})
        Dict.DeleteEntry(deleted);
    for (int i = 0; i < 10; ++i) {
        const QString word = QString::fromUtf16(words[i]);
        const bool live = !QList<int>({1, 4, 5, 6, 10}).contains(i + 1);
        int position = 0;
        EXPECT_EQ(Dict.FindHeadword(word, soSimplified, position), live) << i;
        if (live)
            EXPECT_EQ(Dict.EntryAtSortPosition(position, soSimplified), i + 1) << i;
    }
    int position = 0;
    EXPECT_FALSE(Dict.FindHeadword(QStringLiteral("龍"), soSimplified, position));
    // Holes still count as positions, so the place behind the last one is 11, not 6.
    EXPECT_EQ(position, 11);
}

// An entry replaced under a new headword keeps its number but not its place
// in the built orders; the searches must still find every headword.
TEST_F(Lookups, AReplacedHeadwordNeverMisdirectsTheSearch)
{
    Add({u"丁", u"丁", "ding1", "", 1});
    Add({u"七", u"七", "qi1", "", 2});
    Add({u"万", u"萬", "wan4", "", 3});
    Dict.EnsureSortIndex(soSimplified);
    Dict.EnsureSortIndex(soTraditional);
    // 龍 now stands in the old place of 七, between 丁 and 万, so the order is no longer ascending. A
    // plain binary search for 万 would probe 龍 in the middle, turn left and miss it.
    ASSERT_EQ(Dict.StoreWord(2, WordData(u"龍"_qs, u"龍"_qs, u"long2"_qs, {}), 0, false, 3, {}), 2);
    for (const auto& [word, entry] : {std::pair{u"丁"_qs, 1}, {u"龍"_qs, 2}, {u"万"_qs, 3}}) {
        SCOPED_TRACE(entry);
        int position = 0;
        ASSERT_TRUE(Dict.FindHeadword(word, soSimplified, position));
        EXPECT_EQ(Dict.EntryAtSortPosition(position, soSimplified), entry);
    }
    // The entry stored last is the replaced one, not the one with the highest number.
    EXPECT_EQ(Dict.FindLastStoredWord(), 2);
    int position = 0;
    EXPECT_FALSE(Dict.FindHeadword(u"七"_qs, soTraditional, position));
    EXPECT_TRUE(Dict.FindHeadword(u"萬"_qs, soTraditional, position));
}

TEST_F(Lookups, DeletedDuplicateIsPassedOver)
{
    Add({u"好", u"好", "hao3", "", 1});
    Add({u"好", u"好", "hao4", "", 2});
    Add({u"好", u"好", "hao1", "", 3});
    Dict.EnsureSortIndex(soSimplified);
    Dict.DeleteEntry(1);
    Dict.DeleteEntry(2);
    TChinWordIDArray positions;
    // The two better-ranked duplicates are holes in front of entry 3, so the search may not stop
    // at the first place of the run.
    ASSERT_EQ(Dict.FindHeadwordPositions(QStringLiteral("好"), soSimplified, positions), 1);
    EXPECT_EQ(Dict.EntryAtSortPosition(positions[0], soSimplified), 3);
    Dict.DeleteEntry(3);
    int position = 0;
    EXPECT_FALSE(Dict.FindHeadword(QStringLiteral("好"), soSimplified, position));
}

TEST_F(Lookups, EntryByForms)
{
    // The last number given to Def selects the part of speech: 1 answers to "v" and 2 to "n" in
    // the checks below.
    const int verb = Add({u"干", u"幹", "gan4", "gon3", 1}, {Def("to do", 1, 1)});
    const int plain = Add({u"干", u"乾", "gan1", "gon1", 2}, {Def("dry", 1, 2)});
    const int name = Add({u"干", u"干", "Gan1", "Gon1", 3}, {Def("surname Gan", 1, 2)});
    const auto find = [&](const char16_t* other, const char* reading, const char* pos, bool capital) {
        return Dict.FindEntryByForms(QStringLiteral("干"), QString::fromUtf16(other), QString::fromLatin1(reading),
                                     true, true, QString::fromLatin1(pos), capital);
    };
    // With no conditions the best-ranked entry wins.
    EXPECT_EQ(find(u"", "", "", false), verb);
    EXPECT_EQ(find(u"乾", "", "", false), plain);
    EXPECT_EQ(find(u"", "gan1", "", false), plain);
    EXPECT_EQ(find(u"", "", "n", false), plain);
    // Part of speech and capital are preferences that choose among the entries left over. Both 乾
    // and 干 are nouns, and asking for a capital moves the choice from gan1 to Gan1.
    EXPECT_EQ(find(u"", "", "n", true), name);
    EXPECT_EQ(find(u"", "", "adj", false), verb);   // none has it: the first that passes
    // The other form is a strict condition, so 乾 is returned although it is neither a verb nor
    // capitalized. The reading is strict too: gan3 fits no entry and gives -2 below.
    EXPECT_EQ(find(u"乾", "", "v", true), plain);
    EXPECT_EQ(find(u"龍", "", "", false), -2);
    EXPECT_EQ(find(u"", "gan3", "", false), -2);
    // With both flags false the headword is the traditional form, the other form the simplified
    // one, and the reading Cantonese.
    EXPECT_EQ(Dict.FindEntryByForms(QStringLiteral("幹"), QStringLiteral("干"), QStringLiteral("gon3"), false, false,
                                    QString(), false),
              verb);
    EXPECT_EQ(Dict.FindEntryByForms(QStringLiteral("龍"), {}, {}, true, true, {}, false), -2);
}

TEST_F(Lookups, PartOfSpeechCapitalsAndSuffixMarks)
{
    const int verb = Add({u"吃", u"吃", "chi1", "", 1}, {Def("to eat", 1, 1)});
    const int marked = Add({u"走", u"走", "zou3", "", 2});
    Dict.SetSegType(marked, segCanSuffix);
    Add({u"京", u"京", "Jing1", "", 3});
    EXPECT_TRUE(Dict.HasPartOfSpeech(verb, QStringLiteral("v")));
    EXPECT_FALSE(Dict.HasPartOfSpeech(verb, QStringLiteral("n")));
    EXPECT_FALSE(Dict.HasPartOfSpeech(verb, QStringLiteral("-")));
    EXPECT_FALSE(Dict.HasPartOfSpeech(verb, QString()));
    EXPECT_FALSE(Dict.HasPartOfSpeech(verb, QStringLiteral("adv")));
    EXPECT_EQ(Dict.PartsOfSpeech.size(), 3);   // looking up never adds a label

    // The capital is that of the reading, Jing1.
    EXPECT_TRUE(Dict.IsCapitalizedWord(QStringLiteral("京"), 1));
    EXPECT_FALSE(Dict.IsCapitalizedWord(QStringLiteral("吃"), 1));
    EXPECT_TRUE(Dict.HasVerbalSuffixMark(QStringLiteral("走"), 2));
    EXPECT_FALSE(Dict.HasVerbalSuffixMark(QStringLiteral("吃"), 1));
    // Either a verb definition or the suffix mark is enough: 吃 has only the first, 走 only the
    // second, and 京 neither.
    EXPECT_TRUE(Dict.CanHaveVerbalSuffix(QStringLiteral("吃"), 1));
    EXPECT_TRUE(Dict.CanHaveVerbalSuffix(QStringLiteral("走"), 1));
    EXPECT_FALSE(Dict.CanHaveVerbalSuffix(QStringLiteral("京"), 1));
    EXPECT_FALSE(Dict.CanHaveVerbalSuffix(QStringLiteral("龍"), 1));
    EXPECT_EQ(SortOrderForCharSet(2), soTraditional);
    EXPECT_EQ(SortOrderForCharSet(4), soSimplified);
}

} // namespace
