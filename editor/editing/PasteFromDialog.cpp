// "Paste Special...": the dialog, then the paste it describes.
#include "document/BWDocuments.h"
#include "document/clipboard/PasteOptions.h"
#include "editor/DocViewForm.h"
#include "editor/dialogs/DocPasteForm.h"
#include "editor/editing/ClipboardCommands.h"

void TfrmDocViewer::pmiPasteSpecialClick()
{
    // Every opening offers the automatic source, a paste into this
    // document with formatting, and no filter.
    quint8 source = poAutomatic;
    bool newDocument = false, autoFormat = true, noDefFilter = false, formatOnly = false;
    if (!PasteSpecialDialog(source, newDocument, autoFormat, noDefFilter, formatOnly))
        return;
    if (formatOnly) {
        GetCurrentDocument()->PasteFormat();
    } else {
        // Cancelled at New's save question: nothing goes into the document
        // the user chose to keep.
        if (newDocument && !NewDocument())
            return;
        if (!RunPaste(PastePlacementAtCaret(GetCurrentDocument()->GetCaretMode()), source, autoFormat))
            return;
    }
    if (noDefFilter)
        ApplyGridPresetNoDefinitions();
    RefreshViews(-1, false, false);
    GetCurrentDocument()->AddRestorePoint();
}
