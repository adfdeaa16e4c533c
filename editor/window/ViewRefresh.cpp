// RefreshViews, the one refresh every command of the editor (and the code
// outside it that changes the document) runs afterwards, and its steps.
#include <QFileInfo>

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

// The ribbon's state and the grid are drawn by their own parts of the
// window; until they exist these steps have nothing to show. The page
// view and its caret refresh in editor/view/.
void TfrmDocViewer::UpdateRibbon() {}

void TfrmDocViewer::RefreshDocGrid(bool RefilterGrid)
{
    (void)RefilterGrid;
}

void TfrmDocViewer::ClearGridSortsAndFilters() {}

void TfrmDocViewer::ArrangeGridColumns() {}

void TfrmDocViewer::FillParStyleCombo() {}

void TfrmDocViewer::EndGridCellEdit() {}

void TfrmDocViewer::ApplyGridPresetNoDefinitions() {}
