// The editor window's life: one window, made hidden on first use, with a
// new document; closing frees it and its documents; the seam through which
// the rest of the program reaches it.
#include <gtest/gtest.h>

#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>

#include "document/DocEditorServices.h"
#include "editor/window/EditorServices.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/widgets/RibbonBar.h"
#include "tests/editor/EditorFixture.h"

namespace {

// Fixture for tests that may put the editor behind the program-wide services seam; whatever a test
// installs there is taken out again when it ends.
class DocViewFormTest : public EditorTest {
protected:
    void TearDown() override
    {
        // InstallDocEditorServices sets state that outlives a test, so it is reset here, also for
        // tests that never installed it; otherwise a later test would start with the seam still in
        // place.
        SetDocEditorServices(nullptr);
        EditorTest::TearDown();
    }
};

TEST_F(DocViewFormTest, TheFirstCallMakesOneHiddenWindowOverANewDocument)
{
    EXPECT_FALSE(DocEditorExists());
    // Words put in before the window exists: the count of 0 further down shows that making the
    // window starts a new document instead of taking over these two.
    AddPlainWords(2);
    ClearMarks();
    TfrmDocViewer* editor = GetDocEditor();
    EXPECT_TRUE(DocEditorExists());
    EXPECT_EQ(GetDocEditor(), editor);
    EXPECT_FALSE(editor->isVisible());
    // With no parent to delete it, the window's life ends through WA_DeleteOnClose when it is
    // closed.
    EXPECT_EQ(editor->parent(), nullptr);
    EXPECT_TRUE(editor->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(Doc().Words.Count(), 0);
    EXPECT_EQ(editor->windowTitle(), "Unsaved Document");
    EXPECT_TRUE(editor->CurrentFileName.isEmpty());
    EXPECT_EQ(StatusPanel(0), "Document words: 0");
    EXPECT_EQ(StatusPanel(1), "Checked words: 0");
}

// Tests find widgets and actions by these object names, so renaming one in the window means
// renaming it here too.
TEST_F(DocViewFormTest, TheWidgetsCarryTheFormsNames)
{
    TfrmDocViewer& editor = Editor();
    EXPECT_NE(editor.findChild<QWidget*>("pnlDocument"), nullptr);
    EXPECT_EQ(editor.findChild<QWidget*>("pnlText")->minimumHeight(), 100);
    EXPECT_EQ(editor.findChild<QWidget*>("lstPreview")->minimumWidth(), 60);
    EXPECT_NE(editor.findChild<QSplitter*>("spl1"), nullptr);
    EXPECT_EQ(editor.findChild<QWidget*>("pnlDocGrid")->minimumHeight(), 5);
    EXPECT_NE(editor.findChild<QTableView*>("grdDoc"), nullptr);
    EXPECT_NE(editor.findChild<QStatusBar*>("stbDocument"), nullptr);
    // The application menu in the design's order.
    QStringList items;
    for (const QAction* action : editor.findChild<QMenu*>("mnuPreview")->actions())
        items.append(action->text());
    // The whole list is compared, so an item added, dropped, moved or given another mnemonic fails
    // the test.
    EXPECT_EQ(items, QStringList({"&New", "&Open...", "&Recent...", "&Save", "Save &As...", "&Export", "&Print",
                                  "&Import", "Op&tions", "", "E&xit"}));
    const struct {
        const char* name;
        const char* keys;
    } shortcuts[] = {{"actFileNew", "Ctrl+N"},  {"actFileSave", "Ctrl+S"}, {"actFileClose", "Ctrl+F4"},
                     {"actExit", "F4"},         {"actFileNewPasteCheck", "Ctrl+Alt+N"}};
    for (const auto& s : shortcuts)
        EXPECT_EQ(editor.findChild<QAction*>(s.name)->shortcut(), QKeySequence(s.keys)) << s.name;
}

// The ribbon opens on "Home"; its buttons run the window's actions.
TEST_F(DocViewFormTest, TheRibbonHoldsTheMenuThePagesAndTheMainWindowsButton)
{
    auto* ribbon = Editor().findChild<TRibbonBar*>("tbcMain");
    ASSERT_NE(ribbon, nullptr);
    QStringList pages;
    for (int i = 0; i < ribbon->PageCount(); ++i)
        pages.append(ribbon->PageCaption(i));
    EXPECT_EQ(pages, QStringList({"&Home", "&Layout", "&View"}));
    EXPECT_EQ(ribbon->CurrentPage(), 0);
    EXPECT_EQ(ribbon->ApplicationButton()->menu(), Editor().findChild<QMenu*>("mnuPreview"));
    auto* button = Editor().findChild<QToolButton*>("btnSwitchToMain");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Main Window");
    EXPECT_EQ(button->menu(), Editor().findChild<QMenu*>("pmArrangeWindows"));
    button->click();
    // The recorded calls must be exactly this one, so neither making the window nor reading the
    // ribbon may call the main window.
    EXPECT_EQ(m_main.Calls, QStringList({"Activate"}));
}

TEST_F(DocViewFormTest, ClosingFreesTheWindowAndItsDocuments)
{
    TfrmDocViewer* first = GetDocEditor();
    AddPlainWords(3);
    ClearMarks();
    first->close();
    // Qt deletes a WA_DeleteOnClose widget later, from the event loop, and the test runs none
    // here; the editor must therefore count as gone as soon as close returns. The pointer in first
    // is not used again.
    EXPECT_FALSE(DocEditorExists());
    EXPECT_EQ(m_main.Calls.last(), "MainFormActive(1)");
    EXPECT_EQ(Doc().Words.Count(), 0);
    TfrmDocViewer* second = GetDocEditor();
    EXPECT_TRUE(DocEditorExists());
    // The two pointers are not compared, since a new window may get the address of the freed one.
    EXPECT_EQ(second->windowTitle(), "Unsaved Document");
}

TEST_F(DocViewFormTest, RefreshViewsTellsTheMainWindowOnlyWhenTheEditorIsItsTarget)
{
    Editor();
    for (int target : {0, 3}) {
        m_main.Target = target;
        // Cleared in each round, so that calls from making the window or from the round before are
        // not counted.
        m_main.Calls.clear();
        Editor().RefreshViews(0, true, false);
        Editor().RefreshViews(0, false, false);
        // Two refreshes differing only in the second argument give one LookUp between them with
        // target 3, and none with target 0.
        EXPECT_EQ(m_main.Calls.count("LookUp"), target == 3 ? 1 : 0) << target;
    }
}

TEST_F(DocViewFormTest, TheSeamReachesTheWindow)
{
    InstallDocEditorServices();
    // The same services object is used before the window exists, while it is open and after it
    // closes; asking it for existence or bounds makes no window.
    TDocEditorServices& services = DocEditorServices();
    EXPECT_FALSE(services.DocEditorExists());
    EXPECT_TRUE(services.WindowBounds().isNull());
    GetCurrentDocument()->AnnounceChange();   // no window: nothing made
    EXPECT_FALSE(DocEditorExists());

    services.ShowDocEditor();
    EXPECT_TRUE(services.DocEditorExists());
    EXPECT_TRUE(Editor().isVisible());
    const QString path = WriteDocument("a.bwdoc", 4);
    EXPECT_TRUE(services.LoadDocumentFile(path, true));
    EXPECT_EQ(Doc().Words.Count(), 4);
    services.SetWindowBounds(QRect(40, 50, 700, 500), false);
    // Only the size is compared; the window system may place the window elsewhere than at 40, 50.
    EXPECT_EQ(services.WindowBounds().size(), QSize(700, 500));
    EXPECT_FALSE(services.DocEditorMinimized());

    EXPECT_TRUE(services.CloseDocEditor());
    EXPECT_FALSE(services.DocEditorExists());
}

TEST_F(DocViewFormTest, TheSeamsOpenCommandShowsTheWindowOnceAFileOpened)
{
    InstallDocEditorServices();
    const QString path = WriteDocument("a.bwdoc", 2);
    {
        // The inner block ends this script, which names no file, before the next one with a real
        // path is installed.
        TScopedFileDialogScript dialogs({QString()});
        DocEditorServices().OpenDocumentCommand(nullptr);
    }
    EXPECT_FALSE(Editor().isVisible());
    TScopedFileDialogScript dialogs({path});
    DocEditorServices().OpenDocumentCommand(nullptr);
    EXPECT_TRUE(Editor().isVisible());
    EXPECT_EQ(Doc().FileName, path);
}

TEST_F(DocViewFormTest, TheHelpButtonOpensTheEditorsPage)
{
    // Static, so that the opener below can reach it without a capture; it keeps its content if the
    // test is repeated in one process, hence the clear.
    static QList<QUrl> opened;
    opened.clear();
    const QString helpFolder = HelpFolder();
    SetHelpFolder(m_files.path());
    // An empty page is enough, as the opener set below records the address and shows nothing.
    QFile page(m_files.filePath("Brushwell_Document_Editor.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    SetHelpPageOpener([](const QUrl& url) {
        opened.append(url);
        return true;
    });
    Editor().findChild<TRibbonBar*>("tbcMain")->HelpButton()->click();
    // Opener and folder are put back before the assertions, because a failing ASSERT_EQ leaves the
    // function at once.
    SetHelpPageOpener(nullptr);
    SetHelpFolder(helpFolder);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].toLocalFile().endsWith("/Brushwell_Document_Editor.html"));
}

TEST_F(DocViewFormTest, TheWindowCommandsReachTheMainWindow)
{
    Editor();
    for (const char* name : {"actSwitchToMain", "mmiSwitchToMain", "mmiArrangeMainTop", "mmiArrangeMainLeft",
                             "mmiArrangeMainBottom", "mmiArrangeMainRight"})
        Trigger(name);
    // Calls follow the order of the names: both switch commands give Activate, then top, left,
    // bottom and right give Tile 0 to 3.
    EXPECT_EQ(m_main.Calls, QStringList({"Activate", "Activate", "Tile(0)", "Tile(1)", "Tile(2)", "Tile(3)"}));
}

}  // namespace
