// Deleting the selected row's entry from the dictionary.
#include "dictionary/DictionaryClass.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/text/Translation.h"
#include "shell/Main.h"
#include "shell/results/ResultListModel.h"
#include "ui_TMainForm.h"

void TMainForm::DeleteSelectedEntry()
{
    TDictionary* dictionary = GetDictionary();
    const int row = SelectedResultRow();
    const TResultRow* selected = SelectedResult();
    if (!selected || !dictionary->IsValidEntry(selected->Id))
        return;
    // Copied out of the row, because the rows are renumbered and one is removed further down.
    const int entry = selected->Id;
    if (ShowMessageBox(this, _("The selected entry will be permanently deleted from the dictionary."),
                       _("Delete Entry"), mbOkCancel | mbDefButton2)
        != idOk)
        return;
    dictionary->DeleteEntry(entry);
    // Both counts are read after the deletion, so the index is rebuilt for what remains.
    dictionary->RebuildRecordIndex(dictionary->GetEntryCount(), dictionary->GetDefinitionCount(0));
    InvalidateIndexLists();
    // The entries after it (the copied one too) move down by one.
    RenumberResultIds(entry, -1);
    // The deleted entry's row is still counted here, so 1 means that nothing would be left to
    // select.
    if (ResultCount() <= 1) {
        actSearchClearExecute(ui->actSearchClear);
        return;
    }
    ResultRows->RemoveRow(row);
    // The count is now one lower. Of five rows, deleting row 2 selects the row that moved up into
    // 2, and deleting row 4 selects row 3, the new last one.
    SelectResultRow(qMin(row, ResultCount() - 1));
    RenderAllResultRows(true);
    SelectNextDefinition(false);
}
