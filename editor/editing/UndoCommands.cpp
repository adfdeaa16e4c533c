// Undo and redo over the document's own history of snapshots
// (document/undo/): the editor steps through it, clears it and switches it
// off or on; it keeps no history of its own.
#include <QAction>

#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/editing/CommandEndings.h"

namespace {

// Whether the snapshot Step away from the current one exists; undo and
// redo act only while the history is on.
bool CanStep(const TBWDocument& Doc, int Step)
{
    const TRestorePoints& history = Doc.RestorePoints;
    return history.Enabled() && history.GetItem(history.CurrentIndex() + Step) != nullptr;
}

TCommandOutcome StepHistory(TBWDocument& Doc, int Step)
{
    if (!CanStep(Doc, Step))
        return coNothing;
    return Doc.GotoRestorePoint(Doc.RestorePoints.CurrentIndex() + Step) ? coChanged : coNothing;
}

}  // namespace

void TfrmDocViewer::actUndoExecute()
{
    RunWordCommand(wcUndo, [this] {
        const TCommandOutcome outcome = StepHistory(*GetCurrentDocument(), -1);
        // The draft view shows no numbers, whatever the snapshot holds.
        SetSimpleView(SimpleView);
        return outcome;
    });
}

void TfrmDocViewer::actUndoUpdate(QAction* Action)
{
    Action->setEnabled(CanStep(*GetCurrentDocument(), -1));
}

void TfrmDocViewer::actRedoExecute()
{
    RunWordCommand(wcRedo, [this] {
        const TCommandOutcome outcome = StepHistory(*GetCurrentDocument(), 1);
        SetSimpleView(SimpleView);
        return outcome;
    });
}

void TfrmDocViewer::actRedoUpdate(QAction* Action)
{
    Action->setEnabled(CanStep(*GetCurrentDocument(), 1));
}

void TfrmDocViewer::actUndoClearExecute()
{
    TBWDocument* doc = GetCurrentDocument();
    doc->ClearRestorePoints(doc->RestorePoints.Enabled());
    UpdateActionStates();
}

void TfrmDocViewer::actUndoDisabledExecute()
{
    TBWDocument* doc = GetCurrentDocument();
    // The item's check after its own toggle: checked means off.
    doc->RestorePoints.SetEnabled(!actUndoDisabled->isChecked());
    doc->ClearRestorePoints(false);
    // The history starts again from the document as it is now.
    if (doc->RestorePoints.Enabled())
        doc->AddRestorePoint();
    UpdateActionStates();
}

void TfrmDocViewer::actUndoDisabledUpdate(QAction* Action)
{
    Action->setChecked(!GetCurrentDocument()->RestorePoints.Enabled());
}
