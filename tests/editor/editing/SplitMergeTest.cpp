// Merging the selected words and splitting the selected word: runs of
// merges that stop at the first failure, merge as suffix, every split mode
// and the automatic rule's order over a tiny dictionary.
#include <functional>
#include <gtest/gtest.h>

#include "editor/editing/AutoSplit.h"
#include "tests/editor/editing/EditingFixture.h"

namespace {

TEST_F(WordCommandsTest, MergeRunsStopAtTheFirstFailureAndLockTheResult)
{
    struct TCase {
        int First, Last;
        const char16_t* Words;
    } const cases[] = {
        {0, 0, u"[一二]。 [三] [四]"},     // one word: with the next
        {0, 1, u"[一二]。 [三] [四]"},
        {0, 3, u"[一二]。 [三] [四]"},     // the trailing 。 stops the run
        {2, 3, u"[一] [二]。 [三四]"},
        {1, 3, u"[一] [二]。 [三] [四]"},  // the first merge fails: nothing merged
    };
    for (const TCase& c : cases) {
        Doc().Words.Clear();
        AddWords({u"一"_s});
        Add(QString(), u"二"_s, u"。"_s);
        AddWords({u"三"_s, u"四"_s});
        Select(c.First, c.Last, 0);
        EXPECT_EQ(Commands().MergeSelection(), coChanged);
        EXPECT_EQ(Render(), QString::fromUtf16(c.Words)) << c.First << "-" << c.Last;
        EXPECT_EQ(Selection(), u"%1-%1/0"_s.arg(c.First));
        EXPECT_TRUE(Doc().Words.GetItem(c.First)->Data.Locked);
    }
    Doc().Words.Clear();
    AddWords({u"一"_s, u"二"_s, u"三"_s});
    Select(0, 2, 0);
    Commands().MergeSelection();
    EXPECT_EQ(Render(), u"[一二三]"_s);
    Select(9, 9, 0);
    EXPECT_EQ(Commands().MergeSelection(), coNothing);
}

TEST_F(WordCommandsTest, MergeAsSuffixKeepsTheSelectionAndTheLock)
{
    FillDictionary({{u"看"_s, u"看"_s, u"kan4"_s, u""_s, {Def(u"look"_s)}},
                    {u"了"_s, u"了"_s, u"le5"_s, u""_s, {SuffixDef(u"completed action"_s)}}});
    AddSuffixLabel();
    AddWords({u"看"_s, u"了"_s});
    Select(0, 1, 0);
    EXPECT_EQ(Commands().MergeAsSuffix(), coChanged);
    EXPECT_EQ(Render(), u"[看了]"_s);
    EXPECT_EQ(W(0)->GetSuffixLength(), 1);
    EXPECT_FALSE(W(0)->Data.Locked);
    // Nothing merges: after trailing text, past the last word, or with
    // three words selected.
    Add(QString(), u"去"_s, u"，"_s);
    AddWords({u"吧"_s, u"呢"_s});
    Select(1, 1, 0);
    EXPECT_EQ(Commands().MergeAsSuffix(), coUnchanged);
    Select(3, 3, 0);
    EXPECT_EQ(Commands().MergeAsSuffix(), coUnchanged);
    Select(1, 3, 0);
    EXPECT_EQ(Commands().MergeAsSuffix(), coNothing);
    EXPECT_EQ(Render(), u"[看了] [去]， [吧] [呢]"_s);
    // The commands' enabling: the document's merge test over the selection.
    Select(1, 2, 0);
    EXPECT_FALSE(Commands().CanMerge());
    Select(2, 3, 0);
    EXPECT_TRUE(Commands().CanMerge());
    Select(9, 9, 0);
    EXPECT_FALSE(Commands().CanMerge());
}

TEST_F(WordCommandsTest, EverySplitModeOfTheSelectedWord)
{
    struct TCase {
        const char16_t* Main;
        int Mode;
        TCommandOutcome Outcome;
        const char16_t* Words;
        const char16_t* Locks;
    } const cases[] = {
        {u"一二三四", 1, coChanged, u"《[一] [二三四]》", u"11"},
        {u"一二三四", 2, coChanged, u"《[一二] [三四]》", u"11"},
        {u"一二三四", 3, coChanged, u"《[一二三] [四]》", u"11"},
        {u"一二三四", smBeforeLast, coChanged, u"《[一二三] [四]》", u"11"},
        {u"一二三四", smSingleChars, coChanged, u"《[一] [二] [三] [四]》", u"1111"},
        // Beyond the word: unsplit, and the lock is gone.
        {u"一二三四", 4, coNothing, u"《[一二三四]》", u"0"},
        {u"一二三四", 9, coNothing, u"《[一二三四]》", u"0"},
        // Two characters split after the first whatever the mode.
        {u"一二", smSingleChars, coChanged, u"《[一] [二]》", u"11"},
        {u"一二", smAutomatic, coChanged, u"《[一] [二]》", u"11"},
        {u"一二", smBeforeLast, coChanged, u"《[一] [二]》", u"11"},
        {u"一二", 7, coChanged, u"《[一] [二]》", u"11"},
        // One character cannot be split.
        {u"一", 1, coNothing, u"《[一]》", u"1"},
    };
    for (const TCase& c : cases) {
        Doc().Words.Clear();
        Add(u"《"_s, QString::fromUtf16(c.Main), u"》"_s)->SetLocked(true);
        Select(0, 0, 0);
        EXPECT_EQ(Commands().SplitSelectedWord(c.Mode), c.Outcome) << c.Mode;
        EXPECT_EQ(Render(), QString::fromUtf16(c.Words)) << c.Mode;
        EXPECT_EQ(Flags(&TBWWordData::Locked), QString::fromUtf16(c.Locks)) << c.Mode;
    }
    // Only a single selected word splits.
    Doc().Words.Clear();
    AddWords({u"一二"_s, u"三四"_s});
    Select(0, 1, 0);
    EXPECT_EQ(Commands().SplitSelectedWord(1), coNothing);
    EXPECT_EQ(Render(), u"[一二] [三四]"_s);
}

TEST_F(WordCommandsTest, TheAutomaticSplitTakesTheFirstRuleThatApplies)
{
    FillDictionary({{u"甲"_s, u"甲"_s, u"jia3"_s, u""_s, {}},
                    {u"乙丙"_s, u"乙丙"_s, u"yi3 bing3"_s, u""_s, {}},
                    {u"子"_s, u"子"_s, u"zi3"_s, u""_s, {}},
                    {u"一"_s, u"一"_s, u"yi1"_s, u""_s, {}},
                    {u"二三四"_s, u"二三四"_s, u"er4 san1 si4"_s, u""_s, {}},
                    {u"一二三"_s, u"一二三"_s, u"yi1 er4 san1"_s, u""_s, {}},
                    {u"东"_s, u"东"_s, u"dong1"_s, u""_s, {}},
                    {u"东南"_s, u"东南"_s, u"dong1 nan2"_s, u""_s, {}},
                    {u"中"_s, u"中"_s, u"zhong1"_s, u""_s, {}},
                    {u"国人"_s, u"国人"_s, u"guo2 ren2"_s, u""_s, {}},
                    {u"看"_s, u"看"_s, u"kan4"_s, u""_s, {}},
                    {u"完了"_s, u"完了"_s, u"wan2 le5"_s, u""_s, {}}});
    struct TCase {
        const char16_t* Main;
        std::function<void(TBWWord&)> Prepare;
        const char16_t* Words;
    } const cases[] = {
        // The verbal suffix before the reading's break and the dictionary.
        {u"看完了", [](TBWWord& w) { w.SetSuffixLength(1); w.SetMandarinReading(u"kan4-wan2 le5"_s); },
         u"[看完] [了]"},
        // The reading's break before the dictionary.
        {u"中国人", [](TBWWord& w) { w.SetMandarinReading(u"zhong1 guo2-ren2"_s); }, u"[中国] [人]"},
        // A break past the main text: the dictionary decides.
        {u"天地人",
         [](TBWWord& w) {
             w.SetMandarinReading(u"tian1 di4 ren2-a"_s);
             w.SetTrailingText(u"。"_s);
         },
         u"[天地] [人]。"},
        // Two headwords, the shortest first piece first, before the
        // longest headword at the start.
        {u"甲乙丙", nullptr, u"[甲] [乙丙]"},
        {u"一二三四", nullptr, u"[一] [二三四]"},
        {u"子丑寅", nullptr, u"[子] [丑寅]"},
        {u"东南西北", nullptr, u"[东南] [西北]"},
        // Nothing known: before the last character.
        {u"天地人", nullptr, u"[天地] [人]"},
    };
    for (const TCase& c : cases) {
        Doc().Words.Clear();
        TBWWord* word = AddWord(QString::fromUtf16(c.Main));
        if (c.Prepare)
            c.Prepare(*word);
        Select(0, 0, 0);
        EXPECT_EQ(Commands().SplitSelectedWord(smAutomatic), coChanged);
        EXPECT_EQ(Render(), QString::fromUtf16(c.Words)) << QString::fromUtf16(c.Main).toStdString();
        EXPECT_EQ(Flags(&TBWWordData::Locked), u"11"_s);
    }
}

TEST(AutoSplitTest, CountSyllablesBeforeBreak)
{
    const struct {
        const char16_t* Reading;
        int Count;
    } cases[] = {
        {u"zhong1 guo2-ren2", 2}, {u"a\x1F" u"b_c", 2}, {u"-ren2", 1}, {u"ni3 hao3", 0}, {u"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountSyllablesBeforeBreak(QString::fromUtf16(c.Reading)), c.Count);
}

}  // namespace
