// The main window's own commands in its action list: exit, options and
// the Help menu; the keys of every command in both views.
#include "foundation/desktop/OptionsDialogService.h"
#include "shell/Main.h"
#include "shell/clipboard/ClipboardWatch.h"
#include "shell/system/AppHotKeyPause.h"
#include "ui_TMainForm.h"

void TMainForm::RegisterActions()
{
    lstMainActions.Add(ui->actFileExit, [this] { actFileExitExecute(); });
    lstMainActions.Add(ui->actToolsOptions, [this] { ShowOptions(); });
    lstMainActions.Add(ui->actDocFmtFont, [this] { ShowOptions(); });
    lstMainActions.Add(ui->actHelpShow, [this] { BrushwellHelpClick(); }, AlwaysEnabled);
    lstMainActions.Add(ui->actHelpWelcomeScreen, [this] { actHelpWelcomeScreenExecute(); }, AlwaysEnabled);
    lstMainActions.Add(ui->actHelpBWHomePage, [this] { actHelpBWHomePageExecute(); }, AlwaysEnabled);
    lstMainActions.Add(ui->actHelpAboutBW, [this] { actHelpAboutBWExecute(); }, AlwaysEnabled);
    lstMainActions.Add(ui->mmiCopyInstallInfo, [this] { mmiCopyInstallInfoClick(); });
    lstMainActions.Add(ui->mmiOpenFolderProg, [this] { mmiOpenFolderProgClick(); });
    lstMainActions.Add(ui->mmiOpenFolderShared, [this] { mmiOpenFolderSharedClick(); });
    lstMainActions.Add(ui->mmiOpenFolderUser, [this] { mmiOpenFolderUserClick(); });
}

// A shortcut works only while its action sits on a visible widget of the
// active window, and the mini view hides the menu bar: each command whose
// keys work in the whole window is the window's own action too, so that
// they work in both views.
void TMainForm::AddShortcutsToWindow()
{
    const QList<QAction*> own = actions();
    for (QAction* action : lstMainActions.Actions())
        if (action->shortcutContext() == Qt::WindowShortcut && !own.contains(action))
            addAction(action);
}

void TMainForm::ShowOptions()
{
    TClipboardWatchPause pause;
    const TAppHotKeyPause hotKeyPause;
    OptionsDialogService().ShowOptionsDialog(0);
}
