// Moving the selected row in the rank order: it takes the rank of the row
// above or below, or of the first or last row shown (not rank 1 or the
// last rank of the dictionary); rows found through a definition move
// their definitions.
#include "tests/shell/dictcommands/DictCommandsFixture.h"

namespace {

// Ranks 1..8 in this order; the rows shown have ranks 2, 4 and 6.
const QStringList RankOrder{u"统一"_qs, u"中心"_qs, u"不"_qs, u"中国"_qs, u"好"_qs, u"中"_qs, u"你好"_qs, u"小于"_qs};
// A hidden word lies between each two rows shown, so moving by a single rank would not change the
// order of the rows, and such a mistake would show up.
const QStringList Shown{u"中心"_qs, u"中国"_qs, u"中"_qs};

}  // namespace

TEST_F(DictCommandsTest, RankMovesTakeTheRankOfTheNeighbourOrOfTheFirstOrLastRowShown)
{
    TMainForm& form = StartResults();
    // Puts the words back at ranks 1 to 8 before each case. Going upwards matters: placing a word
    // only shifts those at or behind its new rank, so the ones already placed stay put.
    const auto setRankOrder = [] {
        for (int i = 0; i < RankOrder.size(); ++i)
            GetDictionary()->SetRank(EntryOf(RankOrder[i]), i + 1);
    };
    const auto ranks = [] {
        QList<int> ranks;
        for (const QString& word : RankOrder)
            ranks << GetDictionary()->GetRank(EntryOf(word));
        return ranks;
    };
    // The moved word takes the target's rank and those in between shift by one. For "up", 中国 goes
    // from 4 to 2, so 中心 goes from 2 to 3 and the hidden 不 from 3 to 4. For "bottom", 中心 goes from
    // 2 to 6 and the words at 3 to 6 each move up by one, while 你好 and 小于 keep 7 and 8.
    const struct {
        const char* Name;
        // A pointer to the member, so that the table can name the action without a form; it is
        // applied to the form in the loop.
        QAction* TMainForm::*Action;
        QString Selected;
        QStringList Rows;
        QList<int> Ranks;   // in RankOrder's order
    } cases[] = {
        {"up", &TMainForm::actDictRankUp, u"中国"_qs, {u"中国"_qs, u"中心"_qs, u"中"_qs}, {1, 3, 4, 2, 5, 6, 7, 8}},
        {"top", &TMainForm::actDictRankTop, u"中"_qs, {u"中"_qs, u"中心"_qs, u"中国"_qs}, {1, 3, 4, 5, 6, 2, 7, 8}},
        {"down", &TMainForm::actDictRankDown, u"中心"_qs, {u"中国"_qs, u"中心"_qs, u"中"_qs}, {1, 4, 2, 3, 5, 6, 7, 8}},
        {"bottom", &TMainForm::actDictRankBottom, u"中心"_qs, {u"中国"_qs, u"中"_qs, u"中心"_qs},
         {1, 6, 2, 3, 4, 5, 7, 8}},
    };
    for (const auto& c : cases) {
        setRankOrder();
        ShowWords(form, Shown, c.Selected);
        // Stops at once if the starting order is wrong, since the ranks expected below depend on
        // it.
        ASSERT_EQ(RowWords(form), Shown);
        form.UpdateActions();
        (form.*c.Action)->trigger();
        EXPECT_EQ(RowWords(form), c.Rows) << c.Name;
        EXPECT_EQ(SelectedWord(form), c.Selected) << c.Name;
        EXPECT_EQ(ranks(), c.Ranks) << c.Name;
    }
}

TEST_F(DictCommandsTest, MovesUpNeedARowAboveAndMovesDownARowBelow)
{
    TMainForm& form = StartResults();
    ShowWords(form, Shown, QString());
    // Row -1 means no selection and has to come first, because a later round selects a row and
    // nothing clears it again.
    const struct {
        int Row;
        bool Up;
        bool Down;
    } cases[] = {{-1, false, false}, {0, false, true}, {1, true, true}, {2, true, false}};
    for (const auto& c : cases) {
        if (c.Row >= 0)
            form.SelectResultRow(c.Row);
        form.UpdateActions();
        EXPECT_EQ(form.actDictRankUp->isEnabled(), c.Up) << c.Row;
        EXPECT_EQ(form.actDictRankTop->isEnabled(), c.Up) << c.Row;
        EXPECT_EQ(form.actDictRankDown->isEnabled(), c.Down) << c.Row;
        EXPECT_EQ(form.actDictRankBottom->isEnabled(), c.Down) << c.Row;
    }
}

TEST_F(DictCommandsTest, RowsFoundThroughDefinitionsMoveTheirDefinitions)
{
    TMainForm& form = StartResults();
    TDictionary* dictionary = GetDictionary();
    // Goes through the definition numbers from 1 and returns the first that belongs to the word,
    // or 0 if there is none.
    const auto firstDefinition = [dictionary](const QString& word) {
        for (int d = 1; d <= dictionary->GetDefinitionCount(0); ++d)
            if (dictionary->GetDefinitionEntry(d) == EntryOf(word))
                return d;
        return 0;
    };
    QList<int> entries;
    QList<int> definitions;
    for (const QString& word : {u"你好"_qs, u"中心"_qs, u"统一"_qs}) {
        // The two lists run in parallel: the definition at an index belongs to the entry at the
        // same index.
        entries << EntryOf(word);
        definitions << firstDefinition(word);
    }
    const auto entryRanks = [&] {
        QList<int> ranks;
        for (const int entry : entries)
            ranks << dictionary->GetRank(entry);
        return ranks;
    };
    const QList<int> entryRanksBefore = entryRanks();
    form.pgcWordLists->setCurrentIndex(2);
    form.FillResults(entries, definitions, false);
    form.ResultRows->SortBySortValue();
    // Read back from the rows, because sorting may have put them in another order than the lists
    // passed in.
    QList<int> rowDefinitions;
    QList<int> rowRanks;
    for (int row = 0; row < 3; ++row) {
        rowDefinitions << form.ResultRows->Row(row)->DefId;
        rowRanks << dictionary->GetDefinitionRank(rowDefinitions.last());
    }
    // The rows must be in order of definition rank, or the rank of row 0 would not be the one that
    // a move to the top takes.
    ASSERT_TRUE(rowRanks[0] < rowRanks[1] && rowRanks[1] < rowRanks[2]);
    form.SelectResultRow(2);
    form.actDictRankTop->trigger();
    EXPECT_EQ(dictionary->GetDefinitionRank(rowDefinitions[2]), rowRanks[0]);
    EXPECT_EQ(form.ResultRows->Row(0)->DefId, rowDefinitions[2]);
    EXPECT_EQ(form.SelectedResultRow(), 0);
    // Moving a definition must leave the ranks of the entries themselves alone.
    EXPECT_EQ(entryRanks(), entryRanksBefore);
}
