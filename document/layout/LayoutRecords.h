#pragma once
// The records of a laid-out document: its lines and the rows of the
// editor's page view. Line breaking and pagination fill them; the painter
// and the editor read them to draw, size and scroll the views. All values
// are layout units (96 per inch).
#include <QtGlobal>

#include "foundation/fonts/ParagraphTypes.h"
#include "platform/values/Color.h"

// One laid-out line.
struct TBWLineData {
    qint32 FirstWord = -1;
    qint32 LastWord = -1;
    quint8 ParType = ptMainText;    // pagination may turn a footnote into main text
    qint32 Top = -1;         // from the top of its page; -1 until pages are distributed
    qint32 SpaceAbove = 0;   // pagination clears it at a page top
    qint32 Height = 0;       // the tallest word stack on the line
    qint32 SpaceBelow = 0;
    bool NoteSeparator = false;   // a note separator is reserved above the line
    qint32 ParFirstLine = -1;
    qint32 NoteRunFirst = -1;
    qint32 FootFirst = -1;   // the footnote lines carried to this line's page
    qint32 FootLast = -1;
    qint32 IndentLeftX = 0;  // left margin plus the paragraph's left indent
    qint32 IndentRightW = 0; // right margin plus the paragraph's right indent
    qint32 StartX = 0;       // where the first word starts
    qint32 RightX = 0;       // the right limit
    qint32 LineWidth = 0;    // the width the lines were broken for
    quint8 Alignment = 0;    // 0 left, 1 centre, 2 right, 3 justified
    qint32 BottomGap = 0;    // last main-text line of a page: free height below it
    qint32 BorderTop = 0;    // only on a paragraph's first line
    qint32 BorderBottom = 0; // only on its last line
    qint32 BorderLeft = 0;
    qint32 BorderRight = 0;
    qint32 BorderSpace = 4;
    TColor BorderColor = 0;
    qint32 Page = -1;        // from 1; -1 while unassigned
    bool ParEnd = false;
    bool PageStart = false;
    qint32 ViewTop = 0;      // y of the line's row in the editor's view, written by the editor

    bool operator==(const TBWLineData&) const = default;
};

// The line's top border and its gap to the text; 0 without a border.
int GetLineTopBorder(const TBWLineData& Line);
int GetLineBottomBorder(const TBWLineData& Line);
// The height of the text with its top and bottom borders.
int GetLineHeight(const TBWLineData& Line);
bool LineHasBorder(const TBWLineData& Line);

// Kinds of page-view rows.
enum : quint8 {
    rkLine = 0,
    rkGapAbovePage = 1,
    rkTopMargin = 2,
    rkHeader = 3,
    rkNotesGap = 4,
    rkFooter = 5,
    rkBottomMargin = 6,
    rkGapBelowPage = 7,
};

// One row of the editor's page view.
struct TBWLineXRef {
    quint8 Kind = rkLine;
    qint32 Line = -1;        // index into the lines; -1 for rows that are not text
    qint32 Page = 0;         // from 1
    qint32 Height = 0;       // layout units

    bool operator==(const TBWLineXRef&) const = default;
};
