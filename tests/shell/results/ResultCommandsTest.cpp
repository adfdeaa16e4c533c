// What the user does on the result rows: sorting by rank, moving the
// definition marks by keys, clicks and the menu, the final tone of 一 and
// 不, the hint, the copy commands and the popup's rules.
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

#include "foundation/text/DefLinkMarkup.h"
#include "shell/results/ResultRowDelegate.h"
#include "tests/shell/results/ResultsFixture.h"
#include "tests/support/DefLinkMarks.h"
#include "tests/support/RecordingTarget.h"

namespace {

// Word stands for a word processor that works here: a factory's targets
// do. The window decides which targets work as it starts.
void WordWorksHere()
{
    SetTargetAppFactory([](int kind) { return std::make_unique<TRecordingTarget>(kind); });
}

void DefinitionsAsLinks()
{
    GetOptions()->SetTargetApplication(1);
    GetOptions()->SetInsertDef1(true);
}

}  // namespace

TEST_F(ResultsTest, RowsAreSortedByRankWithTheFirstSelected)
{
    TMainForm& form = StartResults();
    TDictionary* dictionary = GetDictionary();
    dictionary->SetRank(EntryOf(u"中心"_qs), 1);
    dictionary->SetRank(EntryOf(u"中国"_qs), 2);
    dictionary->SetRank(EntryOf(u"中"_qs), 3);
    form.SearchCharsPattern(u"中*"_qs);
    QStringList words;
    for (int row = 0; row < form.ResultCount(); ++row)
        words << form.ResultRows->Row(row)->Chars;
    EXPECT_EQ(words, (QStringList{u"中心"_qs, u"中国"_qs, u"中"_qs}));
    EXPECT_EQ(form.SelectedResultRow(), 0);
    ASSERT_NE(form.SelectedResult(), nullptr);
    EXPECT_EQ(form.SelectedResult()->Id, EntryOf(u"中心"_qs));
}

TEST_F(ResultsTest, MarksMoveByKeysClicksAndTheMenu)
{
    WordWorksHere();
    TMainForm& form = StartResults();
    DefinitionsAsLinks();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.FillResults({EntryOf(u"中国"_qs), EntryOf(u"你好"_qs)}, {}, false);
    form.SelectResultRow(0);
    EXPECT_EQ(MarkedDefLinks(Html(form, 0)), QList<int>{1});

    // Keys: Right moves the mark, Shift+Left adds the one before.
    form.UpdateActions();
    form.edtSearchText->setFocus();
    QTest::keyClick(form.edtSearchText, Qt::Key_Right);
    EXPECT_EQ(MarkedDefLinks(Html(form, 0)), QList<int>{2});
    QTest::keyClick(form.edtSearchText, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(MarkedDefLinks(Html(form, 0)), (QList<int>{1, 2}));
    QTest::keyClick(form.edtSearchText, Qt::Key_Left);   // before the first: none
    EXPECT_EQ(MarkedDefLinks(Html(form, 0)), QList<int>{});
    QTest::keyClick(form.edtSearchText, Qt::Key_Right);
    EXPECT_EQ(MarkedDefLinks(Html(form, 0)), QList<int>{1});

    // A click on the second link: alone, or added to the others with Ctrl.
    const QRect cell = form.sgChinWords->visualRect(form.ResultRows->index(0, col_Main));
    QPoint second;
    for (int x = cell.left(); x < cell.right() && second.isNull(); ++x)
        if (form.ResultDelegate->LinkAt(Html(form, 0), cell, QPoint(x, cell.center().y())) == u"1"_qs)
            second = QPoint(x + 2, cell.center().y());
    ASSERT_FALSE(second.isNull()) << "the second link is not under any point of the row";
    QTest::mouseClick(form.sgChinWords->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    EXPECT_EQ(MarkedDefLinks(Html(form, 0)), QList<int>{2});
    form.SelectNextDefinition(false);   // past the last: no marks
    EXPECT_EQ(MarkedDefLinks(Html(form, 0)), QList<int>{});
    form.SelectPrevDefinition(false);
    QTest::mouseClick(form.sgChinWords->viewport(), Qt::LeftButton, Qt::ControlModifier, second);
    EXPECT_EQ(MarkedDefLinks(Html(form, 0)), QList<int>{});   // the second was marked: Ctrl unmarks it alone
    QTest::mouseClick(form.sgChinWords->viewport(), Qt::LeftButton, Qt::ControlModifier, second);
    EXPECT_EQ(MarkedDefLinks(Html(form, 0)), QList<int>{2});

    // The Definitions submenu lists the links with their marks.
    form.pmDictTablePopup();
    ASSERT_TRUE(form.pmiDefinitions->menuAction()->isVisible());
    const QList<QAction*> items = form.pmiDefinitions->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->objectName(), u"pmiDef1"_qs);
    EXPECT_EQ(items[0]->text(), u"China"_qs);
    EXPECT_FALSE(items[0]->isChecked());
    EXPECT_TRUE(items[1]->isChecked());
    items[0]->trigger();
    EXPECT_EQ(MarkedDefLinks(Html(form, 0)), (QList<int>{1, 2}));

    // Another row: the marks of the old row go, the new row's first link
    // is marked.
    form.SelectResultRow(1);
    EXPECT_EQ(MarkedDefLinks(Html(form, 0)), QList<int>{});
    EXPECT_EQ(MarkedDefLinks(Html(form, 1)), QList<int>{1});
    // Turning the links off renders plain definitions; on again, the
    // selected row's first link is marked.
    QAction* insertDef = Action(form, "actDocFmtInsertDef");
    form.UpdateActions();
    ASSERT_TRUE(insertDef->isChecked());
    ASSERT_TRUE(insertDef->isEnabled());
    insertDef->trigger();
    EXPECT_FALSE(GetOptions()->InsertDef1);
    EXPECT_EQ(CountDefLinks(Html(form, 1)), 0);
    insertDef->trigger();
    EXPECT_TRUE(GetOptions()->InsertDef1);
    EXPECT_EQ(MarkedDefLinks(Html(form, 1)), QList<int>{1});
    EXPECT_EQ(MarkedDefLinks(Html(form, 0)), QList<int>{});
}

TEST_F(ResultsTest, FinalToneOfYiAndBuLastsUntilTheRowIsLeft)
{
    TMainForm& form = StartResults();
    form.FillResults({EntryOf(u"统一"_qs), EntryOf(u"不"_qs), EntryOf(u"中国"_qs)}, {}, false);
    form.SelectResultRow(0);
    QAction* rising = Action(form, "actDocFinalToneRising");
    QAction* falling = Action(form, "actDocFinalToneFalling");
    const auto rom = [&](int row) { return form.ResultRows->Row(row)->Rom; };
    rising->trigger();
    EXPECT_EQ(rom(0), u"tong3-yi2"_qs);
    EXPECT_TRUE(Html(form, 0).contains(u" tong3-yi2 "_qs));
    form.UpdateActions();
    EXPECT_TRUE(rising->isChecked());
    falling->trigger();
    EXPECT_EQ(rom(0), u"tong3-yi4"_qs);
    falling->trigger();
    EXPECT_EQ(rom(0), u"tong3-yi1"_qs);
    rising->trigger();
    form.SelectResultRow(1);
    EXPECT_EQ(rom(0), u"tong3-yi1"_qs);
    EXPECT_EQ(form.FinalToneOverride, NoFinalToneOverride);
    // Tone marks; a word not ending in 一 or 不 keeps its reading.
    GetOptions()->SetRomanizationScheme(rsPinyinMarks);
    form.RenderAllResultRows(true);
    form.SelectResultRow(1);
    rising->trigger();
    EXPECT_EQ(rom(1), u"bú"_qs);
    form.SelectResultRow(2);
    falling->trigger();
    EXPECT_EQ(rom(2), u"Zhōng\x1fguó"_qs);   // with its syllable mark
    // Cantonese: no amendment.
    GetOptions()->SetRomanizationScheme(rsJyutping);
    form.SelectResultRow(0);
    rising->trigger();
    EXPECT_EQ(form.FinalToneOverride, NoFinalToneOverride);
}

TEST_F(ResultsTest, HintAndCopyTexts)
{
    TMainForm& form = StartResults();
    TBWOptions* options = GetOptions();
    options->SetDisplayLanguages(2);
    options->SetDefsSubLangID(2);
    form.FillResults({EntryOf(u"中国"_qs), EntryOf(u"好"_qs)}, {}, false);
    EXPECT_EQ(form.ResultRows->data(form.ResultRows->index(0, col_Main), Qt::ToolTipRole).toString(),
              u"中国\rZhong1-guo2\rChina/Middle Kingdom\r[German] Reich der Mitte"_qs);
    EXPECT_EQ(form.sgChinWordsCellHint(1), u"好\rhao3\r-"_qs);

    // Copy, append twice, copy again; only the parts switched on.
    options->SetInsertChinese(true);
    options->SetInsertRomanization(true);
    options->SetInsertDef1(false);
    QClipboard* clipboard = QGuiApplication::clipboard();
    form.SelectResultRow(0);
    form.UpdateActions();
    Action(form, "actCopyEntry")->trigger();
    EXPECT_EQ(clipboard->text(), u"中国\tZhong1-guo2"_qs);
    EXPECT_EQ(form.CopiedEntry, EntryOf(u"中国"_qs));
    form.SelectResultRow(1);
    Action(form, "actCopyEntryAppend")->trigger();
    EXPECT_EQ(clipboard->text(), u"中国\tZhong1-guo2\r\n好\thao3"_qs);
    options->SetInsertRomanization(false);
    form.SelectResultRow(0);
    Action(form, "actCopyEntryAppend")->trigger();
    EXPECT_EQ(clipboard->text(), u"中国\tZhong1-guo2\r\n好\thao3\r\n中国"_qs);
    Action(form, "actCopy")->trigger();
    EXPECT_EQ(clipboard->text(), u"中国"_qs);
    Action(form, "actCopyRom")->trigger();
    EXPECT_EQ(clipboard->text(), u"Zhong1-guo2"_qs);
    Action(form, "actCopyDefs")->trigger();
    EXPECT_EQ(clipboard->text(), u"China/Middle Kingdom"_qs);
    Action(form, "actCopyChin")->trigger();
    EXPECT_EQ(clipboard->text(), u"中国"_qs);
    // Nothing to copy: the clipboard stays as it was.
    form.SelectResultRow(1);
    form.UpdateActions();
    EXPECT_FALSE(Action(form, "actCopyDefs")->isEnabled());
    form.CopyResultText(form.colDef1GetText(1));
    EXPECT_EQ(clipboard->text(), u"中国"_qs);
    // The copies leave the clipboard watch as its setting has it.
    EXPECT_EQ(form.ClipWatchSuspended, !options->WatchClipboard);
    // The reading's syllable marks stay out of the clipboard and the hint.
    GetOptions()->SetRomanizationScheme(rsPinyinMarks);
    form.RenderAllResultRows(true);
    form.SelectResultRow(0);
    ASSERT_TRUE(form.ResultRows->Row(0)->Rom.contains(QChar(0x1F)));
    Action(form, "actCopyRom")->trigger();
    EXPECT_EQ(clipboard->text(), u"Zhōngguó"_qs);
    Action(form, "actCopyEntry")->trigger();
    EXPECT_EQ(clipboard->text(), u"中国"_qs);
    options->SetInsertRomanization(true);
    Action(form, "actCopyEntry")->trigger();
    EXPECT_EQ(clipboard->text(), u"中国\tZhōngguó"_qs);
    EXPECT_TRUE(form.sgChinWordsCellHint(0).startsWith(u"中国\rZhōngguó\r"_qs));
    // No selected row: no copy.
    form.ResultRows->Clear();
    form.CopiedEntry = -1;
    Action(form, "actCopyEntry")->trigger();
    EXPECT_EQ(form.CopiedEntry, -1);
    EXPECT_EQ(clipboard->text(), u"中国\tZhōngguó"_qs);
}

TEST_F(ResultsTest, PopupRules)
{
    WordWorksHere();
    TMainForm& form = StartResults();
    DefinitionsAsLinks();
    form.pmDictTablePopup();
    EXPECT_FALSE(form.pmiCopy->isEnabled());
    EXPECT_FALSE(form.pmiSearch->isEnabled());
    EXPECT_FALSE(form.pmiDefinitions->menuAction()->isVisible());

    form.FillResults({EntryOf(u"统一"_qs), EntryOf(u"中国"_qs), EntryOf(u"好"_qs)}, {}, false);
    form.SelectResultRow(0);
    form.pmDictTablePopup();
    EXPECT_TRUE(form.pmiCopy->isEnabled());
    EXPECT_TRUE(form.pmiSearch->isEnabled());
    EXPECT_TRUE(form.pmiFinalToneSeparator->isVisible());
    EXPECT_TRUE(form.actDocFinalToneRising->isVisible());
    EXPECT_TRUE(form.pmiDefinitions->isEnabled());
    form.SelectResultRow(1);
    form.pmDictTablePopup();
    EXPECT_FALSE(form.pmiFinalToneSeparator->isVisible());
    EXPECT_FALSE(form.actDocFinalToneFalling->isVisible());
    // A row without definitions: the submenu is there but disabled.
    form.SelectResultRow(2);
    form.pmDictTablePopup();
    EXPECT_TRUE(form.pmiDefinitions->menuAction()->isVisible());
    EXPECT_FALSE(form.pmiDefinitions->isEnabled());

    // The Search submenu names the headword and searches with it.
    GetOptions()->SetShowBothScripts(true);
    form.RenderAllResultRows(true);
    form.SelectResultRow(1);
    EXPECT_EQ(form.SelectedResult()->Chars, u"中国［中國］"_qs);
    form.pmiSearchClick();
    EXPECT_EQ(form.actSearchChinStarting->text(), u"Search for words &starting: 中国"_qs);
    EXPECT_EQ(form.actSearchChinEnding->text(), u"Search for words &ending: 中国"_qs);
    EXPECT_EQ(form.actSearchChinContaining->text(), u"Search for words &containing: 中国"_qs);
    form.UpdateActions();
    form.actSearchChinEnding->trigger();
    EXPECT_EQ(form.edtSearchText->text(), u"*中国"_qs);
    ASSERT_EQ(form.ResultCount(), 1);
    EXPECT_EQ(form.ResultRows->Row(0)->Id, EntryOf(u"中国"_qs));
}

// The row's runs reach the screen in their colours, and only the rows in
// view are laid out.
TEST_F(ResultsTest, RowsPaintTheirRunsAndLayOutOnlyWhatIsInView)
{
    TMainForm& form = StartResults();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.FillResults({EntryOf(u"中国"_qs)}, {}, false);
    const QImage image = form.sgChinWords->viewport()->grab().toImage();
    const QRect cell = form.sgChinWords->visualRect(form.ResultRows->index(0, col_Main));
    int green = 0;
    int blue = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            green += c.green() > 90 && c.red() < 60 && c.blue() < 60;
            blue += c.blue() > 150 && c.red() < 60 && c.green() < 60;
        }
    EXPECT_GT(green, 20) << "the green headword";
    EXPECT_GT(blue, 20) << "the blue definitions";
    EXPECT_EQ(form.sgChinWords->rowHeight(0), 38);

    QList<int> many;
    for (int i = 0; i < 1000; ++i)
        many << -(0x4E00 + i);
    form.FillResults(many, {}, false);
    form.sgChinWords->viewport()->grab();
    const int visible = form.sgChinWords->viewport()->height() / 38 + 2;
    EXPECT_LE(form.ResultDelegate->CachedLayouts(), visible + 1);
    EXPECT_GT(form.ResultDelegate->CachedLayouts(), 1);
}
