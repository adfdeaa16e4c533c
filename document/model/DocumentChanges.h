#pragma once
// How a document tells its views what changed. Every edit ends in one
// announcement (the end of its TEditScope, EditScope.h), and a command that
// changes only what the views show (a caret move, a view option) announces
// a plain refresh; the listeners (the editor window) refresh from it. The
// model itself never calls a window.
#include <functional>

#include "document/undo/RestorePoints.h"

class TBWDocument;

// What the views do with a change.
enum TViewUpdate : int {
    // Nothing: the command's views need no refresh.
    vuNone,
    // The word grid repaints; nothing else moved.
    vuGrid,
    // Every view: title, ribbon, grid, page view, status bar, caret.
    vuAll,
};

// A ShowWord that stands for the first selected word when the change is
// announced.
constexpr int ShowSelectedWord = -2;

struct TDocChange {
    // Asked by the code that changes the document:
    TViewUpdate Update = vuAll;
    // The word the page view brings into sight; -1 keeps its place.
    int ShowWord = -1;
    // The main window looks the selected word up (when the own editor is
    // its target).
    bool FollowInMain = false;
    // The grid's filters are applied afresh.
    bool RefilterGrid = false;

    // Filled in by the document as it announces:
    // The words or the document's values changed (the end of an edit), as
    // opposed to a refresh of what the views show.
    bool Edited = false;
    // The first word marked changed since the last layout (which clears
    // the marks); -1 when none is (removed words leave no mark).
    int FirstChangedWord = -1;
    // The next layout has work to do.
    bool LayoutDirty = false;
    // The selection or the caret differs from the edit's start.
    bool SelectionChanged = false;
};

// Adds what Later asks of the views to Earlier: the wider update, the
// later word to show, either's look-up and filter.
void MergeViewRequests(TDocChange& Earlier, const TDocChange& Later);

using TDocListener = std::function<void(TBWDocument& Doc, const TDocChange& Change)>;

// Listeners hear the changes of every document, in the order they were
// added, and tell them apart by the document. The id removes the listener.
int AddDocListener(TDocListener Listener);
void RemoveDocListener(int Id);

// The document's state of an open edit (TEditScope); internal to it.
struct TEditState {
    int Depth = 0;
    bool RestorePoint = false;
    bool Announce = false;
    TDocChange Change;
    int SelFirst = 0, SelLast = 0, CaretMode = 0;
    // The selection the edit started from, as its undo puts it back.
    TUndoSelection UndoStart;
};
