// The index lists: their rows, stale lists and page changes, manual
// selection after a search, scrolling.
#include <QTest>

#include "tests/shell/lookup/LookupFixture.h"

namespace {

enum { pgRom = 0, pgChar = 1, pgDef = 2 };

QStringList RowTexts(QListView* list)
{
    QStringList texts;
    auto& model = *static_cast<TIndexListModel*>(list->model());
    for (int row = 0; row < model.Count(); ++row)
        texts << model.RowText(row);
    return texts;
}

}  // namespace

TEST_F(LookupTest, EachListHoldsEveryKeyOnceInDictionaryOrder)
{
    TMainForm& form = StartLookup();
    // Start-up built the active headword list only.
    EXPECT_TRUE(form.sgCharList->isEnabled());
    EXPECT_FALSE(form.sgRomList->isEnabled());
    EXPECT_EQ(RowTexts(form.sgCharList),
              (QStringList{u"中"_qs, u"中国"_qs, u"乱"_qs, u"你"_qs, u"你好"_qs, u"号"_qs, u"巴黎"_qs, u"帕"_qs,
                           u"拟好"_qs, u"旅"_qs, u"泥"_qs, u"统一"_qs, u"绿"_qs, u"路"_qs}));
    form.pgcWordLists->setCurrentIndex(pgRom);
    EXPECT_TRUE(form.sgRomList->isEnabled());
    EXPECT_EQ(RowTexts(form.sgRomList), (QStringList{u"Bālí"_qs, u"hào"_qs, u"lù"_qs, u"lǚ"_qs, u"lǜ"_qs,
                                                     u"luàn"_qs, u"ní"_qs, u"nǐ"_qs, u"nǐhǎo"_qs, u"nǐhào"_qs,
                                                     u"pà"_qs, u"tǒngyī"_qs, u"zhōng"_qs, u"Zhōngguó"_qs}));
    form.pgcWordLists->setCurrentIndex(pgDef);
    // Keys without their function words; a capitalised key after the same
    // key in lower case.
    EXPECT_EQ(RowTexts(form.sgDefList),
              (QStringList{"chaos", "China", "drafted", "green", "hello", "middle", "Middle Kingdom", "mud", "number",
                           "paris", "Paris", "road", "travel", "unify", "you"}));
    // Rows store their start positions; the last row runs to the end.
    TIndexListModel& model = Model(form.sgDefList);
    const int china = int(RowTexts(form.sgDefList).indexOf(QStringLiteral("China")));
    EXPECT_EQ(model.EndID(china) - model.StartID(china), 1);
    EXPECT_EQ(model.EndID(model.Count() - 1), model.Total());
}

TEST_F(LookupTest, AManualSelectionFirstClearsTheSearchSelection)
{
    TMainForm& form = StartLookup();
    form.show();
    form.pgcWordLists->setCurrentIndex(pgRom);
    form.edtSearchText->setText(QStringLiteral("nihao"));
    ASSERT_EQ(SelectedTexts(form.sgRomList).size(), 2);
    ASSERT_TRUE(form.IndexSelectionBySearch);
    // A Ctrl+click adds to a manual selection, but first drops the search's.
    const QRect first = form.sgRomList->visualRect(form.sgRomList->model()->index(0, 0));
    QTest::mouseClick(form.sgRomList->viewport(), Qt::LeftButton, Qt::ControlModifier, first.center());
    EXPECT_FALSE(form.IndexSelectionBySearch);
    EXPECT_EQ(SelectedTexts(form.sgRomList).size(), 1);
    EXPECT_EQ(ResultHeadwords(form), QStringList{u"巴黎"_qs});
    const QRect second = form.sgRomList->visualRect(form.sgRomList->model()->index(1, 0));
    QTest::mouseClick(form.sgRomList->viewport(), Qt::LeftButton, Qt::ControlModifier, second.center());
    EXPECT_EQ(SelectedTexts(form.sgRomList).size(), 2);
    EXPECT_EQ(form.ResultCount(), 2);
}

TEST_F(LookupTest, UnknownReadingsCannotBeSelectedAndTheLastIsHidden)
{
    TMainForm& form = StartLookup();
    form.pgcWordLists->setCurrentIndex(pgRom);
    SetMadeUpRows(form.sgRomList, 4, [](int item) { return QStringList{"a", "-", "", "?"}[item - 1]; });
    TIndexListModel& model = Model(form.sgRomList);
    EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsSelectable);
    for (int row : {1, 2, 3})
        EXPECT_FALSE(model.flags(model.index(row, 0)) & Qt::ItemIsSelectable) << row;
    // The list built from the dictionary hides a trailing "?" row.
    form.BuildRomIndexList();
    EXPECT_FALSE(form.sgRomList->isRowHidden(Model(form.sgRomList).Count() - 1));
}

TEST_F(LookupTest, PageChangesSearchTheNewListUnlessIgnored)
{
    TMainForm& form = StartLookup();
    form.edtSearchText->setText(QStringLiteral("china"));   // Latin letters: the romanization page
    ASSERT_EQ(form.pgcWordLists->currentIndex(), pgRom);
    Action(form, "actSearchByDef")->trigger();
    EXPECT_EQ(form.pgcWordLists->currentIndex(), pgDef);
    EXPECT_EQ(SelectedTexts(form.sgDefList), QStringList{QStringLiteral("China")});
    form.UpdateActions();
    EXPECT_TRUE(Action(form, "actSearchByDef")->isChecked());
    EXPECT_FALSE(Action(form, "actSearchByRom")->isChecked());
    // Ctrl+Tab goes round the pages.
    Action(form, "actSearchNextTab")->trigger();
    EXPECT_EQ(form.pgcWordLists->currentIndex(), pgRom);
    // The view switch's page change only clears the flag.
    form.IgnoreNextTabChange = true;
    form.IndexSelectionBySearch = true;
    form.pgcWordLists->setCurrentIndex(pgDef);
    EXPECT_FALSE(form.IgnoreNextTabChange);
    EXPECT_TRUE(form.IndexSelectionBySearch);
    EXPECT_TRUE(SelectedTexts(form.sgDefList).isEmpty());
    // Show Word Lists hides and shows the lists.
    Action(form, "actSearchShowLists")->trigger();
    form.UpdateActions();
    EXPECT_FALSE(Action(form, "actSearchShowLists")->isChecked());
    Action(form, "actSearchShowLists")->trigger();
    form.UpdateActions();
    EXPECT_TRUE(Action(form, "actSearchShowLists")->isChecked());
}

TEST_F(LookupTest, ASearchScrollsItsFirstRowToTheTop)
{
    TMainForm& form = StartLookup();
    form.resize(700, 260);
    form.show();
    SetMadeUpRows(form.sgCharList, 200,
                  [](int item) { return QStringLiteral("中%1").arg(item, 3, 10, QLatin1Char('0')); });
    form.ScrollIndexRangeIntoView(120, 125, form.sgCharList);
    EXPECT_EQ(form.sgCharList->indexAt(QPoint(1, 1)).row(), 120);
    form.ScrollIndexRangeIntoView(10, 10, form.sgCharList);
    EXPECT_EQ(form.sgCharList->indexAt(QPoint(1, 1)).row(), 10);
    // The last rows: as far as the list scrolls.
    form.ScrollIndexRangeIntoView(199, 199, form.sgCharList);
    EXPECT_TRUE(form.sgCharList->viewport()->rect().intersects(
        form.sgCharList->visualRect(form.sgCharList->model()->index(199, 0))));
}

TEST_F(LookupTest, AnEmptyDictionaryGivesEmptyLists)
{
    for (const QString& file : QDir(m_user).entryList({QStringLiteral("*.bw1")}))
        QFile::remove(m_user + file);
    TMainForm& form = StartLookup();
    for (int page : {pgRom, pgChar, pgDef}) {
        form.pgcWordLists->setCurrentIndex(page);
        form.edtSearchText->setText(page == pgChar ? u"中"_qs : QStringLiteral("zhong"));
        EXPECT_EQ(form.ResultCount(), 0);
    }
    form.edtSearchText->setText(QStringLiteral("zh*"));
    form.edtSearchTextButtonClick(form.btnSearch);
    EXPECT_EQ(form.ResultCount(), 0);
}
