// RefreshViews, the one refresh that follows every change the document
// announces (the end of an edit, a caret move), and its steps.
#include <QFileInfo>
#include <QTableView>

#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "foundation/desktop/MainFormServices.h"
#include "platform/text/Translation.h"

namespace {

// TTargetApp's kind of the own editor.
constexpr int OwnEditorTargetKind = 3;

}  // namespace

void TfrmDocViewer::RefreshViews(int FromWord, bool FollowInMain, bool RefilterGrid)
{
    RefreshForm();
    UpdateRibbon();
    RefreshDocGrid(RefilterGrid);
    RefreshPreview(FromWord);
    RefreshStatusbar();
    if (FollowInMain && MainFormServices().TargetKind() == OwnEditorTargetKind)
        MainFormServices().LookUpCurrentDocWord();
    UpdateCaret();
    UpdateActionStates();
}

void TfrmDocViewer::DocumentChanged(TBWDocument& Doc, const TDocChange& Change)
{
    if (&Doc != GetCurrentDocument())
        return;
    // An edit has taken its restore point: Undo and Redo see it even where
    // the views need no refresh.
    if (Change.Edited) {
        actUndoUpdate(actUndo);
        actRedoUpdate(actRedo);
    }
    switch (Change.Update) {
    case vuNone:
        break;
    case vuGrid:
        grdDoc->viewport()->update();
        break;
    case vuAll:
        RefreshViews(Change.ShowWord, Change.FollowInMain, Change.RefilterGrid);
        break;
    }
}

void TfrmDocViewer::UpdateActionStates()
{
    aclDocViewForm.UpdateActions();
    aclPreviewTree.UpdateActions();
}

void TfrmDocViewer::RefreshForm()
{
    const QString fileName = GetCurrentDocument()->FileName;
    const QString title = fileName.isEmpty() ? _("Unsaved Document") : QFileInfo(fileName).fileName();
    if (windowTitle() != title)
        setWindowTitle(title);
}

// The ribbon's state is kept in editor/format/RibbonState.cpp, the grid
// refreshes in editor/grid/, the page view and its caret in editor/view/.

