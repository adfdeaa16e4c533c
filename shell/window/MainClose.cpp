// Closing, hiding and showing the main window, and its first activation.
#include <QTimer>

#include "dictionary/DictionaryClass.h"
#include "document/DocEditorServices.h"
#include "foundation/Global.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/settings/Options.h"
#include "platform/text/Translation.h"
#include "shell/Main.h"
#include "shell/windows/SplashForm.h"
#include "shell/windows/WelcomeForm.h"

void TMainForm::FormShow()
{
    if (!AppInitialized)
        return;
    ReleaseSplashForm();
    SplashPending = false;
    if (!FirstActivationDone)
        ShowStatusMessage(_("Welcome to Brushwell!"), 10000);
}

void TMainForm::FirstFormActivate()
{
    if (SplashPending) {
        ReleaseSplashForm();
        SplashPending = false;
    }
    if (!FirstActivationDone) {
        if (GetOptions()->ShowWelcomeScreen) {
            TfrmWelcome* welcome = GetWelcomeForm();
            welcome->show();
            welcome->setFocus();
        }
        FirstActivationDone = true;
        MainKeyActive = false;
        DocViewerKeyActive = false;
    }
}

bool TMainForm::FormClose()
{
    if (!AppInitialized)
        return true;

    TDictionary* dictionary = GetDictionary();
    if (!dictionary->Saved) {
        const int answer = ShowMessageBox(this, QStringLiteral("Do you wish to save the dictionary?"),
                                          _("Save Dictionary"), mbYesNoCancel | mbIconQuestion);
        if (answer == idYes) {
            if (!dictionary->SaveDictionary(true))
                return false;
        } else if (answer != idNo) {
            return false;
        }
    }

    if (DocEditorServices().DocEditorExists() && !DocEditorServices().CloseDocEditor())
        return false;

    tmStatBar->stop();
    StoreGeometryAtClose();
    GetOptions()->SaveSettings();
    ReleaseWelcomeForm();
    Closing = true;
    return true;
}

void TMainForm::StoreGeometryAtClose()
{
    // The mini view stores its own geometry when it exists; the full view
    // stores whether it is maximized and the normal geometry, read from
    // normalGeometry() because X11 applies a state change only later.
    if (MiniView)
        return;
    TBWOptions* options = GetOptions();
    options->SetMaximized(isMaximized());
    StoreFullViewGeometry(normalGeometry());
}

void TMainForm::FormHide()
{
    if (Closing || ViewChanging || !AppInitialized)
        return;
    SaveFullViewGeometry();
}

void TMainForm::Exit1Click()
{
    close();
}

void TMainForm::actFileExitExecute()
{
    close();
}
