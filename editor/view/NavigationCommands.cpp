// The handlers of the caret commands, Find next, the Select commands and
// the bookmark list. The caret commands are TSelectionController's over
// the current document; the window keeps only ExtendAtEnd and refreshes.
#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/view/BookmarkCombo.h"
#include "editor/view/DocumentSelectionHost.h"

// A current document must exist, since it is dereferenced unchecked. The host is built anew for
// each command, so a change of current document between two commands needs no resetting here.
void TfrmDocViewer::RunCaretCommand(TCaretCommand Command)
{
    TDocumentSelectionHost host(*GetCurrentDocument());
    // The controller is a temporary that ends with this statement. ExtendAtEnd is passed in
    // because the window, not the controller, keeps it between commands.
    const TSelectionStep step = TSelectionController(host).Run(Command, ExtendAtEnd);
    // A step that asks for no refresh ends here without an announcement; otherwise its word and
    // its follow flag go out unchanged.
    if (step.Refresh)
        GetCurrentDocument()->AnnounceChange({.ShowWord = step.Word, .FollowInMain = step.FollowInMain});
}

void TfrmDocViewer::actPrevGoLeftExecute()
{
    RunCaretCommand(ccGoLeft);
}

void TfrmDocViewer::actPrevGoRightExecute()
{
    RunCaretCommand(ccGoRight);
}

void TfrmDocViewer::actPrevGoUpExecute()
{
    RunCaretCommand(ccGoUp);
}

void TfrmDocViewer::actPrevGoDownExecute()
{
    RunCaretCommand(ccGoDown);
}

void TfrmDocViewer::actPrevGoLineStartExecute()
{
    RunCaretCommand(ccGoLineStart);
}

void TfrmDocViewer::actPrevGoLineEndExecute()
{
    RunCaretCommand(ccGoLineEnd);
}

void TfrmDocViewer::actPrevGoHomeExecute()
{
    RunCaretCommand(ccGoHome);
}

void TfrmDocViewer::actPrevGoEndExecute()
{
    RunCaretCommand(ccGoEnd);
}

void TfrmDocViewer::actPrevWordLeftExecute()
{
    RunCaretCommand(ccWordLeft);
}

void TfrmDocViewer::actPrevWordRightExecute()
{
    RunCaretCommand(ccWordRight);
}

void TfrmDocViewer::actPrevWordUpExecute()
{
    RunCaretCommand(ccWordUp);
}

void TfrmDocViewer::actPrevWordDownExecute()
{
    RunCaretCommand(ccWordDown);
}

void TfrmDocViewer::actPrevExtendLeftExecute()
{
    RunCaretCommand(ccExtendLeft);
}

void TfrmDocViewer::actPrevExtendRightExecute()
{
    RunCaretCommand(ccExtendRight);
}

void TfrmDocViewer::actPrevExtendUpExecute()
{
    RunCaretCommand(ccExtendUp);
}

void TfrmDocViewer::actPrevExtendDownExecute()
{
    RunCaretCommand(ccExtendDown);
}

void TfrmDocViewer::actPrevExtendLineStartExecute()
{
    RunCaretCommand(ccExtendLineStart);
}

void TfrmDocViewer::actPrevExtendLineEndExecute()
{
    RunCaretCommand(ccExtendLineEnd);
}

void TfrmDocViewer::actPrevExtendHomeExecute()
{
    RunCaretCommand(ccExtendHome);
}

void TfrmDocViewer::actPrevExtendEndExecute()
{
    RunCaretCommand(ccExtendEnd);
}

// Takes the same path as a caret move, so the step decides whether a refresh follows and whether
// the main window goes along.
void TfrmDocViewer::actFindNextExecute()
{
    RunCaretCommand(ccFindNext);
}

void TfrmDocViewer::actSelectNextUncheckedExecute()
{
    RunCaretCommand(ccSelectNextUnchecked);
}

// Works on the document directly: no controller runs, ExtendAtEnd is not consulted, and the
// announcement goes out unconditionally without naming a word to show.
void TfrmDocViewer::actSelectAllExecute()
{
    GetCurrentDocument()->SelectAll();
    GetCurrentDocument()->AnnounceChange();
}

void TfrmDocViewer::actSelectNoneExecute()
{
    GetCurrentDocument()->SelectNone();
    GetCurrentDocument()->AnnounceChange();
}

void TfrmDocViewer::actSelectParExecute()
{
    // The selection changes before the announcement, so that whatever refreshes on it finds the
    // new one.
    GetCurrentDocument()->SelectParagraphs();
    GetCurrentDocument()->AnnounceChange();
}

// The main window does not look the word up.
void TfrmDocViewer::GotoBookmark(const QString& Name)
{
    TBWDocument* doc = GetCurrentDocument();
    const int word = FindBookmarkWord(*doc, Name);
    // A negative index means no word was found for the name; the selection stays as it was and
    // nothing is announced.
    if (word < 0)
        return;
    TDocumentSelectionHost host(*doc);
    TSelectionController(host).SelectOnly(word);
    // FollowInMain is left at its default, unlike in RunCaretCommand, which passes on the step's
    // flag.
    GetCurrentDocument()->AnnounceChange({.ShowWord = word});
}
