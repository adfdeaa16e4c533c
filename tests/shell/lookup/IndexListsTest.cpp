// The index lists: their rows, stale lists and page changes, manual
// selection after a search, scrolling.
#include <QTest>

#include "shell/lookup/IdleIndexBuilds.h"
#include "shell/lookup/IndexPages.h"
#include "tests/shell/lookup/LookupFixture.h"

namespace {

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

// The reading and definition orders and their lists wait until the window
// is drawn; then they are built in the background, the page shown stays.
TEST_F(LookupTest, TheReadingAndDefinitionIndexesAreBuiltOnceTheWindowIsDrawn)
{
    TMainForm& form = StartLookup();
    TDictionary* dictionary = GetDictionary();
    const int language = GetOptions()->DefsMainLangID;
    EXPECT_TRUE(dictionary->SortIndexes[soSimplified].Built);
    EXPECT_FALSE(dictionary->SortIndexes[soPinyin].Built);
    EXPECT_FALSE(dictionary->DefSortIndexes[language][dsoSortKey].Built);
    EXPECT_TRUE(IdleIndexBuildsPending(form));
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !IdleIndexBuildsPending(form); }, 10000));
    EXPECT_TRUE(dictionary->SortIndexes[soPinyin].Built);
    EXPECT_TRUE(dictionary->DefSortIndexes[language][dsoSortKey].Built);
    EXPECT_EQ(form.pgcWordLists->currentIndex(), pgChar);
    // The lists built in the background are those a page builds on show.
    const QStringList readings = RowTexts(form.sgRomList);
    const QStringList keys = RowTexts(form.sgDefList);
    EXPECT_EQ(readings.size(), 14);
    EXPECT_EQ(keys.size(), 15);
    form.sgRomList->setEnabled(false);
    form.sgDefList->setEnabled(false);
    form.pgcWordLists->setCurrentIndex(pgRom);
    EXPECT_EQ(RowTexts(form.sgRomList), readings);
    form.pgcWordLists->setCurrentIndex(pgDef);
    EXPECT_EQ(RowTexts(form.sgDefList), keys);
}

// A look-up typed before the background builds ran builds what it needs
// and finds what it finds after them.
TEST_F(LookupTest, ALookUpFindsTheSameRowsBeforeAndAfterTheBackgroundBuilds)
{
    struct TCase {
        const char* Page;   // the search-by command first, or typed on the headword page
        QString Text;
    };
    const TCase cases[] = {{nullptr, QStringLiteral("nihao")}, {nullptr, QStringLiteral("lu")},
                           {"actSearchByDef", QStringLiteral("china")}, {"actSearchByDef", QStringLiteral("paris")},
                           {"actSearchByRom", QStringLiteral("zhong1")}, {nullptr, u"中"_qs}};
    const auto lookUp = [this](const TCase& c, bool drawnFirst) {
        m_form.reset();
        FreeSingleObjects();
        TMainForm& form = StartLookup();
        if (drawnFirst) {
            form.show();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !IdleIndexBuildsPending(form); }, 10000));
        }
        if (c.Page)
            Action(form, c.Page)->trigger();
        form.edtSearchText->setText(c.Text);
        QListView* lists[] = {form.sgRomList, form.sgCharList, form.sgDefList};
        return SelectedTexts(lists[form.pgcWordLists->currentIndex()]) + ResultHeadwords(form);
    };
    for (const TCase& c : cases) {
        const QStringList before = lookUp(c, false);
        EXPECT_FALSE(before.isEmpty()) << c.Text.toStdString();
        EXPECT_EQ(lookUp(c, true), before) << c.Text.toStdString();
    }
}

// A list built while its page was hidden scrolls to its first row of
// letters when its page first shows with the box empty, as one built on
// show does; later shows leave it where it is.
TEST_F(LookupTest, AListBuiltInTheBackgroundScrollsAtItsFirstShowOnly)
{
    // Definition keys of digits first, then of letters.
    WriteDictionary({
            {u"一"_qs, u"一"_qs, QStringLiteral("yi1"), QStringLiteral("jat1"), {Def(QStringLiteral("1 items"))}},
            {u"二"_qs, u"二"_qs, QStringLiteral("yi1"), QStringLiteral("jat1"), {Def(QStringLiteral("2 items"))}},
            {u"三"_qs, u"三"_qs, QStringLiteral("yi1"), QStringLiteral("jat1"), {Def(QStringLiteral("3 items"))}},
            {u"四"_qs, u"四"_qs, QStringLiteral("yi1"), QStringLiteral("jat1"), {Def(QStringLiteral("4 items"))}},
            {u"五"_qs, u"五"_qs, QStringLiteral("yi1"), QStringLiteral("jat1"), {Def(QStringLiteral("5 items"))}},
            {u"六"_qs, u"六"_qs, QStringLiteral("yi1"), QStringLiteral("jat1"), {Def(QStringLiteral("6 items"))}},
            {u"七"_qs, u"七"_qs, QStringLiteral("yi1"), QStringLiteral("jat1"), {Def(QStringLiteral("7 items"))}},
            {u"八"_qs, u"八"_qs, QStringLiteral("yi1"), QStringLiteral("jat1"), {Def(QStringLiteral("8 items"))}},
            {u"九"_qs, u"九"_qs, QStringLiteral("yi1"), QStringLiteral("jat1"), {Def(QStringLiteral("9 items"))}},
            {u"十"_qs, u"十"_qs, QStringLiteral("yi1"), QStringLiteral("jat1"), {Def(QStringLiteral("10 items"))}},
            {u"百"_qs, u"百"_qs, QStringLiteral("yi1"), QStringLiteral("jat1"), {Def(QStringLiteral("11 items"))}},
            {u"千"_qs, u"千"_qs, QStringLiteral("yi1"), QStringLiteral("jat1"), {Def(QStringLiteral("12 items"))}},
            {u"百"_qs, u"百"_qs, QStringLiteral("bai3"), QStringLiteral("baak3"), {Def(QStringLiteral("apple"))}},
            {u"千"_qs, u"千"_qs, QStringLiteral("bai3"), QStringLiteral("baak3"), {Def(QStringLiteral("berry"))}},
            {u"万"_qs, u"万"_qs, QStringLiteral("bai3"), QStringLiteral("baak3"), {Def(QStringLiteral("cherry"))}},
            {u"亿"_qs, u"亿"_qs, QStringLiteral("bai3"), QStringLiteral("baak3"), {Def(QStringLiteral("date"))}},
    });
    TMainForm& form = StartLookup();
    form.resize(700, 260);
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !IdleIndexBuildsPending(form); }, 10000));
    ASSERT_TRUE(form.sgDefList->isEnabled());
    const int firstLetters = int(RowTexts(form.sgDefList).indexOf(QStringLiteral("apple")));
    ASSERT_GT(firstLetters, 0);
    form.pgcWordLists->setCurrentIndex(pgDef);
    // As far down as the list goes towards it.
    EXPECT_GT(form.sgDefList->indexAt(QPoint(1, 1)).row(), 0);
    form.sgDefList->scrollToTop();
    form.pgcWordLists->setCurrentIndex(pgChar);
    form.pgcWordLists->setCurrentIndex(pgDef);
    EXPECT_EQ(form.sgDefList->indexAt(QPoint(1, 1)).row(), 0);
}
