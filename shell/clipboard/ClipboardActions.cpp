// The Watch Clipboard command and the clipboard monitor: the action in the
// Tools menu, its tick and enabling, and the connection of the system
// clipboard's change signal to the change handler.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "foundation/settings/Options.h"
#include "platform/text/Translation.h"
#include "shell/Main.h"
#include "shell/clipboard/ClipboardWatch.h"
#include "ui_TMainForm.h"

void TMainForm::RegisterClipboardActions()
{
    actToolsWatchClipBd = new QAction(_("&Watch Clipboard"), this);
    actToolsWatchClipBd->setObjectName(QStringLiteral("actToolsWatchClipBd"));
    actToolsWatchClipBd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    actToolsWatchClipBd->setToolTip(_("Automatically look up Chinese words copied to clipboard"));
    actToolsWatchClipBd->setCheckable(true);
    addAction(actToolsWatchClipBd);
    ui->mmiTools->insertAction(ui->actToolsOptions, actToolsWatchClipBd);
    ui->mmiTools->insertSeparator(ui->actToolsOptions);
    lstMainActions.Add(actToolsWatchClipBd, [this] { ClipMonClick(); },
                       [this](QAction*) { actToolsWatchClipBdUpdate(); });

    // The monitor: every change reaches the handler, which stands back
    // unless the watch is on (ClipMonitorEnabled).
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { ClipboardChange(QGuiApplication::clipboard()); });
    PauseClipboardWatchWhileBlocked(this);
}

void TMainForm::ClipMonClick()
{
    TBWOptions* options = GetOptions();
    if (IsMiniView) {
        SetClipboardMonitoring(false);
        options->SetWatchClipboard(false);
        actToolsWatchClipBdUpdate();
        return;
    }
    const bool was = options->WatchClipboard;
    SetClipboardMonitoring(!was);
    if (!was) {
        // Switching on looks up what the clipboard holds now: a monitor
        // being enabled does not fire by itself.
        LastClipTime = 0;
        ClipboardChange(this);
    }
    options->SetWatchClipboard(!was);
    actToolsWatchClipBdUpdate();
}

void TMainForm::actToolsWatchClipBdUpdate()
{
    actToolsWatchClipBd->setChecked(GetOptions()->WatchClipboard);
    actToolsWatchClipBd->setEnabled(!IsMiniView);
}
