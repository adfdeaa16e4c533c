// The program's windows stacked and focused by a window manager (openbox),
// next to a window of another program, as the X server reports them
// (_NET_CLIENT_LIST_STACKING, _NET_ACTIVE_WINDOW); commands given with real
// key presses (xdotool). A window the program opens comes up in front of
// its owner, and in its owner's layer only; the window the user works in
// stays in front and keeps the focus; the focus stays in the program.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dictionary/dialogs/ImportForm.h"
#include "dictionary/dialogs/ProgressForm.h"
#include "editor/import/EpubHTMLForm.h"
#include "platform/widgets/FileDialog.h"
#include "shell/windows/WelcomeForm.h"
#include "tests/program/integration/ProgramOnX11Fixture.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/ScriptedFileDialog.h"

namespace {

class StackingAndFocusWmOnX11 : public TProgramOnX11 {
protected:
    // The welcome window opened with its keys in the main window.
    TfrmWelcome* OpenWelcome(TMainForm& form)
    {
        EXPECT_TRUE(ActivateByWindowManager(XWindowOf(form)));
        EXPECT_TRUE(PressKeys(QStringLiteral("ctrl+alt+w")));
        if (!WelcomeFormExists())
            return nullptr;
        EXPECT_TRUE(Framed(*GetWelcomeForm()));
        return GetWelcomeForm();
    }

    // Opens an HTML page in the editor as the user does: File > Open, the
    // open document not saved ("n" presses No), the import dialog's OK,
    // Enter on the import's result; real message boxes.
    static void OpenPage(TfrmDocViewer& editor, const QString& page)
    {
        TScopedFileDialogScript files({page});
        const std::function<void(QWidget*)> press = [](QWidget*) { PressKeys(QStringLiteral("n")); };
        AnswerNextModal(QMessageBox::staticMetaObject, press);
        AnswerNextDialog<TfrmEpubHTML>([](TfrmEpubHTML* dialog) {
            AnswerNextModal(QMessageBox::staticMetaObject, [](QWidget*) { PressKeys(QStringLiteral("Return")); });
            dialog->btnOK->click();
        });
        TriggerIn(editor, "actFileOpen");
        DropDialogAnswers();   // no save question for a saved document
        Settle();
    }

    // An HTML page of that many paragraphs in the test's folder.
    QString WritePage(int paragraphs)
    {
        const QString page = m_root.filePath(QStringLiteral("page%1.html").arg(paragraphs));
        QFile file(page);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((u"<html><body>"_qs + u"<p>中国你好。</p>"_qs.repeated(paragraphs) + u"</body></html>"_qs).toUtf8());
        return page;
    }

    // The menus that the keys opened, by their object names, each closed
    // once seen (a menu runs an event loop of its own).
    static QStringList MenusOpenedBy(const QString& keys)
    {
        QStringList opened;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&opened] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                opened.append(menu->objectName());
                menu->close();
            }
        });
        watch.start();
        EXPECT_TRUE(PressKeys(keys));
        WaitFor([&] { return !opened.isEmpty(); }, 2000);
        return opened;
    }

    // The editor opened by the first insertion, framed and active.
    TfrmDocViewer* OpenEditor(TMainForm& form)
    {
        {
            TScopedMessageBoxScript newDocument({idYes});
            Insert(form, u"中国"_qs);
        }
        if (!DocEditorExists())
            return nullptr;
        TfrmDocViewer* editor = GetDocEditor();
        EXPECT_TRUE(Framed(*editor));
        EXPECT_TRUE(ActivateByWindowManager(XWindowOf(*editor)));
        return editor;
    }
};

TEST_F(StackingAndFocusWmOnX11, TheWelcomeWindowComesUpInFrontOfItsOwnerAndLeavesTheTopWithIt)
{
    TOtherProgramWindow other;
    TMainForm& form = StartFramed();
    const xcb_window_t main = XWindowOf(form);
    // Seen once and closed with Escape, as after a first start.
    ASSERT_NE(OpenWelcome(form), nullptr);
    ASSERT_TRUE(ActivateByWindowManager(XWindowOf(*GetWelcomeForm())));
    ASSERT_TRUE(PressKeys(QStringLiteral("Escape")));
    ASSERT_FALSE(GetWelcomeForm()->isVisible());
    ASSERT_TRUE(PressKeys(QStringLiteral("ctrl+alt+t")));
    ASSERT_TRUE(GetOptions()->GetAlwaysOnTop());
    ASSERT_TRUE(ActivateByWindowManager(main));
    ASSERT_TRUE(PressKeys(QStringLiteral("ctrl+alt+w")));
    TfrmWelcome& welcome = *GetWelcomeForm();
    ASSERT_TRUE(welcome.isVisible()) << "Ctrl+Alt+W showed no welcome window";
    ASSERT_TRUE(Framed(welcome));
    const xcb_window_t shown = XWindowOf(welcome);
    EXPECT_TRUE(StackedAbove(shown, main)) << "the welcome window opened behind the stay-on-top main window";
    EXPECT_TRUE(StackedAbove(shown, other.Id()));
    SaveScreen(QStringLiteral("welcome-over-stay-on-top.png"));

    // Always On Top off: another program's window comes in front of both.
    ASSERT_TRUE(ActivateByWindowManager(main));
    ASSERT_TRUE(PressKeys(QStringLiteral("ctrl+alt+t")));
    ASSERT_FALSE(GetOptions()->GetAlwaysOnTop());
    ASSERT_TRUE(ActivateByWindowManager(other.Id()));
    EXPECT_TRUE(StackedAbove(other.Id(), shown)) << "the welcome window stayed on top";
    EXPECT_TRUE(StackedAbove(other.Id(), main));
    // Back in the program, the welcome window is in front of its owner.
    ASSERT_TRUE(ActivateByWindowManager(main));
    EXPECT_TRUE(StackedAbove(shown, main));
}

// The welcome window open (as at a first start), the user works in the
// editor: an export that ends with a question leaves the editor in front
// of the main window, with the focus.
TEST_F(StackingAndFocusWmOnX11, TheEditorStaysInFrontWithTheFocusAfterItsMessageBoxes)
{
    TMainForm& form = StartFramed();
    ASSERT_NE(OpenWelcome(form), nullptr);
    TfrmDocViewer* editor = OpenEditor(form);
    ASSERT_NE(editor, nullptr);
    const xcb_window_t main = XWindowOf(form);
    const xcb_window_t front = XWindowOf(*editor);
    ASSERT_TRUE(StackedAbove(front, main));

    TScopedFileDialogScript files({m_root.filePath(QStringLiteral("export.html"))});
    TScopedMessageBoxScript boxes({idNo});   // do not open the exported file
    TriggerIn(*editor, "actFileExportToHTML");
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_TRUE(QFile::exists(m_root.filePath(QStringLiteral("export.html"))));
    Settle();
    EXPECT_TRUE(StackedAbove(front, main)) << "the main window jumped in front of the editor";
    EXPECT_TRUE(ActiveWithin(front)) << "the editor lost the focus";
}

// Another program's window had the focus before the program's; an import
// of entries ends with "Import completed ... save?", answered Yes with the
// Enter key: the dictionary is saved and the focus comes back to the main
// window, not to the other program; with Always On Top off and on.
TEST_F(StackingAndFocusWmOnX11, TheFocusStaysInTheProgramAfterAnImportIsSaved)
{
    TOtherProgramWindow other;
    TMainForm& form = StartFramed();
    const xcb_window_t main = XWindowOf(form);
    const TRealMessageBoxes realBoxes;
    for (const bool onTop : {false, true}) {
        ASSERT_TRUE(ActivateByWindowManager(other.Id()));
        ASSERT_TRUE(ActivateByWindowManager(main));
        if (onTop)
            ASSERT_TRUE(PressKeys(QStringLiteral("ctrl+alt+t")));
        ASSERT_EQ(GetOptions()->GetAlwaysOnTop(), onTop);
        const QString rows = m_root.filePath(QStringLiteral("rows%1.txt").arg(onTop));
        QFile file(rows);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((onTop ? u"走 走 [zou3] /to go/\n"_qs : u"行 行 [xing2] /to walk/\n"_qs).toUtf8());
        file.close();

        TScopedFileDialogScript files({rows});
        int boxes = 0;
        // Every box (the language question, the save question) answered
        // with its default button, Yes.
        const std::function<void(QWidget*)> pressEnter = [&](QWidget*) {
            ++boxes;
            PressKeys(QStringLiteral("Return"));
        };
        AnswerNextDialog<TfrmImport>([&](TfrmImport* dialog) {
            AnswerNextModal(QMessageBox::staticMetaObject, pressEnter);
            AnswerNextModal(QMessageBox::staticMetaObject, pressEnter);
            dialog->btnImport->click();
        });
        TriggerIn(form, "actFileImport");
        DropDialogAnswers();   // a box not shown leaves its answer
        EXPECT_GE(boxes, 1) << "always on top " << onTop;
        EXPECT_TRUE(GetDictionary()->Saved) << "the save question got no Yes; always on top " << onTop;
        EXPECT_TRUE(ActiveWithin(main)) << "the focus went to window " << ActiveWindow()
                                        << ", not the main window; always on top " << onTop;
    }
}

// The welcome window comes up with the focus, at a first start and with
// Ctrl+Alt+W: Escape closes it at once, and the search box has the focus
// again.
TEST_F(StackingAndFocusWmOnX11, TheWelcomeWindowHasTheFocusAndEscapeClosesIt)
{
    SeedSettings({QStringLiteral("[Help]"), QStringLiteral("ShowWelcomeScreen=1")});
    TMainForm& form = StartFramed();
    const xcb_window_t main = XWindowOf(form);
    for (const QString opening : {u"first start"_qs, u"ctrl+alt+w"_qs}) {
        SCOPED_TRACE(opening.toStdString());
        if (opening != u"first start"_qs)
            ASSERT_TRUE(PressKeys(opening));
        ASSERT_TRUE(WelcomeFormExists() && GetWelcomeForm()->isVisible());
        ASSERT_TRUE(Framed(*GetWelcomeForm()));
        EXPECT_TRUE(ActiveWithin(XWindowOf(*GetWelcomeForm()))) << "the focus is in window " << ActiveWindow();
        ASSERT_TRUE(PressKeys(QStringLiteral("Escape")));
        EXPECT_FALSE(GetWelcomeForm()->isVisible()) << "Escape did not close the welcome window";
        EXPECT_TRUE(ActiveWithin(main));
        EXPECT_EQ(QApplication::focusWidget(), form.edtSearchText);
    }
}

// With Always On Top, File > Exit asks whether to save the editor's
// document; Yes opens the Save dialog in front of the main window.
TEST_F(StackingAndFocusWmOnX11, TheSaveDialogOfExitOpensInFrontOfTheStayOnTopWindow)
{
    TMainForm& form = StartFramed();
    TfrmDocViewer* editor = OpenEditor(form);
    ASSERT_NE(editor, nullptr);
    const xcb_window_t main = XWindowOf(form);
    ASSERT_TRUE(ActivateByWindowManager(main));
    ASSERT_TRUE(PressKeys(QStringLiteral("ctrl+alt+t")));
    ASSERT_TRUE(GetOptions()->GetAlwaysOnTop());
    const TRealMessageBoxes realBoxes;
    const TFileDialogHandler scripted = CurrentFileDialogHandler();
    SetFileDialogHandler(ShowQtFileDialog);   // the real Save dialog
    bool saveShown = false;
    bool inFront = false;
    AnswerNextModal(QMessageBox::staticMetaObject, [&](QWidget*) {
        AnswerNextModal(QFileDialog::staticMetaObject, [&](QWidget* dialog) {
            saveShown = true;
            inFront = Framed(*dialog) && StackedAbove(XWindowOf(*dialog), main);
            SaveScreen(QStringLiteral("exit-save-dialog-over-stay-on-top.png"));
            static_cast<QDialog*>(dialog)->reject();
        });
        PressKeys(QStringLiteral("Return"));   // Yes, save
    });
    TriggerIn(form, "actFileExit");
    DropDialogAnswers();
    SetFileDialogHandler(scripted);
    ASSERT_TRUE(saveShown) << "no Save dialog came";
    EXPECT_TRUE(inFront) << "the Save dialog opened behind the main window";
}

// The welcome window open (as at a first start), an ePub or HTML import
// into the editor, import after import, and the question a PDF export
// cancelled on its progress window asks ("discard the pages?"), leave the
// editor in front of the main window with the focus.
TEST_F(StackingAndFocusWmOnX11, TheEditorStaysInFrontAfterImportsAndTheCancelExportQuestion)
{
    TMainForm& form = StartFramed();
    ASSERT_NE(OpenWelcome(form), nullptr);   // as at a first start
    TfrmDocViewer* editor = OpenEditor(form);
    ASSERT_NE(editor, nullptr);
    const xcb_window_t main = XWindowOf(form);
    const xcb_window_t front = XWindowOf(*editor);
    const TRealMessageBoxes realBoxes;
    for (const int paragraphs : {1, 1500}) {
        SCOPED_TRACE(paragraphs);
        ASSERT_TRUE(ActivateByWindowManager(front));
        OpenPage(*editor, WritePage(paragraphs));
        EXPECT_TRUE(StackedAbove(front, main)) << "the main window came in front of the editor";
        EXPECT_TRUE(ActiveWithin(front)) << "the focus went to window " << ActiveWindow();
    }
    ASSERT_GT(GetCurrentDocument()->Words.Count(), 1000);

    TScopedFileDialogScript files({m_root.filePath(QStringLiteral("export.pdf"))});
    // Cancel is clicked on the progress window once the pages are under way.
    QTimer cancel;
    cancel.setInterval(20);
    QObject::connect(&cancel, &QTimer::timeout, [&cancel] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<TfrmProgress*>(window);
            if (progress && progress->isVisible() && progress->windowTitle().contains(QStringLiteral("Page"))) {
                cancel.stop();
                QTest::mouseClick(progress->btnCancel, Qt::LeftButton);
            }
        }
    });
    cancel.start();
    bool asked = false;
    AnswerNextModal(QMessageBox::staticMetaObject, [&asked](QWidget* box) {
        asked = box->windowTitle().startsWith(QStringLiteral("Cancel Export"));
        PressKeys(QStringLiteral("Return"));   // Yes: the pages are discarded
    });
    ASSERT_TRUE(ActivateByWindowManager(front));
    TriggerIn(*editor, "actFileExportToPDF");
    cancel.stop();
    DropDialogAnswers();
    Settle();
    ASSERT_TRUE(asked) << "no Cancel Export question came";
    EXPECT_TRUE(StackedAbove(front, main)) << "the main window came in front of the editor";
    EXPECT_TRUE(ActiveWithin(front)) << "the focus went to window " << ActiveWindow();
}

// The user inserts words from the main window, goes to the editor with
// Ctrl+D and opens its File menu with Alt+F, the first time and again,
// after the editor opened with the insertion and once it was open.
TEST_F(StackingAndFocusWmOnX11, AfterAnInsertionCtrlDAndAltFOpenTheEditorsFileMenu)
{
    TMainForm& form = StartFramed();
    const xcb_window_t main = XWindowOf(form);
    ASSERT_TRUE(ActivateByWindowManager(main));
    TfrmDocViewer* editor = OpenEditorByInsertion(form);
    ASSERT_NE(editor, nullptr);
    const xcb_window_t front = XWindowOf(*editor);
    for (const QString& next : {QString(), u"你好"_qs}) {
        SCOPED_TRACE(next.isEmpty() ? "the editor opened by the insertion" : "an insertion into the open editor");
        ASSERT_TRUE(ActivateByWindowManager(main));
        if (!next.isEmpty())
            Insert(form, next);
        ASSERT_TRUE(PressKeys(QStringLiteral("ctrl+d")));
        ASSERT_TRUE(ActiveWithin(front)) << "Ctrl+D left the focus in window " << ActiveWindow();
        EXPECT_EQ(MenusOpenedBy(QStringLiteral("alt+f")), QStringList({"mnuPreview"})) << "the first Alt+F";
        EXPECT_EQ(MenusOpenedBy(QStringLiteral("alt+f")), QStringList({"mnuPreview"})) << "the second Alt+F";
    }
    SaveScreen(QStringLiteral("editor-after-ctrl-d.png"));
}

// The editor open behind the main window, the user gives Document > Open
// in the main window (Ctrl+O) and leaves the open dialog with Escape: the
// main window stays in front with the focus; the editor comes forward
// only with a file opened.
TEST_F(StackingAndFocusWmOnX11, EscapeInTheMainWindowsOpenDialogLeavesTheFocusThere)
{
    TMainForm& form = StartFramed();
    TfrmDocViewer* editor = OpenEditor(form);
    ASSERT_NE(editor, nullptr);
    const xcb_window_t main = XWindowOf(form);
    const xcb_window_t behind = XWindowOf(*editor);
    const TFileDialogHandler scripted = CurrentFileDialogHandler();
    SetFileDialogHandler(ShowQtFileDialog);   // the real Open dialog
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(ActivateByWindowManager(main));
        ASSERT_TRUE(StackedAbove(main, behind));
        bool shown = false;
        AnswerNextModal(QFileDialog::staticMetaObject, [&](QWidget* dialog) {
            shown = Framed(*dialog) && ActiveWithin(XWindowOf(*dialog));
            PressKeys(QStringLiteral("Escape"));
        });
        ASSERT_TRUE(PressKeys(QStringLiteral("ctrl+o")));
        WaitFor([&] { return shown && !QApplication::activeModalWidget(); }, 5000);
        DropDialogAnswers();
        Settle();
        ASSERT_TRUE(shown) << "no Open dialog came with the focus";
        EXPECT_TRUE(ActiveWithin(main)) << "the focus went to window " << ActiveWindow() << ", the editor is "
                                        << behind;
        EXPECT_TRUE(StackedAbove(main, behind)) << "the editor came in front of the main window";
    }
    SetFileDialogHandler(scripted);
}

}  // namespace
