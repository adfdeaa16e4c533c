// Backing the dictionary file up into a zip archive and restoring it from
// one. The messages keep their English texts.
#include "dictionary/DictionaryClass.h"
#include "document/DocEditorServices.h"
#include "foundation/Global.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/settings/Options.h"
#include "foundation/text/WallClock.h"
#include "platform/text/Translation.h"
#include "shell/Main.h"
#include "shell/clipboard/ClipboardWatch.h"
#include "shell/dictcommands/DictFileDialogs.h"

namespace {

// The backup takes the file on disk: unsaved changes are saved first when
// the user wants them in it. False when the user cancelled.
bool OfferSaveBeforeBackup(QWidget* owner)
{
    TDictionary* dictionary = GetDictionary();
    if (dictionary->Saved)
        return true;
    const int answer = ShowMessageBox(owner, QStringLiteral("Do you wish to save the dictionary?"),
                                      _("Save Dictionary"), mbYesNoCancel | mbIconQuestion);
    // A failed save has told its reason; the backup goes on with the file
    // on disk.
    if (answer == idYes)
        dictionary->SaveDictionary(true);
    return answer == idYes || answer == idNo;
}

// The failure with its reason: the dictionary file on disk is untouched.
void ShowRestoreFailure(QWidget* owner, const QString& reason)
{
    QString text =
        QStringLiteral("Sorry, backup copy could not be restored. The existing dictionary has been retained.");
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason + (reason.endsWith(u'.') ? QString() : QStringLiteral("."));
    ShowMessageBox(owner, text, QStringLiteral("Restore Failed"), mbOk | mbIconWarning);
}

bool ConfirmRestore(QWidget* owner)
{
    return ShowMessageBox(owner, QStringLiteral("The current Brushwell dictionary will be replaced by the backup copy."),
                          QStringLiteral("Restore Dictionary"), mbOkCancel | mbIconWarning | mbDefButton2)
           == idOk;
}

}  // namespace

void TMainForm::actBackupDictExecute()
{
    const TClipboardWatchPause pause;
    if (!OfferSaveBeforeBackup(this))
        return;
    const QString file = ChosenFile(this, BackupDialogRequest(GetOptions()->LastBackupFolder, WallClockNow()));
    if (file.isEmpty())
        return;
    if (!GetDictionary()->BackupDictionaryToZip(file)) {
        // Cancel in the progress window is the user's own choice.
        if (!ProgressCancelled)
            ShowMessageBox(this, QStringLiteral("Sorry, backup copy could not be created"),
                           QStringLiteral("Backup Failed"), mbOk | mbIconWarning);
        return;
    }
    GetOptions()->SetLastBackupFolder(FolderOfFile(file));
    ShowMessageBox(this, QStringLiteral("Backup copy created successfully"), QStringLiteral("Backup Completed"), mbOk);
}

void TMainForm::actRestoreDictExecute()
{
    const TClipboardWatchPause pause;
    TFileDialogRequest request = RestoreDialogRequest(GetOptions()->LastBackupFolder);
    OpenDialogShow(request);
    const QString file = ChosenFile(this, request);
    if (file.isEmpty())
        return;
    // A file that is no backup copy is refused, with the reason, before
    // any question.
    TDictionary* dictionary = GetDictionary();
    if (!dictionary->CheckBackupCopy(file)) {
        ShowRestoreFailure(this, dictionary->FileErrorText());
        return;
    }
    // The program ends without its close steps: the document open in the
    // editor gets its save question now, and Cancel keeps everything.
    if (!ConfirmRestore(this) || !DocEditorServices().QuerySaveDocument())
        return;
    GetOptions()->SetLastBackupFolder(FolderOfFile(file));
    if (!dictionary->RestoreDictionaryFromZip(file)) {
        ShowRestoreFailure(this, dictionary->FileErrorText());
        return;
    }
    ShowMessageBox(this,
                   QStringLiteral("Backup copy restored successfully. Brushwell will now be closed.\r"
                                  "Please reopen Brushwell to use the restored dictionary."),
                   QStringLiteral("Restore Completed"), mbOk);
    // The restored file is what the next start loads: no close step may
    // save the dictionary in memory over it.
    TerminateApplication();
}
