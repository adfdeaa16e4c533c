// The main window's side of the tray icon, the hot key and the single
// instance: the Show Brushwell command, the tray menu, the window calls,
// minimize and restore, and what a later start hands over.
#include <QAction>
#include <QMenu>

#include "foundation/settings/Options.h"
#include "platform/actions/CommandGuard.h"
#include "platform/text/Translation.h"
#include "shell/Main.h"
#include "shell/actions/ActionMaking.h"
#include "shell/clipboard/ClipboardWatch.h"
#include "shell/startup/MainWindowIcon.h"
#include "shell/system/AppWindowCalls.h"
#include "shell/system/GlobalHotKey.h"
#include "shell/system/SingleInstance.h"
#include "shell/system/TrayIcon.h"
#include "shell/system/X11WindowActivation.h"
#include "ui_TMainForm.h"

void TMainForm::RegisterSystemActions()
{
    actWindowShowBW = MakeAction(this, "actWindowShowBW", _("&Show Brushwell"), {});
    lstMainActions.Add(actWindowShowBW, [this] { actWindowShowBWExecute(); }, AlwaysEnabled);

    pmSysTray = new QMenu(this);
    pmSysTray->setObjectName(QStringLiteral("pmSysTray"));
    pmSysTray->addAction(actWindowShowBW);
    pmSysTray->addSeparator();
    pmSysTray->addActions({actWindowFullView, actWindowMiniView});
    pmSysTray->addSeparator();
    pmSysTray->addAction(actWindowAlwaysOnTop);
    pmSysTray->addSeparator();
    pmSysTray->addAction(actToolsWatchClipBd);
    pmSysTray->addSeparator();
    pmSysTray->addAction(ui->actFileExit);
    // The menu opens while the window may be minimized, when no idle pass
    // has updated the commands.
    lstMainActions.UpdateBeforeShowing(pmSysTray);

    TrayIcon = CreateTrayIcon();
    connect(TrayIcon.get(), &TTrayIcon::MouseDown, this, &TMainForm::TrayIconMouseDown);
    hkAppHotKey = CreateGlobalHotKey();
    connect(hkAppHotKey.get(), &TGlobalHotKey::activated, this, &TMainForm::hkAppHotKeyHotKey);
}

void TMainForm::ShowTrayIcon()
{
    TrayIcon->Show(BrushwellIcon(), QStringLiteral("Brushwell"), pmSysTray);
}

void TMainForm::SetUpAppHotKey()
{
    TBWOptions* options = GetOptions();
    hkAppHotKey->setShortcut(options->GetAppHotKey());
    hkAppHotKey->setActive(options->GetAppHotKeyActive());
}

void TMainForm::TrayIconMouseDown(Qt::MouseButton button)
{
    // The right button opens the menu.
    if (button == Qt::RightButton)
        return;
    RunAppWindowCalls(AppWindowCalls(acTrayClick, AppMinimized, GetOptions()->GetAppToFrontAllowed()));
}

void TMainForm::actWindowShowBWExecute()
{
    RunAppWindowCalls(AppWindowCalls(acShowCommand, AppMinimized, GetOptions()->GetAppToFrontAllowed()));
}

void TMainForm::hkAppHotKeyHotKey()
{
    RunAppWindowCalls(AppWindowCalls(acHotKey, AppMinimized, GetOptions()->GetAppToFrontAllowed()));
}

void TMainForm::RunAppWindowCalls(int calls)
{
    if (calls & awRestore)
        RestoreApplication();
    if (calls & awToFront)
        BringApplicationToFront();
    if (calls & awMinimize)
        MinimizeApplication();
}

void TMainForm::RestoreApplication()
{
    // A window minimized from the maximized state keeps that flag.
    if (windowState() & Qt::WindowMaximized)
        showMaximized();
    else
        showNormal();
    activateWindow();
    ActivateOnX11(this);
}

// Qt activates with the time of the last X event it read, which the X
// server ignores after the hot key or a hand-over: ActivateOnX11 asks
// again with a fresh one.
void TMainForm::BringApplicationToFront()
{
    raise();
    activateWindow();
    ActivateOnX11(this);
}

void TMainForm::MinimizeApplication()
{
    showMinimized();
}

void TMainForm::ApplicationEventsMinimize()
{
    AppMinimized = true;
    SetClipboardMonitoring(false);
}

void TMainForm::ApplicationEventsRestore()
{
    AppMinimized = false;
    SetClipboardMonitoring(GetOptions()->WatchClipboard);
}

void TMainForm::SetOneInstance(TSingleInstance* instance)
{
    OneInstance = instance;
    connect(instance, &TSingleInstance::CmdLineReceived, this, &TMainForm::HandOverReceived);
    instance->StartReceiving();
}

void TMainForm::HandOverReceived(const QStringList& arguments)
{
    RunGuarded(this, [&] {
        RunAppWindowCalls(AppWindowCalls(acHandOver, AppMinimized, true));
        OneInstanceCmdLineReceived(arguments);
    });
}

void TMainForm::OneInstanceCmdLineReceived(const QStringList& arguments)
{
    OpenCommandLineDocument(arguments);
}
