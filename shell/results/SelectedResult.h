#pragma once
// What an insertion needs of the selected row of the result list.
#include <QString>

struct TSelectedResult {
    // The entry number; minus the character code for a character without
    // an entry; -1 for a word not in the dictionary.
    int Entry = 0;
    // The characters as shown: with both scripts, the traditional form
    // follows between "［" and "］".
    QString Chars;
    // The reading in the current scheme.
    QString Reading;
    // The rendered row, whose definition links marked bold are the ones
    // chosen for insertion.
    QString Rendered;
};
