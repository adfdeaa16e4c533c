/*
 * Runs the main window's commands through their actions and keys, and checks the flags, message
 * boxes and opened pages that result. Each test builds the window with Start, finds actions by
 * object name and triggers them or sends key events. Pages and folders are not really opened: the
 * fixture records both in OpenedPages, which starts empty for each test. A scripted message box
 * has to be in place before the command that shows a box, since it supplies the answer and keeps
 * what was shown.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <stdexcept>

#include "shell/clipboard/ClipboardWatch.h"
#include "tests/shell/ShellFixture.h"

namespace {

QAction* Action(TMainForm& form, const char* name)
{
    // The ASSERT macros need a function returning void, so a missing action is reported by name
    // with EXPECT and null is returned.
    QAction* action = form.findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
}

}  // namespace

TEST_F(ShellTest, KeysAndActivationSetTheArbitrationFlags)
{
    TMainForm& form = Start();
    // Starts inactive, so that the key press alone must make the form active.
    form.SetMainFormActive(false);
    QLineEdit* search = form.findChild<QLineEdit*>(QStringLiteral("edtSearchText"));
    // Press and release are sent apart because MainKeyActive holds only while the key is down.
    QTest::keyPress(search, Qt::Key_A);
    EXPECT_TRUE(form.MainFormActive);
    EXPECT_TRUE(form.MainKeyActive);
    QTest::keyRelease(search, Qt::Key_A);
    EXPECT_FALSE(form.MainKeyActive);

    form.SetDocViewerKeyActive(true);
    EXPECT_FALSE(form.MainKeyActive);
    // The two key flags exclude each other: setting the main window's clears the editor's.
    form.SetMainKeyActive(true);
    EXPECT_FALSE(form.DocViewerKeyActive);

    // Activation is tried from the opposite state, with the editor holding the key and the form
    // inactive; it must clear both key flags.
    form.SetDocViewerKeyActive(true);
    form.SetMainFormActive(false);
    form.ActivateMainForm();
    EXPECT_TRUE(form.MainFormActive);
    EXPECT_FALSE(form.DocViewerKeyActive);
    EXPECT_FALSE(form.MainKeyActive);
}

TEST_F(ShellTest, ActionsStandBackWhileAKeyIsDownInTheEditor)
{
    TMainForm& form = Start();
    form.SetDocViewerKeyActive(true);
    Action(form, "actHelpShow")->trigger();
    EXPECT_TRUE(OpenedPages().isEmpty());

    form.SetDocViewerKeyActive(false);
    Action(form, "actHelpShow")->trigger();
    // Exactly one page also shows that the trigger held back earlier is dropped, not carried out
    // later.
    ASSERT_EQ(OpenedPages().size(), 1);
    EXPECT_TRUE(OpenedPages()[0].toLocalFile().endsWith(QStringLiteral("help/index.html")));
}

TEST_F(ShellTest, AnErrorInACommandBecomesAnErrorBoxAndTheProgramGoesOn)
{
    TMainForm& form = Start();
    // The action is local and goes before TearDown frees the form, so its parent never deletes it.
    QAction failing(QStringLiteral("Fail"), &form);
    form.lstMainActions.Add(&failing, [] { throw std::runtime_error("the command failed"); });
    TScopedMessageBoxScript script({idOk});
    failing.trigger();
    ASSERT_EQ(script.Script().Shown().size(), 1);
    EXPECT_EQ(script.Script().Shown()[0].Text, QStringLiteral("the command failed"));
    // The mask keeps the icon bits of the flags and leaves out the buttons.
    EXPECT_EQ(script.Script().Shown()[0].Flags & 0xF0, mbIconError);
    // A normal command afterwards shows that the exception did not stop the action list from
    // working.
    Action(form, "actHelpShow")->trigger();
    EXPECT_EQ(OpenedPages().size(), 1);
}

TEST_F(ShellTest, TheHelpActionsStayEnabledAndHaveTheirShortcuts)
{
    TMainForm& form = Start();
    struct TCase {
        const char* Name;
        const char* Shortcut;
    };
    for (const TCase c : {TCase{"actHelpShow", "F1"}, TCase{"actHelpWelcomeScreen", "Ctrl+Alt+W"},
                          TCase{"actHelpBWHomePage", "Ctrl+Alt+H"}, TCase{"actHelpAboutBW", "Ctrl+Alt+A"},
                          TCase{"actFileExit", "Alt+F4"}, TCase{"actToolsOptions", "Ctrl+F5"}}) {
        QAction* action = Action(form, c.Name);
        // Disabled by hand, so that the check below can pass only if UpdateActions enables the
        // help actions again. The exit and options actions are checked for their shortcuts alone.
        action->setEnabled(false);
        EXPECT_EQ(action->shortcut().toString(), QString::fromLatin1(c.Shortcut)) << c.Name;
    }
    form.UpdateActions();
    for (const char* name : {"actHelpShow", "actHelpWelcomeScreen", "actHelpBWHomePage", "actHelpAboutBW"})
        EXPECT_TRUE(Action(form, name)->isEnabled()) << name;
}

TEST_F(ShellTest, InstallationInfoAndFolders)
{
    TMainForm& form = Start();
    {
        // The script lives in its own block, so it is gone before the later commands and the
        // second script.
        TScopedMessageBoxScript script({idOk});
        Action(form, "mmiCopyInstallInfo")->trigger();
        ASSERT_EQ(script.Script().Shown().size(), 1);
        EXPECT_EQ(script.Script().Shown()[0].Caption, QStringLiteral("Information Copied"));
    }
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("BrushwellVersion=\"1.42\"\r\nProgramFolder=\"%1\"\r\nSharedFolder=\"%2\"\r\n"
                             "UserFolder=\"%3\"\r\n")
                  .arg(ProgramFolder, m_shared, m_user));

    Action(form, "mmiOpenFolderUser")->trigger();
    Action(form, "mmiOpenFolderShared")->trigger();
    Action(form, "actHelpBWHomePage")->trigger();
    // The help opener and the desktop opener write to the same list, so the three entries stand in
    // the order of the triggers.
    ASSERT_EQ(OpenedPages().size(), 3);
    EXPECT_EQ(OpenedPages()[0], QUrl::fromLocalFile(m_user));
    EXPECT_EQ(OpenedPages()[1], QUrl::fromLocalFile(m_shared));
    EXPECT_TRUE(OpenedPages()[2].toLocalFile().endsWith(QStringLiteral("help/index.html")));

    // A desktop that cannot open the folder: said in a box that names it.
    SetDesktopOpener([](const QUrl&) { return false; });
    // One answer for the one box expected; the opener set above now reports failure.
    TScopedMessageBoxScript boxes({idOk});
    Action(form, "mmiOpenFolderUser")->trigger();
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_TRUE(boxes.Script().Shown()[0].Text.contains(QDir::toNativeSeparators(m_user)));
}

TEST_F(ShellTest, TheClipboardWatchIsPausedAroundADialogAndReturnsToItsFlag)
{
    TMainForm& form = Start();
    for (const bool watching : {false, true}) {
        GetOptions()->SetWatchClipboard(watching);
        SetClipboardMonitoring(watching);
        {
            // The pause lasts as long as this object. Inside the block the watch is suspended
            // whatever it was before; afterwards it follows the flag: with watching false it stays
            // suspended, with true the monitor is on again.
            TClipboardWatchPause pause;
            EXPECT_TRUE(form.ClipWatchSuspended);
            EXPECT_FALSE(form.ClipMonitorEnabled);
        }
        EXPECT_EQ(form.ClipWatchSuspended, !watching);
        EXPECT_EQ(form.ClipMonitorEnabled, watching);
    }
}

TEST_F(ShellTest, UpdateCallbacksRunWhenTheLoopGoesIdleAfterInput)
{
    TMainForm& form = Start();
    QAction* help = Action(form, "actHelpShow");
    // Nothing here calls UpdateActions: the key click is the input, and qWaitFor runs the event
    // loop until the idle update enables the action, for two seconds at most.
    help->setEnabled(false);
    QTest::keyClick(form.findChild<QLineEdit*>(QStringLiteral("edtSearchText")), Qt::Key_B);
    EXPECT_TRUE(QTest::qWaitFor([help] { return help->isEnabled(); }, 2000));
}

// Each command whose keys work in the whole window is reached by pressing
// them into the focused widget, in the full view and in the mini view,
// whose menu bar is hidden. The commands record and stand back.
TEST_F(ShellTest, EveryCommandsKeysWorkInBothViews)
{
    TMainForm& form = Start();
    form.show();
    QList<QAction*> reached;
    // The recorder is called even though the gate then refuses every command, so pressing Alt+F4
    // or Ctrl+F5 neither closes the window nor opens a dialog.
    form.lstMainActions.SetBeforeExecute([&reached](QAction* action) { reached.append(action); });
    form.lstMainActions.SetGate([] { return false; });
    QStringList pressed;
    for (const bool mini : {false, true}) {
        form.SetMiniView(mini);
        form.activateWindow();
        // Window shortcuts are matched only in the active window, so the keys must wait for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.UpdateActions();
        // The search box, which holds the focus in either view.
        QWidget* focused = form.edtSearchText;
        for (QAction* action : form.lstMainActions.Actions()) {
            // Actions with a narrower or wider shortcut context are left out, as are those
            // disabled in the present state.
            if (action->shortcutContext() != Qt::WindowShortcut || !action->isEnabled())
                continue;
            for (const QKeySequence& keys : action->shortcuts()) {
                // Emptied before each key sequence, so that an earlier press cannot count for this
                // one.
                reached.clear();
                QTest::keySequence(focused, keys);
                EXPECT_TRUE(reached.contains(action))
                    << (mini ? "mini view: " : "full view: ") << action->objectName().toStdString() << " "
                    << keys.toString().toStdString();
                // Only the mini view's keys are collected, as there the hidden menu bar could make
                // shortcuts fail.
                if (mini)
                    pressed << keys.toString();
            }
        }
    }
    // The loop skips disabled actions without a word, so this list makes sure that at least these
    // six were really pressed in the mini view.
    for (const char* keys : {"Alt+F4", "Ctrl+F5", "F1", "Ctrl+Alt+W", "Ctrl+Alt+H", "Ctrl+Alt+A"})
        EXPECT_TRUE(pressed.contains(QString::fromLatin1(keys))) << keys;
}
