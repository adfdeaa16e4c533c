// Adding and editing entries from the result list, and its double click.
#include <QTableView>

#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/DictionaryEditor.h"
#include "foundation/settings/Options.h"
#include "shell/Main.h"
#include "shell/clipboard/ClipboardWatch.h"
#include "shell/dictcommands/EntryPrefill.h"
#include "shell/dictcommands/ResultRefill.h"
#include "shell/results/ResultListModel.h"

void TMainForm::AddDictEntry()
{
    const TClipboardWatchPause pause;
    const TBWOptions* options = GetOptions();
    const TEntryPrefill prefill = EntryPrefillOf(SelectedResult(), options->RomanizationScheme);
    const int mode = NewEntryLanguageMode(options->RomanizationScheme, options->CharacterSet);
    if (!EditDictionaryEntry(0, -1, mode, prefill.Definitions, prefill.Reading, prefill.Chinese))
        return;
    InvalidateIndexLists();
    const int entry = GetDictionary()->FindLastStoredWord();
    if (entry > 0) {
        FillResults({entry}, {}, false);
        SelectResultRow(0);
    }
}

void TMainForm::EditSelectedEntry(QObject* Sender)
{
    TDictionary* dictionary = GetDictionary();
    const int count = dictionary->GetEntryCount();
    const TResultRow* row = SelectedResult();
    if (!row || row->Id < 1 || row->Id > count)
        return;
    const bool paste = Sender == actPasteDefs;
    if (paste && (CopiedEntry < 1 || CopiedEntry > count))
        return;
    const int entry = row->Id;
    const TClipboardWatchPause pause;
    if (!EditDictionaryEntry(entry, paste ? CopiedEntry : -1, GetOptions()->GetLanguageMode(), {}, {}, {}))
        return;
    InvalidateIndexLists();
    // Saving stores the entry anew: it may come back under another number.
    const int stored = dictionary->FindLastStoredWord();
    // Without its new number, or when the save deleted a duplicate too (the
    // user agreed) and moved every later entry down, the rows' numbers
    // cannot be followed, nor can the copied entry's.
    if (stored <= 0 || dictionary->GetEntryCount() != count) {
        CopiedEntry = -1;
        RefillResultsFromSearch(*this);
        return;
    }
    RenumberResultIds(entry, stored);
    RenderAllResultRows(true);
    SelectNextDefinition(false);
}

void TMainForm::sgChinWordsCellDblClick(int row)
{
    const TResultRow* clicked = ResultRows->Row(row);
    if (clicked && row != SelectedResultRow())
        SelectResultRow(row);
    if (clicked && clicked->Id > 0)
        EditSelectedEntry(actDictEditWord);
    else
        AddDictEntry();
}
