// Closing, hiding and showing the main window, and its first activation.
#include <QLineEdit>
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
    if (!FirstActivationDone) {
        ShowStatusMessage(m_startNote.isEmpty() ? _("Welcome to Brushwell!") : m_startNote, 10000);
        // The welcome window comes once the main window is up, not at the
        // first click into it (which it would then take the typing from).
        QTimer::singleShot(0, this, [this] { FirstFormActivate(); });
    }
}

void TMainForm::FirstFormActivate()
{
    if (SplashPending) {
        ReleaseSplashForm();
        SplashPending = false;
    }
    if (!FirstActivationDone) {
        // The search box has the focus back once the welcome window is
        // closed.
        edtSearchText->setFocus();
        if (GetOptions()->ShowWelcomeScreen)
            ShowWelcomeForm();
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
    // The mini view stores its own geometry; the full view
    // stores whether it is maximized and the normal geometry, read from
    // normalGeometry() because X11 applies a state change only later.
    if (IsMiniView) {
        SaveMiniViewGeometry();
        return;
    }
    TBWOptions* options = GetOptions();
    options->SetMaximized(isMaximized());
    StoreFullViewGeometry(normalGeometry());
}

void TMainForm::FormHide()
{
    if (Closing || ViewChanging || !AppInitialized)
        return;
    if (IsMiniView)
        SaveMiniViewGeometry();
    else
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
