// The main window with a fake tray icon and hot key, offscreen: the tray
// menu, the clicks, the Show command, the hot key and its rest around the
// options dialog, minimize and restore with the clipboard watch, and a
// later start's hand-over, which ends with the main window.
#include <QAction>
#include <QApplication>
#include <stdexcept>

#include "foundation/desktop/OptionsDialogService.h"
#include "shell/clipboard/ClipboardWatch.h"
#include "tests/shell/ShellFixture.h"
#include "tests/shell/system/SystemFakes.h"
#include "tests/support/QtPrinters.h"

namespace {

class SystemTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        SetTrayIconFactory([this] {
            auto tray = std::make_unique<TFakeTrayIcon>();
            m_tray = tray.get();
            return tray;
        });
        SetGlobalHotKeyFactory([this] {
            auto hotKey = std::make_unique<TFakeGlobalHotKey>();
            m_hotKey = hotKey.get();
            return hotKey;
        });
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        SetTrayIconFactory({});
        SetGlobalHotKeyFactory({});
    }

    TMainForm& StartShown()
    {
        TMainForm& form = Start();
        form.show();
        QCoreApplication::processEvents();
        form.FirstFormActivate();
        return form;
    }

    static void Trigger(TMainForm& form, const char* name)
    {
        QAction* action = form.findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }

    // The window that has the focus once the window system caught up.
    static QWidget* ActiveWindow()
    {
        QCoreApplication::processEvents();
        return QApplication::activeWindow();
    }

    TFakeTrayIcon* m_tray = nullptr;
    TFakeGlobalHotKey* m_hotKey = nullptr;
};

TEST_F(SystemTest, TheTrayIconShowsTheWindowCommandsInItsMenu)
{
    TMainForm& form = Start();
    ASSERT_NE(m_tray, nullptr);
    EXPECT_TRUE(m_tray->Shown);
    EXPECT_EQ(m_tray->Hint, QStringLiteral("Brushwell"));
    ASSERT_EQ(m_tray->Menu, form.pmSysTray);
    QStringList items;
    for (const QAction* item : form.pmSysTray->actions())
        items.append(item->isSeparator() ? QStringLiteral("-") : item->objectName());
    EXPECT_EQ(items, (QStringList{"actWindowShowBW", "-", "actWindowFullView", "actWindowMiniView", "-",
                                  "actWindowAlwaysOnTop", "-", "actToolsWatchClipBd", "-", "actFileExit"}));
}

// Without a notification area and without X11 the program starts as
// usual; the hot key tells why it is not there.
TEST_F(SystemTest, ADesktopWithoutTrayOrGlobalKeysStartsAsUsual)
{
    SetTrayIconFactory({});
    SetGlobalHotKeyFactory({});
    TMainForm& form = Start();
    EXPECT_TRUE(AppInitialized);
    EXPECT_FALSE(form.hkAppHotKey->IsSupported());
    EXPECT_FALSE(form.hkAppHotKey->IsRegistered());
    EXPECT_EQ(form.hkAppHotKey->Note(), HotKeyNeedsX11Note());
}

TEST_F(SystemTest, ALeftClickOnTheTrayIconTogglesMinimizedAndShown)
{
    TMainForm& form = StartShown();
    GetOptions()->SetAppToFrontAllowed(false);
    m_tray->Press(Qt::RightButton);   // the menu's button
    EXPECT_FALSE(form.isMinimized());
    m_tray->Press(Qt::LeftButton);
    EXPECT_TRUE(form.isMinimized());
    EXPECT_TRUE(form.AppMinimized);
    m_tray->Press(Qt::LeftButton);
    EXPECT_FALSE(form.isMinimized());
    EXPECT_FALSE(form.AppMinimized);

    // Where the window may come to the front, a click on the shown window
    // brings it there instead of minimizing it.
    GetOptions()->SetAppToFrontAllowed(true);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_EQ(ActiveWindow(), &other);
    m_tray->Press(Qt::MiddleButton);
    EXPECT_FALSE(form.isMinimized());
    EXPECT_EQ(ActiveWindow(), &form);
}

TEST_F(SystemTest, ShowBrushwellRestoresTheStateBeforeMinimizingAndNeverMinimizes)
{
    TMainForm& form = StartShown();
    form.showMaximized();
    form.showMinimized();
    ASSERT_TRUE(form.AppMinimized);
    Trigger(form, "actWindowShowBW");
    EXPECT_EQ(form.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowMaximized);
    EXPECT_FALSE(form.AppMinimized);

    GetOptions()->SetAppToFrontAllowed(false);
    Trigger(form, "actWindowShowBW");
    EXPECT_FALSE(form.isMinimized());
}

TEST_F(SystemTest, TheHotKeyRestoresFirstThenComesToTheFrontOnlyWhereAllowed)
{
    TMainForm& form = StartShown();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_EQ(ActiveWindow(), &other);

    GetOptions()->SetAppToFrontAllowed(false);
    m_hotKey->Press();
    EXPECT_EQ(ActiveWindow(), &other);
    form.showMinimized();
    m_hotKey->Press();
    EXPECT_FALSE(form.isMinimized());
    EXPECT_FALSE(form.AppMinimized);

    other.activateWindow();
    ASSERT_EQ(ActiveWindow(), &other);
    GetOptions()->SetAppToFrontAllowed(true);
    m_hotKey->Press();
    EXPECT_EQ(ActiveWindow(), &form);
}

// The key and its state come from the settings at start-up; the options
// dialog's hot-key editor has the keys to itself while it is open, and
// afterwards the hot key takes what the dialog stored, also when the dialog
// failed.
TEST_F(SystemTest, TheHotKeyRestsWhileTheOptionsDialogIsOpen)
{
    SeedSettings({"[System]", "AppHotKey=Shift+Ctrl+X", "AppHotKeyActive=0"});
    TMainForm& form = Start();
    EXPECT_EQ(m_hotKey->Calls, (QStringList{"setShortcut(Ctrl+Shift+X)", "setActive(false)"}));

    struct TDialog : TOptionsDialogService {
        void ShowOptionsDialog(int) override
        {
            ActiveWhileOpen = HotKey->Active;
            GetOptions()->SetAppHotKey(QKeyCombination(Qt::ControlModifier, Qt::Key_Backslash).toCombined());
            GetOptions()->SetAppHotKeyActive(true);
            if (Fails)
                throw std::runtime_error("dialog failed");
        }
        TFakeGlobalHotKey* HotKey = nullptr;
        bool ActiveWhileOpen = true;
        bool Fails = false;
    } dialog;
    dialog.HotKey = m_hotKey;
    SetOptionsDialogService(&dialog);
    form.ShowOptions();
    EXPECT_FALSE(dialog.ActiveWhileOpen);
    EXPECT_EQ(QKeySequence(m_hotKey->ShortCut).toString(), QStringLiteral("Ctrl+\\"));
    EXPECT_TRUE(m_hotKey->Active);

    dialog.Fails = true;
    dialog.ActiveWhileOpen = true;
    EXPECT_THROW(form.ShowOptions(), std::runtime_error);
    EXPECT_FALSE(dialog.ActiveWhileOpen);
    EXPECT_TRUE(m_hotKey->Active);
    SetOptionsDialogService(nullptr);
}

TEST_F(SystemTest, MinimizingPausesTheWatchAndRestoringFollowsItsCommand)
{
    TMainForm& form = StartShown();
    for (const bool watching : {true, false}) {
        SCOPED_TRACE(watching ? "watching" : "not watching");
        GetOptions()->SetWatchClipboard(watching);
        SetClipboardMonitoring(watching);
        form.showMinimized();
        EXPECT_TRUE(form.AppMinimized);
        EXPECT_FALSE(form.ClipMonitorEnabled);
        form.showNormal();
        EXPECT_FALSE(form.AppMinimized);
        EXPECT_EQ(form.ClipMonitorEnabled, watching);
    }
}

TEST_F(SystemTest, ALaterStartBringsTheWindowUpAndOpensItsFirstDocument)
{
    const QStringList files =
        WriteRootFiles({QStringLiteral("notes.txt"), QStringLiteral("Story.BWDOC"), QStringLiteral("b.bwdoc")});
    const QString& text = files[0];
    // The desktop's file type matches the suffix in any case, and so hands
    // such a document over.
    const QString& first = files[1];
    TMainForm& form = StartShown();
    TFakeSingleInstance instance;
    form.SetOneInstance(&instance);
    EXPECT_TRUE(instance.Receiving);

    form.showMinimized();
    instance.HandOver(files);
    EXPECT_FALSE(form.isMinimized());
    EXPECT_EQ(m_editor.Calls, (QStringList{QStringLiteral("Show"), QStringLiteral("Load(%1,true)").arg(first)}));

    m_editor.Calls.clear();
    instance.HandOver({text, m_root.filePath(QStringLiteral("gone.bwdoc"))});
    EXPECT_TRUE(m_editor.Calls.isEmpty());
}

// A program whose main window closed is ending: later starts no longer
// hand over to it. A close the user cancels keeps it receiving.
TEST_F(SystemTest, ClosingTheMainWindowStopsTheHandOver)
{
    TMainForm& form = StartShown();
    TFakeSingleInstance instance;
    form.SetOneInstance(&instance);
    GetDictionary()->Saved = false;
    TScopedMessageBoxScript script({idCancel, idNo});
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(instance.Receiving);
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(instance.Receiving);
}

}  // namespace
