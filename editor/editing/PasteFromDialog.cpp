// "Paste Special...": the dialog, then the paste it describes.
#include "document/BWDocuments.h"
#include "document/clipboard/PasteOptions.h"
#include "document/model/EditScope.h"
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
    // Cancelled at New's save question: nothing goes into the document the
    // user chose to keep.
    if (!formatOnly && newDocument && !NewDocument())
        return;
    TEditScope edit(*GetCurrentDocument());
    if (formatOnly) {
        GetCurrentDocument()->PasteFormat();
    } else if (!RunPaste(PastePlacementAtCaret(GetCurrentDocument()->GetCaretMode()), source, autoFormat)) {
        edit.Cancel();
        return;
    }
    if (noDefFilter)
        ApplyGridPresetNoDefinitions();
}
