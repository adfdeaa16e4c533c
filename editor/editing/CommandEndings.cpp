/*
 * Keeps the ending of each word command as one row of a constant table and hands out the row for a
 * command. RunWordCommand compares the command's outcome with the row's two thresholds to decide
 * on the refresh and the snapshot.
 */
#include "editor/editing/CommandEndings.h"

namespace {

// A command that did nothing at all ends without a trace, except merge as
// suffix, whose snapshot is taken whatever happened.
constexpr TCommandEnding Endings[] = {
    {wcInsertWord, vrShowSelection, coUnchanged, coUnchanged},
    {wcParagraphBreak, vrNone, NeverAfter, coUnchanged},
    {wcEndOfParagraph, vrKeepPlace, coUnchanged, coUnchanged},
    {wcPunctuation, vrKeepPlace, coUnchanged, coUnchanged},
    {wcRefreshFields, vrKeepPlace, coUnchanged, coUnchanged},
    {wcCheck, vrKeepPlace, coUnchanged, coUnchanged},
    {wcMergeSuffix, vrKeepPlace, coChanged, coNothing},
    {wcDelete, vrFollowSelection, coUnchanged, coUnchanged},
    {wcBackspace, vrFollowSelection, coUnchanged, coUnchanged},
    {wcMerge, vrFollowSelection, coUnchanged, coUnchanged},
    {wcSplit, vrFollowSelection, coUnchanged, coUnchanged},
    {wcLock, vrGrid, coUnchanged, coUnchanged},
    {wcUndo, vrKeepPlace, coChanged, NeverAfter},
    {wcRedo, vrKeepPlace, coChanged, NeverAfter},
};

}  // namespace

const TCommandEnding& CommandEnding(TWordCommand Command)
{
    for (const TCommandEnding& ending : Endings)
        if (ending.Command == Command)
            return ending;
    // A command without a row ends like wcInsertWord, so a new TWordCommand value needs a row of
    // its own.
    return Endings[0];
}
