// The navigation and selection commands in the real editor window: their
// actions and keys, the keys with the focus in the page view, in the word
// grid and in a cell editor of it, the own-editor target's steps through
// the seam, the bookmark list and the Select commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "document/DocEditorServices.h"
#include "editor/view/BookmarkCombo.h"
#include "editor/window/EditorServices.h"
#include "platform/widgets/RibbonBar.h"
#include "tests/editor/EditorFixture.h"

namespace {

// The own editor as the main window's target: the main window looks the
// caret's word up after the commands that follow.
constexpr int OwnEditorTarget = 3;

class NavigationWindowTest : public EditorTest {
protected:
    void TearDown() override
    {
        SetDocEditorServices(nullptr);
        EditorTest::TearDown();
    }

    // n words "w0" .. in paragraphs of four, one line each (the page view
    // lays them out), the selection on word First.
    void UseWords(int n, int First)
    {
        AddUnsavedWords(n);
        TBWDocument& doc = Doc();
        for (int last = 3; last < n + 3; last += 4)
            doc.Words.GetItem(qMin(last, n - 1))->SetEndParagraph(true);
        doc.LayoutDirty = true;
        Select(First, First, 0);
    }

    void Select(int F, int L, int Mode)
    {
        Doc().SelFirstWord = F;
        Doc().SelLastWord = L;
        Doc().CaretMode = quint8(Mode);
    }

    // F, L and the caret mode as "F..L/M".
    QString Selection()
    {
        return QStringLiteral("%1..%2/%3").arg(Doc().GetSelFirstWord()).arg(Doc().GetSelLastWord()).arg(Doc().GetCaretMode());
    }

    void ShowActive()
    {
        Editor().show();
        Editor().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Editor()));
    }

    QWidget* PageView() { return Editor().findChild<QWidget*>("lstPreview"); }
    QTableView* Grid() { return Editor().findChild<QTableView*>("grdDoc"); }

    // The word grid filled: a row per word, the selected word's row
    // current.
    void FillTheGrid() { Editor().RefreshViews(-1, false, false); }

    // The grid's cell of word Row's main text.
    QModelIndex Cell(int Row, int Column = 2) { return Grid()->model()->index(Row, Column); }

    // The cell editor of row 1, opened unless it is open.
    QPointer<QLineEdit> OpenCellEditor()
    {
        auto* open = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (open && Grid()->isAncestorOf(open))
            return open;
        Grid()->setFocus();
        Grid()->edit(Cell(1));
        return qobject_cast<QLineEdit*>(QApplication::focusWidget());
    }

    void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(widget, key, modifiers);
    }
};

TEST_F(NavigationWindowTest, TheActionsCarryTheirKeysAndReach)
{
    struct TRow {
        const char* Name;
        const char* Keys;
        bool PageViewOnly;
    };
    const TRow rows[] = {
        {"actPrevGoLeft", "Left", true},
        {"actPrevGoRight", "Right", true},
        {"actPrevGoUp", "Up", true},
        {"actPrevGoDown", "Down", true},
        {"actPrevGoLineStart", "Home", true},
        {"actPrevGoLineEnd", "End", true},
        {"actPrevGoHome", "Ctrl+Home", true},
        {"actPrevGoEnd", "Ctrl+End", true},
        {"actPrevWordLeft", "Ctrl+Left", true},
        {"actPrevWordRight", "Ctrl+Right", true},
        {"actPrevWordUp", "Ctrl+Up", true},
        {"actPrevWordDown", "Ctrl+Down", true},
        {"actPrevExtendLeft", "Ctrl+Shift+Left", true},
        {"actPrevExtendRight", "Ctrl+Shift+Right", true},
        {"actPrevExtendUp", "Ctrl+Shift+Up; Shift+Up", true},
        {"actPrevExtendDown", "Ctrl+Shift+Down; Shift+Down", true},
        {"actPrevExtendLineStart", "Shift+Home", true},
        {"actPrevExtendLineEnd", "Shift+End", true},
        {"actPrevExtendHome", "Ctrl+Shift+Home", true},
        {"actPrevExtendEnd", "Ctrl+Shift+End", true},
        {"actPrevExtendLeftAnywhere", "Shift+Left", false},
        {"actPrevExtendRightAnywhere", "Shift+Right", false},
        {"actFindNext", "F3", false},
        {"actSelectAll", "Ctrl+A", false},
        {"actSelectNone", "Ctrl+Shift+A", false},
        {"actSelectPar", "Ctrl+Q", false},
        {"actCopyWords", "Ctrl+C", true},
        {"actCopyChin", "Ctrl+Shift+C", true},
        {"actCutWords", "Ctrl+X", true},
        {"actPasteAuto", "Ctrl+V", true},
        {"actPasteFormat", "Ctrl+Shift+V", true},
    };
    // The 20 caret commands, the six editing keys and the five clipboard
    // keys of the page view.
    EXPECT_EQ(Editor().aclPreviewTree.Count(), 31);
    for (const TRow& row : rows) {
        const QAction* action = Editor().findChild<QAction*>(row.Name);
        ASSERT_NE(action, nullptr) << row.Name;
        EXPECT_EQ(action->shortcuts(), QKeySequence::listFromString(QString::fromLatin1(row.Keys))) << row.Name;
        EXPECT_EQ(action->shortcutContext(), row.PageViewOnly ? Qt::WidgetWithChildrenShortcut : Qt::WindowShortcut)
            << row.Name;
        EXPECT_EQ(PageView()->actions().contains(action), row.PageViewOnly) << row.Name;
    }
}

// Each command refreshes at its word; the caret commands let the main
// window follow, the Select commands do not; a key of the main window
// holds every one of them back.
TEST_F(NavigationWindowTest, TheActionsMoveTheSelectionAndTellTheMainWindow)
{
    UseWords(10, 2);
    m_main.Target = OwnEditorTarget;
    struct TRow {
        const char* Action;
        const char* Selection;
        bool LooksUp;
    };
    const TRow rows[] = {
        {"actPrevGoRight", "2..2/2", true},          {"actPrevGoRight", "3..3/0", true},
        {"actPrevExtendRight", "3..4/0", true},      {"actPrevExtendRightAnywhere", "3..5/0", true},
        {"actPrevExtendLeftAnywhere", "3..4/0", true}, {"actPrevGoDown", "8..8/0", true},
        {"actPrevGoLineStart", "8..8/1", true},      {"actPrevExtendLineEnd", "8..9/0", true},
        {"actPrevGoEnd", "9..9/2", true},            {"actSelectAll", "0..9/0", false},
        {"actSelectNone", "0..0/1", false},          {"actPrevGoHome", "0..0/1", true},
    };
    for (const TRow& row : rows) {
        m_main.Calls.clear();
        Trigger(row.Action);
        EXPECT_EQ(Selection(), row.Selection) << row.Action;
        EXPECT_EQ(m_main.Calls.contains("LookUp"), row.LooksUp) << row.Action;
    }
    m_main.KeyActive = true;
    Trigger("actPrevGoRight");
    Trigger("actSelectAll");
    EXPECT_EQ(Selection(), "0..0/1");
}

// With the focus in the page view its own keys and the window's work.
TEST_F(NavigationWindowTest, KeysInThePageView)
{
    UseWords(10, 2);
    ShowActive();
    PageView()->setFocus();
    Key(PageView(), Qt::Key_Right);
    EXPECT_EQ(Selection(), "2..2/2");
    Key(PageView(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Selection(), "3..3/0");
    Key(PageView(), Qt::Key_Right, Qt::ShiftModifier);
    Key(PageView(), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Selection(), "3..5/0");
    // Word 5 is the second of its line; the line below ends at word 9.
    Key(PageView(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), "3..9/0");
    Key(PageView(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Selection(), "0..0/1");
    Key(PageView(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Selection(), "0..9/0");
}

// With the focus in the grid the page view's keys are the grid's, while
// Shift+Left and Shift+Right still extend the document's selection by a
// word; Shift+Down is the grid's own, one row.
TEST_F(NavigationWindowTest, KeysInTheGrid)
{
    UseWords(10, 2);
    FillTheGrid();
    ShowActive();
    Grid()->setFocus();
    Key(Grid(), Qt::Key_Right);
    EXPECT_EQ(Selection(), "2..2/0");
    EXPECT_EQ(Grid()->currentIndex(), Cell(2, 3));
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left})
        Key(Grid(), key, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), "2..3/0");
    EXPECT_EQ(Grid()->currentIndex(), Cell(2, 3));
    Key(Grid(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(Selection(), "0..3/0");
}

// A click on row header 40 and one navigation key with the focus in the
// grid: the grid moves or extends its own selection (one row a Down or
// Up), which the document follows; the page view's line-wise keys (a line
// here holds four words) never act there.
TEST_F(NavigationWindowTest, TheGridsNavigationKeysMoveWithinTheGrid)
{
    UseWords(60, 0);
    FillTheGrid();
    ShowActive();
    QHeaderView* rows = Grid()->verticalHeader();
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        const char* Selection;
    } cases[] = {
        {Qt::Key_Down, Qt::NoModifier, "41..41/0"},
        {Qt::Key_Up, Qt::NoModifier, "39..39/0"},
        {Qt::Key_Down, Qt::ShiftModifier, "40..41/0"},
        {Qt::Key_Up, Qt::ShiftModifier, "39..40/0"},
        {Qt::Key_Down, Qt::ControlModifier, "41..41/0"},
        {Qt::Key_Up, Qt::ControlModifier, "39..39/0"},
        {Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier, "41..41/0"},
        {Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier, "39..39/0"},
        {Qt::Key_Home, Qt::NoModifier, "40..40/0"},
        {Qt::Key_End, Qt::NoModifier, "40..40/0"},
        {Qt::Key_Home, Qt::ShiftModifier, "40..40/0"},
        {Qt::Key_End, Qt::ShiftModifier, "40..40/0"},
        {Qt::Key_Home, Qt::ControlModifier, "0..0/0"},
        {Qt::Key_End, Qt::ControlModifier, "59..59/0"},
        {Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, "0..0/0"},
        {Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, "59..59/0"},
        {Qt::Key_PageDown, Qt::NoModifier, nullptr},
        {Qt::Key_PageUp, Qt::NoModifier, nullptr},
        {Qt::Key_PageDown, Qt::ShiftModifier, nullptr},
        {Qt::Key_PageUp, Qt::ShiftModifier, nullptr},
    };
    for (const auto& c : cases) {
        const QString name = QKeySequence(c.Key | c.Modifiers).toString();
        Grid()->setFocus();
        Grid()->scrollTo(Cell(40));
        // The middle of the header: its edges resize the row.
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                          QPoint(rows->width() / 2, rows->sectionViewportPosition(40) + rows->sectionSize(40) / 2));
        ASSERT_EQ(Selection(), "40..40/0") << name.toStdString();
        Key(Grid(), c.Key, c.Modifiers);
        // The document's selection is the grid's rows.
        const QItemSelection selected = Grid()->selectionModel()->selection();
        int top = 60, bottom = -1;
        for (const QItemSelectionRange& range : selected) {
            top = qMin(top, range.top());
            bottom = qMax(bottom, range.bottom());
        }
        EXPECT_EQ(Selection(), QStringLiteral("%1..%2/0").arg(top).arg(bottom)) << name.toStdString();
        if (c.Selection)
            EXPECT_EQ(Selection(), QLatin1String(c.Selection)) << name.toStdString();
        EXPECT_TRUE(Grid()->hasFocus()) << name.toStdString();
    }
    // In the page view the line-wise keys still extend by lines.
    Select(5, 5, 0);
    PageView()->setFocus();
    Key(PageView(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), "5..9/0");
    Key(PageView(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), "5..5/0");
}

// A cell editor answers ShortcutOverride for Shift+Left and Shift+Right
// (its own text selection); the window takes them first, and the editor's
// key preview still sees them as the editor's keys. (The window's
// dispatcher ends the cell edit before each command: the editor is opened
// again for each key.)
TEST_F(NavigationWindowTest, KeysInACellEditor)
{
    UseWords(10, 2);
    FillTheGrid();
    ShowActive();
    QPointer<QLineEdit> cell = OpenCellEditor();
    ASSERT_FALSE(cell.isNull());
    ASSERT_EQ(cell->text(), "w1");
    cell->setCursorPosition(2);
    QTest::keyPress(cell, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(m_main.DocViewerKeyActive);
    QTest::keyRelease(cell, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_FALSE(m_main.DocViewerKeyActive);
    EXPECT_EQ(Selection(), "2..3/0");
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Left}) {
        cell = OpenCellEditor();
        ASSERT_FALSE(cell.isNull());
        Key(cell, key, Qt::ShiftModifier);
        EXPECT_TRUE(cell.isNull() || cell->selectedText().isEmpty());
    }
    // 2..2, then the first word moves: 1..2. The page view's line-wise
    // Shift+Down is not the cell editor's: no lines are added.
    EXPECT_EQ(Selection(), "1..2/0");
    cell = OpenCellEditor();
    ASSERT_FALSE(cell.isNull());
    Key(cell, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), "1..2/0");
    // The plain arrows and Ctrl+A stay the cell's.
    cell = OpenCellEditor();
    ASSERT_FALSE(cell.isNull());
    cell->setCursorPosition(1);
    Key(cell, Qt::Key_Right);
    EXPECT_EQ(cell->cursorPosition(), 2);
    Key(cell, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(cell->selectedText(), "w1");
    EXPECT_EQ(Selection(), "1..2/0");
}

TEST_F(NavigationWindowTest, TheSeamStepsTheEditorsCaret)
{
    InstallDocEditorServices();
    DocEditorServices().GotoNextWord();   // no editor: nothing, and none made
    EXPECT_FALSE(DocEditorExists());
    UseWords(5, 2);
    m_main.Target = OwnEditorTarget;
    DocEditorServices().GotoNextWord();
    EXPECT_EQ(Selection(), "2..2/2");
    EXPECT_TRUE(m_main.Calls.contains("LookUp"));
    DocEditorServices().GotoNextWord();
    EXPECT_EQ(Selection(), "3..3/0");
    DocEditorServices().GotoPreviousWord();
    DocEditorServices().GotoPreviousWord();
    EXPECT_EQ(Selection(), "2..2/0");
}

// The names in word order, equal ones twice; the first word of a name
// is chosen, and the main window does not look it up.
TEST_F(NavigationWindowTest, TheBookmarkListAndItsChoice)
{
    UseWords(8, 7);
    const char* names[] = {"", "Verse", "-", "Intro", "", "Verse", "", "intro"};
    for (int i = 0; i < 8; ++i)
        Doc().Words[i]->Range.Edit().BookmarkName = QString::fromLatin1(names[i]);
    m_main.Target = OwnEditorTarget;
    TBookmarkCombo* combo = Editor().cbxGotoBookmark;
    combo->Refill();
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    EXPECT_EQ(items, QStringList({"Verse", "Intro", "Verse", "intro"}));
    Q_EMIT combo->activated(2);
    EXPECT_EQ(Selection(), "1..1/0");
    Q_EMIT combo->activated(1);
    EXPECT_EQ(Selection(), "3..3/0");
    EXPECT_FALSE(m_main.Calls.contains("LookUp"));
    Editor().GotoBookmark("nowhere");
    EXPECT_EQ(Selection(), "3..3/0");
}

TEST_F(NavigationWindowTest, TheBookmarkListIsInTheGoToGroupAndOffWhileTheRibbonIsCollapsed)
{
    auto* ribbon = Editor().findChild<TRibbonBar*>("tbcMain");
    auto* group = ribbon->findChild<QWidget*>("grpGoTo");
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isAncestorOf(Editor().cbxGotoBookmark));
    EXPECT_EQ(Editor().cbxGotoBookmark->toolTip(), "Goto bookmark");
    ribbon->SetExpanded(false);
    EXPECT_FALSE(Editor().cbxGotoBookmark->isEnabled());
    ribbon->SetExpanded(true);
    EXPECT_TRUE(Editor().cbxGotoBookmark->isEnabled());
}

// The "Select" button opens pmSelect, whose commands need words.
TEST_F(NavigationWindowTest, TheSelectButtonAndItsCommands)
{
    auto* button = Editor().findChild<QToolButton*>("btnSelect");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->menu(), Editor().pmSelect);
    EXPECT_EQ(button->popupMode(), QToolButton::InstantPopup);
    QStringList items;
    for (const QAction* action : Editor().pmSelect->actions())
        items << action->text();
    EXPECT_EQ(items, QStringList({"Select all", "Select none", "Select whole paragraph(s)"}));
    Editor().RefreshViews(-1, false, false);
    for (const QAction* action : Editor().pmSelect->actions())
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();

    AddUnsavedWords(9);
    Select(4, 4, 0);
    Doc().Words[2]->SetEndParagraph(true);
    Doc().Words[6]->SetEndParagraph(true);
    Editor().RefreshViews(-1, false, false);
    for (const QAction* action : Editor().pmSelect->actions())
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    Trigger("actSelectPar");
    EXPECT_EQ(Selection(), "3..6/0");
    Trigger("actSelectNone");
    EXPECT_EQ(Selection(), "3..3/1");
    Trigger("actSelectAll");
    EXPECT_EQ(Selection(), "0..8/0");
}

// Find next from the keyboard anywhere in the window; the next unchecked
// word from the status bar.
TEST_F(NavigationWindowTest, FindNextAndTheNextUncheckedWord)
{
    UseWords(8, 1);
    Doc().Words[5]->SetSimplified(QString(QChar(FindNextMarker)));
    for (TBWWord* word : Doc().Words)
        word->SetChecked(true);
    Doc().Words[3]->SetChecked(false);
    FillTheGrid();
    ShowActive();
    Grid()->setFocus();
    Key(Grid(), Qt::Key_F3);
    EXPECT_EQ(Selection(), "5..5/0");
    QTest::mouseClick(Editor().findChild<QWidget*>("stbDocumentPanel1"), Qt::LeftButton);
    EXPECT_EQ(Selection(), "3..3/0");
}

}  // namespace
