#pragma once
// What the last layout was made of, kept beside its lines so that the next
// layout can start at the first changed paragraph and stop where the old
// lines and pages come back, and the change a layout derives from it.
#include <QList>
#include <QtGlobal>
#include <vector>

#include "foundation/DocumentRecords.h"

class TBWWord;

// What pagination changes on a line, as line breaking left it: pagination
// turns footnotes it cannot carry into main text, clears the space above a
// page's first line and marks every page's first line.
struct TLineBreakMarks {
    qint32 SpaceAbove = 0;
    quint8 ParType = 0;
    bool PageStart = false;
};

// The document's settings a layout of every line rests on.
struct TLayoutBasis {
    bool SimpleView = false;
    int Width = 0;
    int MarginLeft = 0;
    int MarginRight = 0;
    int PageHeight = 0;
    int MarginTop = 0;
    int MarginBottom = 0;
    bool NotesAtPageBottom = false;
    int OutputChars = 0;
    int OutputRom = 0;
    int OutputDefLang = 0;

    bool operator==(const TLayoutBasis&) const = default;
};

// The last whole or partial layout: its settings, its words in order, the
// paragraph styles and overrides it read, and the words measured since.
struct TLaidOutRecord {
    bool Valid = false;
    TLayoutBasis Basis;
    std::vector<const TBWWord*> Words;
    QList<TBWParStyle> Styles;
    QList<TBWParStyle> Overrides;
    // The words measured since (first and last index, and the words at
    // them, which tell whether the indexes still hold).
    int MeasuredFirst = -1;
    int MeasuredLast = -1;
    const TBWWord* MeasuredFirstWord = nullptr;
    const TBWWord* MeasuredLastWord = nullptr;
    bool MeasuredLost = false;
};

// The words a layout must lay out again: First..Last of today's words
// (Last below First when words were only removed), the rest being the
// words of the last layout, those after Last moved by Shift.
struct TLayoutChange {
    bool Whole = true;
    int First = 0;
    int Last = -1;
    int Shift = 0;
};
