// The word editing commands of the window: each runs its TWordCommands
// step on the current document and ends by the table of CommandEndings.h;
// the update rules and the menus' states.
#include <QAction>
#include <QMenu>
#include <QTableView>

#include "dictionary/DictionaryClass.h"
#include "document/BWDocuments.h"
#include "document/model/EditScope.h"
#include "editor/DocViewForm.h"
#include "editor/editing/CommandEndings.h"
#include "editor/editing/SegmentationHints.h"
#include "editor/editing/WordCommands.h"
#include "platform/actions/CommandGuard.h"
#include "platform/text/Translation.h"
#include "platform/widgets/CharSelectorButton.h"

namespace {

// Made afresh for each call, so that a command or update rule works on the document that is
// current at that moment. There must be one, as the pointer is used unchecked.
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

// Runs one command and applies its ending. If Delete returns coUnchanged, its row gives a full
// refresh that follows the selection and keeps the snapshot. If it returns coNothing, both
// thresholds are missed: no refresh and no snapshot.
void TfrmDocViewer::RunWordCommand(TWordCommand Command, const std::function<TCommandOutcome()>& Run)
{
    const TCommandEnding& ending = CommandEnding(Command);
    // Opened before Run, so that the changes fall inside the scope. What it should refresh and
    // keep is set afterwards, when the outcome is known.
    TEditScope edit(*GetCurrentDocument());
    const TCommandOutcome outcome = Run();
    // Indexed by TViewRefresh, so the entries must follow its order: vrNone, vrGrid, then three
    // kinds that refresh everything and differ only in the fields set below.
    const TViewUpdate update[] = {vuNone, vuGrid, vuAll, vuAll, vuAll};
    TDocChange views;
    if (outcome >= ending.RefreshFrom) {
        views.Update = update[ending.Refresh];
        // Relies on vrShowSelection and vrFollowSelection being the last values of TViewRefresh.
        // The kinds before them give -1, which leaves the page view where it is.
        views.ShowWord = ending.Refresh >= vrShowSelection ? ShowSelectedWord : -1;
        views.FollowInMain = views.RefilterGrid = ending.Refresh == vrFollowSelection;
    } else {
        views.Update = vuNone;
    }
    edit.SetViews(views);
    // Tested apart from the refresh, because the thresholds differ: a paragraph break never
    // refreshes here but keeps its snapshot from coUnchanged on.
    if (outcome < ending.SnapshotFrom)
        edit.SkipRestorePoint();
}

void TfrmDocViewer::actInsertWordExecute()
{
    RunWordCommand(wcInsertWord, [&] { return Commands(this).InsertBlankWord(); });
}

void TfrmDocViewer::actInsertParagraphExecute()
{
    RunWordCommand(wcParagraphBreak, [&] { return Commands(this).InsertParagraphBreak(); });
}

void TfrmDocViewer::InsertCRClick()
{
    RunWordCommand(wcEndOfParagraph, [&] { return Commands(this).ToggleParagraphEnd(); });
}

void TfrmDocViewer::actDeleteWordsExecute()
{
    RunWordCommand(wcDelete, [&] { return Commands(this).DeleteWords(); });
}

void TfrmDocViewer::actBackspaceExecute()
{
    RunWordCommand(wcBackspace, [&] { return Commands(this).Backspace(); });
}

void TfrmDocViewer::MergeSelection()
{
    RunWordCommand(wcMerge, [&] { return Commands(this).MergeSelection(); });
}

void TfrmDocViewer::MergeAsSuffix()
{
    RunWordCommand(wcMergeSuffix, [&] { return Commands(this).MergeAsSuffix(); });
}

void TfrmDocViewer::SplitSelectedWord(QAction* Sender)
{
    // A menu item brings its mode as data. Without a sender, as from btnSplitWordClick, the split
    // is automatic.
    const int mode = Sender ? Sender->data().toInt() : smAutomatic;
    RunWordCommand(wcSplit, [&] { return Commands(this).SplitSelectedWord(mode); });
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
    RunWordCommand(wcPunctuation, [&] { return Commands(this).InsertPunctuation(Char); });
}

// Locked is the item's state after the click, so the words are set to that value and not toggled
// one by one.
void TfrmDocViewer::pmiWordLockedClick(bool Locked)
{
    RunWordCommand(wcLock, [&] { return Commands(this).SetWordsLocked(Locked); });
}

void TfrmDocViewer::pmiWordCheckedClick(bool Checked)
{
    RunWordCommand(wcCheck, [&] { return Commands(this).SetWordsChecked(Checked); });
}

void TfrmDocViewer::actRefreshWordFieldsExecute()
{
    RunWordCommand(wcRefreshFields, [&] { return Commands(this).RefreshWordFields(); });
}

void TfrmDocViewer::pmiPrevAdvSegmentClick()
{
    const TSegmentHintStates states = ReadSegmentHints(*GetCurrentDocument(), *GetDictionary());
    for (QAction* item : pmPrevSegment->actions()) {
        item->setEnabled(states.Enabled);
        // The data set in SetUpEditingMenus is the index here, so an item's number must stay
        // within Checked.
        item->setChecked(states.Checked[item->data().toInt()]);
    }
}

void TfrmDocViewer::pmiPrevSegmentClick(QAction* Item)
{
    // The dictionary changes, not the document: no refresh, no snapshot.
    const auto hint = TSegmentHint(Item->data().toInt());
    // The item was flipped by the click, so isChecked() is the state wanted now. The message
    // appears only if the hint was applied.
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
    // Sets the check mark only and leaves the action enabled. With a mixed selection the mark is
    // off.
    Action->setChecked(Commands(this).EverySelectedWordHas(&TBWWordData::EndParagraph));
}

void TfrmDocViewer::pmSplitWordPopup()
{
    const int length = Commands(this).SingleSelectedLength();
    // A split after n needs at least one character behind it: a word of three characters shows 1
    // and 2 and hides 3 to 9.
    for (QAction* item : pmSplitAfterChar->actions())
        item->setVisible(length > item->data().toInt());
}

// Sets the states of the items that have no update rule in the table, each time the context menu
// opens.
void TfrmDocViewer::pmPreviewPopup()
{
    TBWDocument* doc = GetCurrentDocument();
    const bool selection = doc->HasSelection();
    // Only with a selection, as there is no first selected word otherwise.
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
