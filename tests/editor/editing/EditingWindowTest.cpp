// The editing commands in the editor window: their actions, shortcuts and
// update rules, the ribbon's groups and menus, the page view's menu, the
// punctuation selector, the endings (refresh and snapshot) and undo.
#include <QHeaderView>
#include <QMenu>
#include <functional>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "editor/editing/SegmentationHints.h"
#include "platform/widgets/CharSelectorButton.h"
#include "platform/widgets/RibbonBar.h"
#include "tests/editor/editing/EditingFixture.h"

namespace {

QStringList Captions(const QMenu* Menu)
{
    QStringList captions;
    for (const QAction* action : Menu->actions())
        captions.append(action->text());
    return captions;
}

TEST_F(EditingWindowTest, TheActionsCarryTheirCaptionsHintsAndShortcuts)
{
    const struct {
        const char* Name;
        const char* Caption;
        const char* Hint;
        const char* Keys;
        bool View;
    } rows[] = {
        {"actInsertWord", "Insert", "Insert blank word", "Ctrl+Shift+I", true},
        {"actInsertParagraph", "New Paragraph", "Break the paragraph at the caret", "Return", true},
        {"actInsertCR", "End of Paragraph", "End of paragraph", "", false},
        {"actDeleteWords", "Delete", "Delete selected words", "Del", true},
        {"actBackspace", "Backspace", "Backspace", "Backspace", true},
        {"actMergeWords", "Merge", "Merge words", "Ctrl+M", true},
        {"actMergeWordsSuffix", "Merge suffix", "Merge as suffix", "", false},
        {"actSplitWord", "Split", "Split word", "Ctrl+Shift+M", true},
        {"actRefreshWordFields", "Refresh Word Fields", "Refresh Word Fields", "", false},
        {"actUndo", "Undo", "Undo last action", "Ctrl+Z", false},
        {"actRedo", "Redo", "Redo last undone action", "Ctrl+Shift+Z", false},
        {"actUndoClear", "Clear Undo", "Clear Undo", "", false},
        {"actUndoDisabled", "Disable Undo/Redo", "Disable Undo/Redo", "", false},
    };
    QWidget* view = Editor().lstPreview;
    for (const auto& row : rows) {
        QAction* action = Action(row.Name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromLatin1(row.Caption));
        EXPECT_EQ(action->toolTip(), QString::fromLatin1(row.Hint));
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(row.Keys))) << row.Name;
        EXPECT_EQ(view->actions().contains(action), row.View) << row.Name;
        EXPECT_EQ(action->shortcutContext(), row.View ? Qt::WidgetWithChildrenShortcut : Qt::WindowShortcut);
    }
    EXPECT_EQ(Action("actInsertParagraph")->shortcuts(), QKeySequence::listFromString(u"Return; Enter"_s));
    EXPECT_TRUE(Action("actInsertCR")->isCheckable());
    EXPECT_TRUE(Action("actUndoDisabled")->isCheckable());
}

TEST_F(EditingWindowTest, TheHomePageHoldsTheEditingGroups)
{
    auto* ribbon = Editor().findChild<TRibbonBar*>(u"tbcMain"_s);
    QStringList groups;
    for (const TRibbonGroup* group : ribbon->Page(0)->findChildren<TRibbonGroup*>(Qt::FindDirectChildrenOnly))
        groups.append(group->objectName());
    EXPECT_EQ(groups.mid(groups.indexOf(u"grpEditWords"_s), 4),
              QStringList({u"grpEditWords"_s, u"tlbWordFormat"_s, u"tlbParagraphFormat"_s, u"grpUndo"_s}));
    const struct {
        const char* Group;
        const char* Button;
        const char* Action;
        const char* Menu;
    } buttons[] = {
        {"grpEditWords", "btnInsertWord", "actInsertWord", nullptr},
        {"grpEditWords", "btnDeleteWords", "actDeleteWords", nullptr},
        {"grpEditWords", "btnMergeWords", "actMergeWords", "pmMergeWords"},
        {"grpEditWords", "btnSplitWord", "actSplitWord", "pmSplitWord"},
        {"tlbWordFormat", "btnInsertCR", "actInsertCR", nullptr},
        {"grpUndo", "btnUndo", "actUndo", nullptr},
        {"grpUndo", "btnRedo", "actRedo", nullptr},
    };
    for (const auto& b : buttons) {
        auto* group = ribbon->findChild<TRibbonGroup*>(QLatin1String(b.Group));
        auto* button = group->findChild<QToolButton*>(QLatin1String(b.Button));
        ASSERT_NE(button, nullptr) << b.Button;
        EXPECT_EQ(button->defaultAction(), Action(b.Action));
        EXPECT_EQ(button->menu() ? button->menu()->objectName() : QString(), QLatin1String(b.Menu ? b.Menu : ""));
    }
    EXPECT_EQ(Captions(Editor().pmMergeWords), QStringList({u"Merge words"_s, u"Merge as suffix"_s}));
    EXPECT_EQ(Captions(Editor().pmSplitWord),
              QStringList({u"Split (Auto)"_s, u"Split after first character"_s, u"Split before last character"_s,
                           u"Split into single characters"_s, u"Split after character..."_s}));
    EXPECT_EQ(Captions(Editor().pmSplitAfterChar).join(u','), u"1,2,3,4,5,6,7,8,9"_s);
    auto* undo = ribbon->findChild<TRibbonGroup*>(u"grpUndo"_s);
    ASSERT_NE(undo->OptionButton(), nullptr);
    EXPECT_EQ(undo->OptionButton()->menu(), Editor().pmUndoOptions);
    EXPECT_EQ(Captions(Editor().pmUndoOptions), QStringList({u"Clear Undo"_s, u"Disable Undo/Redo"_s}));

    auto* selector = ribbon->findChild<TRibbonGroup*>(u"grpEditWords"_s)->findChild<TCharSelectorButton*>();
    ASSERT_EQ(selector, Editor().selInsertPunct);
    EXPECT_EQ(selector->CurrentChar(), QChar(0x3002));
    EXPECT_EQ(selector->toolTip(), u"Insert punctuation"_s);
    EXPECT_EQ(selector->Characters(),
              u"。，、；：？！…—•ˉˇ¨〃‘’“”～‖∶＂＇｀｜〔〕〈〉《》「」『』．〖〗【】（）［］｛｝"_s);
}

TEST_F(EditingWindowTest, TheUpdateRulesFollowTheSelection)
{
    Open({u"一二"_s, u"三"_s, u"四五六七八九十百千万"_s});
    Doc().Words.GetItem(0)->SetEndParagraph(true);
    Doc().Words.GetItem(1)->SetEndParagraph(true);
    Add(u"（"_s, u"甲"_s);
    const struct {
        int First, Last;
        quint8 Mode;
        bool Delete, Merge, Split, EndsParagraphs;
    } cases[] = {
        {0, 0, 0, true, true, true, true},      // 一二 with 三
        {0, 1, 2, true, true, false, true},     // two words
        {1, 1, 1, true, false, false, true},    // 三 with 四五六七八九十: eleven characters
        {2, 2, 0, true, false, true, false},    // the next word opens with （
        {3, 3, 0, true, false, false, false},   // the last word has no next
        {9, 9, 0, false, false, false, false},  // no selection
    };
    for (const auto& c : cases) {
        SelectAndUpdate(c.First, c.Last, c.Mode);
        EXPECT_EQ(Action("actDeleteWords")->isEnabled(), c.Delete) << c.First;
        EXPECT_EQ(Action("actRefreshWordFields")->isEnabled(), c.Delete) << c.First;
        EXPECT_EQ(Action("actMergeWords")->isEnabled(), c.Merge) << c.First;
        EXPECT_EQ(Action("actMergeWordsSuffix")->isEnabled(), c.Merge) << c.First;
        EXPECT_EQ(Action("pmiMergeSuffix")->isEnabled(), c.Merge) << c.First;
        EXPECT_EQ(Action("actSplitWord")->isEnabled(), c.Split) << c.First;
        EXPECT_EQ(Action("actInsertCR")->isChecked(), c.EndsParagraphs) << c.First;
        EXPECT_TRUE(Action("actInsertWord")->isEnabled());
        EXPECT_TRUE(Action("actBackspace")->isEnabled());
    }
}

TEST_F(EditingWindowTest, TheSplitMenuOffersThePlacesTheWordHas)
{
    Open({u"一二三四"_s, u"五"_s});
    SelectAndUpdate(0, 0, 0);
    Q_EMIT Editor().pmSplitWord->aboutToShow();
    QString visible;
    for (const QAction* item : Editor().pmSplitAfterChar->actions())
        visible += item->isVisible() ? u'1' : u'0';
    EXPECT_EQ(visible, u"111000000"_s);
    Action("pmiSplitAfter2")->trigger();
    EXPECT_EQ(Render(), u"[一二] [三四] [五]¶"_s);
    EXPECT_EQ(Doc().RestorePoints.Count(), 2);
    // Not one word: no item.
    SelectAndUpdate(0, 1, 0);
    Q_EMIT Editor().pmSplitWord->aboutToShow();
    for (const QAction* item : Editor().pmSplitAfterChar->actions())
        EXPECT_FALSE(item->isVisible());
    // The other items carry their modes; the button and the shortcut split
    // automatically, the page view's item before the last character.
    const struct {
        const char* Item;
        const char16_t* Words;
    } cases[] = {
        {"pmiSplitSingleChars", u"[一] [二] [三] [四]¶"},
        {"pmiSplitAfterFirst", u"[一] [二三四]¶"},
        {"pmiSplitBeforeLast", u"[一二三] [四]¶"},
        {"pmiSplitAuto", u"[一二三] [四]¶"},
        {"actSplitWord", u"[一二三] [四]¶"},
        {"pmiPrevSplitWord", u"[一二三] [四]¶"},
    };
    for (const auto& c : cases) {
        Doc().Words.Clear();
        AddWords({u"一二三四"_s});
        SelectAndUpdate(0, 0, 0);
        Action(c.Item)->trigger();
        EXPECT_EQ(Render(), QString::fromUtf16(c.Words)) << c.Item;
    }
}

TEST_F(EditingWindowTest, ThePreviewMenuLooksTheWordUpAndSetsItsItems)
{
    FillDictionary({{u"中国"_s, u"中國"_s, u"Zhong1 guo2"_s, u""_s, {Def(u"China"_s)}}});
    Open({u"中国"_s, u"人"_s, u"们"_s});
    // The clipboard's items come first.
    EXPECT_EQ(Captions(Editor().pmPreview),
              QStringList({u"Cut"_s, u"Copy"_s, u"Paste"_s, u""_s, u"Delete"_s, u""_s, u"Split Word"_s,
                           u"Merge Words"_s, u""_s, u"Edit Word Format..."_s, u"Advanced"_s}));
    EXPECT_EQ(Captions(Editor().pmPrevAdvanced),
              QStringList({u"Word locked"_s, u"Word checked"_s, u"Refresh Word Fields"_s, u"Segment"_s}));
    EXPECT_EQ(Captions(Editor().pmPrevSegment),
              QStringList({u"Never"_s, u"Rare"_s, u"Normal"_s, u"Often"_s, u"Very often"_s, u"Always"_s,
                           u"Can have verbal suffix"_s}));
    Doc().Words.GetItem(0)->SetLocked(true);
    Doc().Words.GetItem(1)->SetChecked(true);
    const struct {
        int First, Last;
        bool Split, Merge, Enabled, Locked, Checked;
    } cases[] = {
        {0, 0, true, true, true, true, false},
        {1, 1, false, true, true, false, true},
        {0, 1, false, true, true, false, false},   // every selected word must have it
        {9, 9, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SelectAndUpdate(c.First, c.Last, 0);
        Doc().Words.GetItem(0)->SetEntryID(-1);
        Q_EMIT Editor().pmPreview->aboutToShow();
        EXPECT_EQ(Editor().pmiPrevSplitWord->isEnabled(), c.Split) << c.First;
        EXPECT_EQ(Editor().pmiPrevMergeWords->isEnabled(), c.Merge) << c.First;
        EXPECT_EQ(Editor().pmiPrevWordFormat->isEnabled(), c.Enabled) << c.First;
        EXPECT_EQ(Editor().pmiPrevWordLocked->isEnabled(), c.Enabled) << c.First;
        EXPECT_EQ(Editor().pmiPrevWordChecked->isEnabled(), c.Enabled) << c.First;
        EXPECT_EQ(Editor().pmiPrevWordLocked->isChecked(), c.Locked) << c.First;
        EXPECT_EQ(Editor().pmiPrevWordChecked->isChecked(), c.Checked) << c.First;
        // The first selected word is looked up afresh.
        EXPECT_EQ(Doc().Words.GetItem(0)->Data.EntryID, c.First == 0 ? 1 : -1) << c.First;
    }
    // The lock item toggles, asks for several words, and repaints the grid.
    SelectAndUpdate(0, 1, 0);
    Q_EMIT Editor().pmPreview->aboutToShow();
    const int snapshots = Doc().RestorePoints.Count();
    {
        TScopedMessageBoxScript box({idOk});
        Editor().pmiPrevWordLocked->trigger();
        EXPECT_EQ(box.Script().Shown().size(), 1);
    }
    EXPECT_EQ(Flags(&TBWWordData::Locked), u"110"_s);
    EXPECT_EQ(Doc().RestorePoints.Count(), snapshots + 1);
    Editor().pmiPrevWordChecked->trigger();
    EXPECT_EQ(Flags(&TBWWordData::Checked), u"110"_s);
    // The word grid's items pass their check.
    Editor().pmiWordCheckedClick(false);
    EXPECT_EQ(Flags(&TBWWordData::Checked), u"000"_s);
}

TEST_F(EditingWindowTest, TheSegmentMenuChangesTheDictionaryOnly)
{
    FillDictionary({{u"中国"_s, u"中國"_s, u"Zhong1 guo2"_s, u""_s, {Def(u"China"_s)}}});
    Open({u"中国"_s, u"人"_s});
    SelectAndUpdate(0, 0, 0);
    Q_EMIT Editor().pmPrevSegment->aboutToShow();
    auto* often = Action("pmiPrevSegOften");
    EXPECT_TRUE(often->isEnabled());
    EXPECT_TRUE(Action("pmiPrevSegNormal")->isChecked());
    EXPECT_FALSE(often->isChecked());
    const int snapshots = Doc().RestorePoints.Count();
    often->trigger();
    EXPECT_EQ(GetDictionary()->GetSegFrequency(1), sfOften);
    EXPECT_EQ(StatusPanel(0), u" Segmentation details amended."_s);
    EXPECT_EQ(Doc().RestorePoints.Count(), snapshots);
    // A word without an entry: the items are off.
    SelectAndUpdate(1, 1, 0);
    Q_EMIT Editor().pmPrevSegment->aboutToShow();
    EXPECT_FALSE(often->isEnabled());
    EXPECT_FALSE(often->isChecked());
}

TEST_F(EditingWindowTest, ThePunctuationSelectorInsertsItsCharacter)
{
    Open({u"甲"_s, u"乙"_s});
    SelectAndUpdate(1, 1, 2);
    TCharSelectorButton* selector = Editor().selInsertPunct;
    selector->click();
    EXPECT_EQ(Render(), u"[甲] [乙]。¶"_s);
    // 《 is chosen: it goes before the word and stays the selector's.
    selector->PaletteButton(int(selector->Characters().indexOf(QChar(0x300A))))->click();
    EXPECT_EQ(Render(), u"[甲] 《[乙]。¶"_s);
    EXPECT_EQ(selector->CurrentChar(), QChar(0x300A));
    selector->click();
    EXPECT_EQ(Render(), u"[甲] 《《[乙]。¶"_s);
    EXPECT_EQ(Doc().RestorePoints.Count(), 4);
}

// Each command refreshes and takes its snapshot as the table says: the
// main window looks the word up after Delete, not after Insert; merge as
// suffix takes its snapshot even when nothing merged, without a refresh.
TEST_F(EditingWindowTest, EachCommandEndsAsItsTableSays)
{
    m_main.Target = 3;   // the own editor
    Open({u"甲"_s, u"乙"_s, u"丙"_s});
    SelectAndUpdate(0, 0, 0);
    Action("actInsertWord")->trigger();
    EXPECT_EQ(StatusPanel(0), u"Document words: 4"_s);
    EXPECT_FALSE(m_main.Calls.contains(u"LookUp"_s));
    EXPECT_EQ(Doc().RestorePoints.Count(), 2);
    Action("actDeleteWords")->trigger();
    EXPECT_TRUE(m_main.Calls.contains(u"LookUp"_s));
    EXPECT_EQ(StatusPanel(0), u"Document words: 3"_s);
    EXPECT_EQ(Doc().RestorePoints.Count(), 3);

    // The merge test passes a paragraph end, the merge does not.
    Doc().Words.GetItem(0)->SetEndParagraph(true);
    SelectAndUpdate(0, 0, 0);
    ASSERT_TRUE(Action("actMergeWordsSuffix")->isEnabled());
    Editor().ShowStatusMessage(u"before"_s, 0);
    Action("actMergeWordsSuffix")->trigger();
    EXPECT_EQ(StatusPanel(0), u" before"_s);
    EXPECT_EQ(Doc().RestorePoints.Count(), 4);
    // Delete with the caret after the last word deletes nothing, yet ends.
    SelectAndUpdate(2, 2, 2);
    Action("actDeleteWords")->trigger();
    EXPECT_EQ(Doc().RestorePoints.Count(), 5);
    // Backspace before word 0 does nothing at all.
    SelectAndUpdate(0, 0, 1);
    Action("actBackspace")->trigger();
    EXPECT_EQ(Doc().RestorePoints.Count(), 5);
    // End of paragraph and Enter.
    SelectAndUpdate(0, 0, 0);
    EXPECT_TRUE(Action("actInsertCR")->isChecked());
    Action("actInsertCR")->trigger();
    EXPECT_EQ(Render(), u"[甲] [乙] [丙]¶"_s);
    SelectAndUpdate(0, 0, 2);
    Action("actInsertParagraph")->trigger();
    EXPECT_EQ(Render(), u"[甲]¶ [乙] [丙]¶"_s);
    EXPECT_EQ(Doc().RestorePoints.Count(), 7);
}

// The page view's refresh after an edit measures the words the edit made
// or changed, not the whole document; a change of the document's output
// lines measures every word again.
TEST_F(EditingWindowTest, AnEditsRefreshMeasuresOnlyTheWordsItChanged)
{
    constexpr int NotMeasured = -777;
    Open({u"甲"_s, u"乙"_s, u"丙"_s, u"丁"_s});
    Editor().RefreshViews(0, false, false);
    ASSERT_FALSE(Doc().MeasureAll);
    const auto measuredAfter = [&](const std::function<void()>& Edit) {
        for (TBWWord* word : Doc().Words)
            word->LayoutMetrics.Edit().CharWidth = NotMeasured;
        Edit();
        QStringList measured;
        for (const TBWWord* word : Doc().Words)
            if (word->LayoutMetrics->CharWidth != NotMeasured)
                measured.append(word->GetMainText());
        return measured;
    };

    SelectAndUpdate(1, 1, 0);
    EXPECT_EQ(measuredAfter([&] { Action("actMergeWordsSuffix")->trigger(); }), QStringList{u"乙丙"_s});
    EXPECT_EQ(measuredAfter([&] {
                  Doc().SetOutputRom(Doc().OutputRom ? 0 : 1);
                  Editor().RefreshViews(0, false, false);
              }).size(),
              3);
}

TEST_F(EditingWindowTest, UndoAndRedoAcrossSeveralCommands)
{
    Open({u"甲"_s, u"乙"_s, u"丙"_s});
    EXPECT_FALSE(Action("actUndo")->isEnabled());
    EXPECT_FALSE(Action("actRedo")->isEnabled());
    SelectAndUpdate(1, 1, 0);
    Action("actDeleteWords")->trigger();
    SelectAndUpdate(0, 0, 2);
    Action("actInsertWord")->trigger();
    EXPECT_EQ(Render(), u"[甲] [] [丙]¶"_s);
    EXPECT_TRUE(Action("actUndo")->isEnabled());
    Action("actUndo")->trigger();
    EXPECT_EQ(Render(), u"[甲] [丙]¶"_s);
    Action("actUndo")->trigger();
    EXPECT_EQ(Render(), u"[甲] [乙] [丙]¶"_s);
    EXPECT_FALSE(Action("actUndo")->isEnabled());
    EXPECT_TRUE(Action("actRedo")->isEnabled());
    // Undo at the start changes nothing and takes no snapshot.
    Action("actUndo")->trigger();
    EXPECT_EQ(Doc().RestorePoints.Count(), 3);
    Action("actRedo")->trigger();
    EXPECT_EQ(Render(), u"[甲] [丙]¶"_s);
    EXPECT_EQ(Doc().RestorePoints.CurrentIndex(), 1);
    // A new command drops what could be redone.
    SelectAndUpdate(0, 0, 0);
    Action("actMergeWords")->trigger();
    EXPECT_EQ(Render(), u"[甲丙]¶"_s);
    EXPECT_FALSE(Action("actRedo")->isEnabled());
    EXPECT_EQ(Doc().RestorePoints.Count(), 3);
    Action("actUndo")->trigger();
    EXPECT_EQ(Render(), u"[甲] [丙]¶"_s);
}

TEST_F(EditingWindowTest, ClearUndoAndDisableUndo)
{
    Open({u"甲"_s, u"乙"_s, u"丙"_s});
    SelectAndUpdate(0, 0, 0);
    Action("actDeleteWords")->trigger();
    Action("actDeleteWords")->trigger();
    Action("actUndo")->trigger();
    Action("actUndoClear")->trigger();
    EXPECT_EQ(Doc().RestorePoints.Count(), 1);
    EXPECT_FALSE(Action("actUndo")->isEnabled());
    EXPECT_FALSE(Action("actRedo")->isEnabled());
    EXPECT_EQ(Render(), u"[乙] [丙]¶"_s);

    // Off: no history, no snapshots, undo does nothing.
    Action("actUndoDisabled")->trigger();
    EXPECT_TRUE(Action("actUndoDisabled")->isChecked());
    EXPECT_FALSE(Doc().RestorePoints.Enabled());
    EXPECT_EQ(Doc().RestorePoints.Count(), 0);
    SelectAndUpdate(0, 0, 0);
    Action("actDeleteWords")->trigger();
    EXPECT_EQ(Doc().RestorePoints.Count(), 0);
    Action("actUndoClear")->trigger();
    EXPECT_EQ(Doc().RestorePoints.Count(), 0);
    // On again: one snapshot of the document as it is.
    Action("actUndoDisabled")->trigger();
    EXPECT_FALSE(Action("actUndoDisabled")->isChecked());
    ASSERT_EQ(Doc().RestorePoints.Count(), 1);
    EXPECT_EQ(Doc().RestorePoints.CurrentIndex(), 0);
    Action("actInsertWord")->trigger();
    Action("actUndo")->trigger();
    EXPECT_EQ(Render(), u"[丙]¶"_s);
}

// The page view's keys reach it only while it has the focus; undo works
// anywhere in the window.
TEST_F(EditingWindowTest, ThePageViewKeysWorkOnlyInThePageView)
{
    Open({u"甲"_s, u"乙"_s, u"丙"_s});
    Editor().show();
    Editor().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Editor()));
    SelectAndUpdate(0, 0, 0);
    Editor().grdDoc->setFocus();
    QTest::keyClick(Editor().grdDoc, Qt::Key_Delete);
    EXPECT_EQ(Render(), u"[甲] [乙] [丙]¶"_s);
    Editor().lstPreview->setFocus();
    QTest::keyClick(Editor().lstPreview, Qt::Key_Delete);
    EXPECT_EQ(Render(), u"[乙] [丙]¶"_s);
    QTest::keyClick(Editor().lstPreview, Qt::Key_Return);
    EXPECT_EQ(Render(), u"[]¶ [乙] [丙]¶"_s);
    Editor().grdDoc->setFocus();
    QTest::keyClick(Editor().grdDoc, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Editor().grdDoc, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Render(), u"[甲] [乙] [丙]¶"_s);
}

}  // namespace

namespace {

// Split locks both pieces; merging them back takes the whole word's
// readings and definition from the dictionary, and locks it again.
TEST_F(EditingWindowTest, SplitThenMergeBackWithTheKeysKeepsTheAnnotation)
{
    FillDictionary({{u"今天"_s, u"今天"_s, u"jin1 tian1"_s, u""_s, {Def(u"today"_s)}},
                    {u"今"_s, u"今"_s, u"jin1"_s, u""_s, {Def(u"now"_s)}},
                    {u"天"_s, u"天"_s, u"tian1"_s, u""_s, {Def(u"day"_s)}}});
    Open({u"今天"_s, u"好"_s});
    Doc().DefLanguages = {};
    Doc().AddDefLanguage(u"English"_s);
    Doc().RefreshAllWordFields();
    Editor().show();
    Editor().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Editor()));
    SelectAndUpdate(0, 0, 0);
    Editor().lstPreview->setFocus();
    QTest::keyClick(Editor().lstPreview, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(Render(), u"[今] [天] [好]¶"_s);
    EXPECT_EQ(Flags(&TBWWordData::Locked), u"110"_s);
    QTest::keyClick(Editor().lstPreview, Qt::Key_M, Qt::ControlModifier);
    ASSERT_EQ(Render(), u"[今天] [好]¶"_s);
    EXPECT_EQ(W(0)->MandarinReading(), u"jin1 tian1"_s);
    EXPECT_EQ(W(0)->GetDefinition(1), u"today"_s);
    EXPECT_TRUE(W(0)->Data.Locked);
}

// Joined characters the dictionary has no entry for keep the readings
// their parts had, the one the user chose included: 还 read huán and 钱
// merged with Ctrl+M in the page view, 王 and 长江 selected in the word
// grid and merged with the ribbon's button.
TEST_F(EditingWindowTest, AMergeWithoutAnEntryKeepsThePartsReadings)
{
    FillDictionary({{u"帮"_s, u"幫"_s, u"bang1"_s, u"bong1"_s, {Def(u"help"_s)}},
                    {u"妈妈"_s, u"媽媽"_s, u"ma1 ma5"_s, u"maa4 maa1"_s, {Def(u"mum"_s)}},
                    {u"还"_s, u"還"_s, u"hai2"_s, u"waan4"_s, {Def(u"still"_s)}},
                    {u"还"_s, u"還"_s, u"huan2"_s, u"waan4"_s, {Def(u"to give back"_s)}},
                    {u"钱"_s, u"錢"_s, u"qian2"_s, u"cin4"_s, {Def(u"money"_s)}},
                    {u"王"_s, u"王"_s, u"wang2"_s, u"wong4"_s, {Def(u"king"_s)}},
                    {u"长江"_s, u"長江"_s, u"Chang2 Jiang1"_s, u"Coeng4 Gong1"_s, {Def(u"Yangtze"_s)}}});
    Open({u"帮"_s, u"妈妈"_s, u"还"_s, u"钱"_s, u"王"_s, u"长江"_s});
    Doc().RefreshAllWordFields();
    // The reading chosen from the grid's list: the word locks itself.
    W(2)->SetMandarinReading(u"huan2"_s);
    W(2)->SetLocked(true);
    const QStringList cantonese = {u"bong1"_s, u"maa4 maa1"_s, u"waan4"_s, u"cin4"_s, u"wong4"_s, u"Coeng4 Gong1"_s};
    for (int i = 0; i < cantonese.size(); ++i)
        W(i)->SetCantoneseReading(cantonese[i]);
    Editor().show();
    Editor().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Editor()));
    SelectAndUpdate(2, 3, 0);
    Editor().lstPreview->setFocus();
    QTest::keyClick(Editor().lstPreview, Qt::Key_M, Qt::ControlModifier);
    ASSERT_EQ(Render(), u"[帮] [妈妈] [还钱] [王] [长江]¶"_s);
    EXPECT_EQ(W(2)->MandarinReading(), u"huan2 qian2"_s);
    EXPECT_EQ(W(2)->CantoneseReading(), u"waan4 cin4"_s);
    EXPECT_TRUE(W(2)->Data.Locked);

    Editor().RefreshViews(-1, false, false);
    QTableView* grid = Editor().grdDoc;
    QHeaderView* rows = grid->verticalHeader();
    grid->setFocus();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                      QPoint(rows->width() / 2, rows->sectionViewportPosition(3) + rows->sectionSize(3) / 2));
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(rows->width() / 2, rows->sectionViewportPosition(4) + rows->sectionSize(4) / 2));
    ASSERT_EQ(Selection(), u"3-4/0"_s);
    Editor().UpdateActionStates();
    auto* merge = Editor().findChild<QToolButton*>(u"btnMergeWords"_s);
    ASSERT_NE(merge, nullptr);
    QTest::mouseClick(merge, Qt::LeftButton, {}, QPoint(4, merge->height() / 2));
    ASSERT_EQ(Render(), u"[帮] [妈妈] [还钱] [王长江]¶"_s);
    EXPECT_EQ(W(3)->MandarinReading(), u"wang2 Chang2 Jiang1"_s);
    EXPECT_EQ(W(3)->CantoneseReading(), u"wong4 Coeng4 Gong1"_s);
    // Where the dictionary has the joined characters, the word takes its
    // entry's reading: 妈妈 split, one half's reading changed, merged back.
    SelectAndUpdate(1, 1, 0);
    Editor().lstPreview->setFocus();
    QTest::keyClick(Editor().lstPreview, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    W(1)->SetMandarinReading(u"ma3"_s);
    SelectAndUpdate(1, 2, 0);
    QTest::keyClick(Editor().lstPreview, Qt::Key_M, Qt::ControlModifier);
    ASSERT_EQ(Render(), u"[帮] [妈妈] [还钱] [王长江]¶"_s);
    EXPECT_EQ(W(1)->MandarinReading(), u"ma1 ma5"_s);
}

// Undo puts back the selection the undone edit started from, redo the one
// the redone edit ended with, whatever was selected between the edits: a
// word selected, then two others merged, and Ctrl+Z selects the two again.
TEST_F(EditingWindowTest, UndoAndRedoWithTheKeysRestoreTheSelectionOfEachEdit)
{
    Open({u"一"_s, u"二"_s, u"三"_s, u"四"_s, u"五"_s, u"六"_s, u"七"_s, u"八"_s});
    Editor().show();
    Editor().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Editor()));
    QWidget* view = Editor().lstPreview;
    view->setFocus();
    struct TKey {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
    };
    // Each edit: the keys that select, then the key that edits.
    const QList<QList<TKey>> edits = {
        {{Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Left}, {Qt::Key_Left, Qt::ShiftModifier},
         {Qt::Key_M, Qt::ControlModifier}},
        {{Qt::Key_Home, Qt::ControlModifier}, {Qt::Key_Right}, {Qt::Key_Delete}},
        {{Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_M, Qt::ControlModifier}},
    };
    QStringList texts{Render()}, before, after;
    for (const QList<TKey>& keys : edits) {
        for (const TKey& key : keys.first(keys.size() - 1))
            QTest::keyClick(view, key.Key, key.Modifiers);
        before.append(Selection());
        QTest::keyClick(view, keys.last().Key, keys.last().Modifiers);
        after.append(Selection());
        texts.append(Render());
        ASSERT_NE(texts.last(), texts[texts.size() - 2]);
    }
    // The selections between the edits differ from those the edits ended
    // with, so that each undo shows which one it put back.
    for (int i = 1; i < edits.size(); ++i)
        ASSERT_NE(before[i], after[i - 1]) << i;
    for (int i = int(edits.size()) - 1; i >= 0; --i) {
        SCOPED_TRACE(i);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Render(), texts[i]);
        EXPECT_EQ(Selection(), before[i]);
        EXPECT_EQ(Editor().grdDoc->currentIndex().row(), Doc().GetSelFirstWord());
    }
    for (int i = 0; i < edits.size(); ++i) {
        SCOPED_TRACE(i);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Render(), texts[i + 1]);
        EXPECT_EQ(Selection(), after[i]);
    }
    // A Delete after an undo removes the words selected again, no other.
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QStringList expected = Render().split(u' ');
    expected.remove(Doc().GetSelFirstWord(), Doc().GetSelWordCount());
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(Render(), expected.join(u' '));
}

}  // namespace

namespace {

// Each key command is one edit: one restore point and one announcement of
// the document, even where the model's own operation is an edit (Enter),
// and Undo is ready as the views refresh.
TEST_F(EditingWindowTest, EachKeyCommandIsOneEditWithOneRestorePointAndOneAnnouncement)
{
    Open({u"甲"_s, u"乙"_s, u"丙"_s, u"丁"_s});
    Editor().show();
    Editor().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Editor()));
    SelectAndUpdate(1, 1, 0);
    QList<TDocChange> heard;
    QList<bool> undoReady;
    const int listener = AddDocListener([&](TBWDocument& doc, const TDocChange& change) {
        heard.append(change);
        undoReady.append(doc.RestorePoints.CurrentIndex() > 0);
    });
    QWidget* view = Editor().lstPreview;
    view->setFocus();
    struct TKey {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int NewPoints;   // Undo steps back: no point of its own
    };
    const TKey keys[] = {
        {Qt::Key_Return, Qt::NoModifier, 1},
        {Qt::Key_Delete, Qt::NoModifier, 1},
        {Qt::Key_Z, Qt::ControlModifier, 0},
    };
    for (const TKey& key : keys) {
        const int points = Doc().RestorePoints.Count();
        const QString before = Render();
        heard.clear();
        undoReady.clear();
        QTest::keyClick(view, key.Key, key.Modifiers);
        EXPECT_NE(Render(), before) << int(key.Key);
        EXPECT_EQ(Doc().RestorePoints.Count(), points + key.NewPoints) << int(key.Key);
        ASSERT_EQ(heard.size(), 1) << int(key.Key);
        EXPECT_TRUE(heard[0].Edited);
        EXPECT_TRUE(undoReady[0]);
        EXPECT_TRUE(Action("actUndo")->isEnabled());
    }
    // A caret move is announced as a plain refresh, with no restore point.
    const int points = Doc().RestorePoints.Count();
    heard.clear();
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(Doc().RestorePoints.Count(), points);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_FALSE(heard[0].Edited);
    RemoveDocListener(listener);
}

}  // namespace
