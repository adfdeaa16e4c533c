#pragma once
// The records of a laid-out document: its lines and the rows of the
// editor's page view. The layout fills them; the editor reads them to size
// and scroll its views.
#include <QtGlobal>

// One laid-out line.
struct TBWLineData {
    qint32 FirstWord = -1;
    qint32 LastWord = -1;
    qint32 SpaceAbove = 0;   // layout units; pagination clears it at a page top
    qint32 Height = 0;       // the tallest word stack on the line
    qint32 SpaceBelow = 0;
    qint32 Page = -1;        // from 1; -1 while unassigned
    qint32 ViewTop = 0;      // y of the line's row in the editor's view, written by the editor
};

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
};
