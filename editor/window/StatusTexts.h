#pragma once
// The texts of the editor's status bar: panel 0 counts the document's
// words (and the grid rows a filter leaves visible), panel 1 the checked
// or the unchecked words, whichever are fewer.
#include <QString>

struct TStatusCounts {
    qint64 WordCount = 0;
    qint64 CheckedCount = 0;
    // Rows the word grid shows below its header row.
    qint64 VisibleGridRows = 0;
    // Whether the grid panel is open (taller than its minimum height).
    bool GridShown = false;
};

// Numbers with the group separators of the user's locale, no decimals.
QString StatusWordsText(const TStatusCounts& Counts);
QString StatusCheckedText(const TStatusCounts& Counts);
