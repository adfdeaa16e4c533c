// The caret of the page view: the view's own bar where the line painter
// last put it, hidden while the main window is active (the painter then
// draws a black bar itself), without a selection and while whole words
// are selected.
#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/view/PageView.h"
#include "foundation/desktop/MainFormServices.h"

void TfrmDocViewer::UpdateCaret()
{
    const TBWDocument& doc = *GetCurrentDocument();
    const bool shown = !MainFormServices().MainFormActive() && doc.HasSelection() && doc.GetCaretMode() != 0 &&
                       CaretRect.height() > 0;
    lstPreview->SetCaretBar(shown, CaretRect);
}
