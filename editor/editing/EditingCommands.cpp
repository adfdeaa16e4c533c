// The word editing commands of the window: each runs its TWordCommands
// step on the current document and ends by the table of CommandEndings.h;
// the update rules and the menus' states.
#include <QAction>
#include <QMenu>
#include <QTableView>

#include "dictionary/DictionaryClass.h"
#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/editing/CommandEndings.h"
#include "editor/editing/SegmentationHints.h"
#include "editor/editing/WordCommands.h"
#include "platform/actions/CommandGuard.h"
#include "platform/text/Translation.h"
#include "platform/widgets/CharSelectorButton.h"

namespace {

TWordCommands Commands(TfrmDocViewer* Form)
{
    return TWordCommands(*GetCurrentDocument(), Form);
}

}  // namespace

void TfrmDocViewer::RunEditingCommand(const std::function<void()>& Command)
{
    // The steps of the action list's dispatcher for a control that is not
    // an action.
    EndGridCellEdit();
    RunGuarded(this, Command);
}

void TfrmDocViewer::EndWordCommand(TWordCommand Command, TCommandOutcome Outcome)
{
    const TCommandEnding& ending = CommandEnding(Command);
    TBWDocument* doc = GetCurrentDocument();
    if (Outcome >= ending.RefreshFrom) {
        switch (ending.Refresh) {
        case vrNone:
            break;
        case vrGrid:
            grdDoc->viewport()->update();
            break;
        case vrKeepPlace:
            RefreshViews(-1, false, false);
            break;
        case vrShowSelection:
            RefreshViews(doc->GetSelFirstWord(), false, false);
            break;
        case vrFollowSelection:
            RefreshViews(doc->GetSelFirstWord(), true, true);
            break;
        }
    }
    if (Outcome >= ending.SnapshotFrom) {
        doc->AddRestorePoint();
        // The refresh came before the snapshot: undo and redo see it now.
        actUndoUpdate(actUndo);
        actRedoUpdate(actRedo);
    }
}

void TfrmDocViewer::actInsertWordExecute()
{
    EndWordCommand(wcInsertWord, Commands(this).InsertBlankWord());
}

void TfrmDocViewer::actInsertParagraphExecute()
{
    EndWordCommand(wcParagraphBreak, Commands(this).InsertParagraphBreak());
}

void TfrmDocViewer::InsertCRClick()
{
    EndWordCommand(wcEndOfParagraph, Commands(this).ToggleParagraphEnd());
}

void TfrmDocViewer::actDeleteWordsExecute()
{
    EndWordCommand(wcDelete, Commands(this).DeleteWords());
}

void TfrmDocViewer::actBackspaceExecute()
{
    EndWordCommand(wcBackspace, Commands(this).Backspace());
}

void TfrmDocViewer::MergeSelection()
{
    EndWordCommand(wcMerge, Commands(this).MergeSelection());
}

void TfrmDocViewer::MergeAsSuffix()
{
    EndWordCommand(wcMergeSuffix, Commands(this).MergeAsSuffix());
}

void TfrmDocViewer::SplitSelectedWord(QAction* Sender)
{
    const int mode = Sender ? Sender->data().toInt() : smAutomatic;
    EndWordCommand(wcSplit, Commands(this).SplitSelectedWord(mode));
}

void TfrmDocViewer::btnSplitWordClick()
{
    SplitSelectedWord(nullptr);
}

void TfrmDocViewer::selInsertPunctClick()
{
    selInsertPunctSelectChar(selInsertPunct->CurrentChar());
}

void TfrmDocViewer::selInsertPunctSelectChar(QChar Char)
{
    EndWordCommand(wcPunctuation, Commands(this).InsertPunctuation(Char));
}

void TfrmDocViewer::pmiWordLockedClick(bool Locked)
{
    EndWordCommand(wcLock, Commands(this).SetWordsLocked(Locked));
}

void TfrmDocViewer::pmiWordCheckedClick(bool Checked)
{
    EndWordCommand(wcCheck, Commands(this).SetWordsChecked(Checked));
}

void TfrmDocViewer::actRefreshWordFieldsExecute()
{
    EndWordCommand(wcRefreshFields, Commands(this).RefreshWordFields());
}

void TfrmDocViewer::pmiPrevAdvSegmentClick()
{
    const TSegmentHintStates states = ReadSegmentHints(*GetCurrentDocument(), *GetDictionary());
    for (QAction* item : pmPrevSegment->actions()) {
        item->setEnabled(states.Enabled);
        item->setChecked(states.Checked[item->data().toInt()]);
    }
}

void TfrmDocViewer::pmiPrevSegmentClick(QAction* Item)
{
    // The dictionary changes, not the document: no refresh, no snapshot.
    const auto hint = TSegmentHint(Item->data().toInt());
    if (ApplySegmentHint(*GetCurrentDocument(), *GetDictionary(), hint, Item->isChecked(), this))
        ShowStatusMessage(_("Segmentation details amended."), 5000);
}

void TfrmDocViewer::EnableWhenSelValid(QAction* Action)
{
    Action->setEnabled(GetCurrentDocument()->HasSelection());
}

void TfrmDocViewer::actMergeWordsUpdate(QAction* Action)
{
    Action->setEnabled(Commands(this).CanMerge());
}

void TfrmDocViewer::actSplitWordUpdate(QAction* Action)
{
    Action->setEnabled(Commands(this).CanSplit());
}

void TfrmDocViewer::actInsertCRUpdate(QAction* Action)
{
    Action->setChecked(Commands(this).EverySelectedWordHas(&TBWWordData::EndParagraph));
}

void TfrmDocViewer::pmSplitWordPopup()
{
    const int length = Commands(this).SingleSelectedLength();
    for (QAction* item : pmSplitAfterChar->actions())
        item->setVisible(length > item->data().toInt());
}

void TfrmDocViewer::pmPreviewPopup()
{
    TBWDocument* doc = GetCurrentDocument();
    const bool selection = doc->HasSelection();
    if (selection)
        doc->LookupWordEntry(doc->GetSelFirstWord(), true);
    const TWordCommands commands = Commands(this);
    pmiPrevSplitWord->setEnabled(commands.CanSplit());
    pmiPrevMergeWords->setEnabled(commands.CanMerge());
    pmiPrevWordFormat->setEnabled(selection);
    pmiPrevWordLocked->setEnabled(selection);
    pmiPrevWordLocked->setChecked(commands.EverySelectedWordHas(&TBWWordData::Locked));
    pmiPrevWordChecked->setEnabled(selection);
    pmiPrevWordChecked->setChecked(commands.EverySelectedWordHas(&TBWWordData::Checked));
}
