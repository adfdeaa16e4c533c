#pragma once
// How each word editing command ends, in one table: which refresh of the
// editor's views follows it and whether an undo snapshot of the document
// is taken, each from which outcome of the command on.
#include "editor/editing/WordCommands.h"

enum TWordCommand : int {
    wcInsertWord,
    wcParagraphBreak,
    wcEndOfParagraph,
    wcPunctuation,
    wcRefreshFields,
    wcCheck,
    wcMergeSuffix,
    wcDelete,
    wcBackspace,
    wcMerge,
    wcSplit,
    wcLock,
    wcUndo,
    wcRedo,
};

enum TViewRefresh : int {
    // Nothing, or the document's operation refreshed the views itself.
    vrNone,
    // The word grid repainted only.
    vrGrid,
    // RefreshViews(-1, false, false): the page view keeps its place.
    vrKeepPlace,
    // RefreshViews(first selected word, false, false).
    vrShowSelection,
    // RefreshViews(first selected word, true, true): the main window looks
    // the word up and the grid's filters are built again.
    vrFollowSelection,
};

// An outcome no command reaches: the step never happens.
constexpr int NeverAfter = coChanged + 1;

struct TCommandEnding {
    TWordCommand Command;
    TViewRefresh Refresh;
    // The least outcome that refreshes and that takes the snapshot.
    int RefreshFrom;
    int SnapshotFrom;
};

const TCommandEnding& CommandEnding(TWordCommand Command);
