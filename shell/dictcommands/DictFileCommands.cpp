// Saving the dictionary, and importing and exporting entries through
// their dialogs.
#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/ExportForm.h"
#include "dictionary/dialogs/ImportForm.h"
#include "foundation/settings/Options.h"
#include "foundation/text/WallClock.h"
#include "shell/Main.h"
#include "shell/clipboard/ClipboardWatch.h"
#include "shell/dictcommands/DictFileDialogs.h"
#include "shell/dictcommands/ResultRefill.h"

void TMainForm::actFileSaveExecute()
{
    GetDictionary()->SaveDictionary(true);
}

// Enabled only while there are unsaved changes; accepting the settings dialog, for one, clears
// Saved.
void TMainForm::actFileSaveUpdate()
{
    actFileSave->setEnabled(!GetDictionary()->Saved);
}

void TMainForm::actFileImportExecute()
{
    // Lives until the method returns, so the pause covers the file dialog and the import itself.
    const TClipboardWatchPause pause;
    TFileDialogRequest request = ImportDialogRequest(GetOptions()->LastExportFolder);
    OpenDialogShow(request);
    const QString file = ChosenFile(this, request);
    if (file.isEmpty())
        return;
    // Import and export share this one remembered folder. It is stored before the import runs, so
    // it is kept even when the import returns false.
    GetOptions()->SetLastExportFolder(FolderOfFile(file));
    if (!ImportDictionaryFile(file))
        return;
    // Comes before the refill, which relies on the lists' selection being gone and searches by the
    // text box alone.
    InvalidateIndexLists();
    // Merged entries are stored anew under other numbers.
    RefillResultsFromSearch(*this);
}

void TMainForm::actFileExportExecute()
{
    const TClipboardWatchPause pause;
    // The clock is read as the request is built, so the proposed name carries the time at which
    // the dialog opens.
    const QString file = ChosenFile(this, ExportDialogRequest(GetOptions()->LastExportFolder, WallClockNow()));
    if (file.isEmpty())
        return;
    GetOptions()->SetLastExportFolder(FolderOfFile(file));
    // Pinyin and Yale with tone digits.
    ExportDictionaryFile(file, 2, 22);
}
