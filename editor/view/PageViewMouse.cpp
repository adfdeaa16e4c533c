// The mouse on the page view: a press in the page column selects the word
// under it (or puts the caret beside it), a right press opens the view's
// context menu, a double click brings the main window forward.
#include <QMenu>
#include <QScrollBar>

#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/view/PageView.h"
#include "foundation/desktop/MainFormServices.h"

namespace {

// The layout line a row shows; -1 for a row without one.
int LineOfRow(const TBWDocument& Doc, bool SimpleView, int Row)
{
    int line = -1;
    if (SimpleView)
        line = Row;
    else if (Row >= 0 && Row < Doc.Rows.size() && Doc.Rows[Row].Kind == rkLine)
        line = Doc.Rows[Row].Line;
    return line >= 0 && line < Doc.Lines.size() ? line : -1;
}

bool InSelection(const TBWDocument& Doc, int Word)
{
    return Doc.HasSelection() && Word >= Doc.GetSelFirstWord() && Word <= Doc.GetSelLastWord();
}

}  // namespace

void TfrmDocViewer::lstPreviewMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    const int row = lstPreview->RowAt(Y);
    if (row >= 0 && lstPreview->ColumnAt(X) == 1) {
        TBWDocument& doc = *GetCurrentDocument();
        const int line = LineOfRow(doc, SimpleView, row);
        quint8 caret = 0;
        const int word = line >= 0 ? doc.HitTestLine(line, lstPreview->PageX(X), msDrawing, caret) : -1;
        if (line < 0) {
            GetCurrentDocument()->AnnounceChange();
        } else if (word >= 0 && word < doc.Words.Count() && !(Button == Qt::RightButton && InSelection(doc, word))) {
            const bool extend = Shift.testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier);
            doc.SelectWord(word, extend);
            doc.SetCaretMode(extend ? 0 : caret);
            const int sideways = lstPreview->horizontalScrollBar()->value();
            GetCurrentDocument()->AnnounceChange({.ShowWord = word, .FollowInMain = true});
            lstPreview->ScrollToRow(row);
            lstPreview->horizontalScrollBar()->setValue(sideways);
        }
    }
    if (Button == Qt::RightButton && !pmPreview->isEmpty())
        pmPreview->popup(lstPreview->viewport()->mapToGlobal(QPoint(X, Y)));
}

void TfrmDocViewer::lstPreviewDblClick()
{
    MainFormServices().ActivateMainForm();
}
