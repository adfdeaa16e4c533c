/*
 * Puts the page view at row 0, then scrolls to the selection's line if there is one.
 */
#include "editor/view/CaretScroll.h"

#include <algorithm>

#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/view/PageView.h"

void ScrollToCaretFromTop(TfrmDocViewer& Form)
{
    TPageView& view = *Form.lstPreview;
    view.SetTopRow(0);
    const TBWDocument& doc = *GetCurrentDocument();
    const int rows = view.RowCount();
    // A line outside the rows is moved to the nearest row.
    if (rows > 0 && doc.GetSelFirstWord() >= 0)
        view.ScrollToRow(std::clamp(doc.GetLineOfWord(doc.GetSelFirstWord(), Form.SimpleView), 0, rows - 1));
}
