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

// The ribbon's state is kept in editor/format/RibbonState.cpp, the grid
// refreshes in editor/grid/, the page view and its caret in editor/view/.

