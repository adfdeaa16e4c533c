#pragma once
// The arithmetic of the main window's two views, apart from any window so
// that it is tested on its own: where a window may stand on the desktop,
// the width that lines the index lists up with the search box, and the
// rectangles of tiling with the target application. Rectangles are frame
// rectangles (the window with its border) in screen pixels.
#include <QPoint>
#include <QRect>
#include <QSize>

// Tiling sides, the number TileWithTargetApp takes.
enum : int { tsTop = 0, tsLeft = 1, tsBottom = 2, tsRight = 3 };

// The full view's defaults and limits, in client pixels.
constexpr int DefaultFullClientWidth = 676;
constexpr int DefaultFullClientHeight = 369;
constexpr int FullSearchPanelWidth = 170;
// The mini view's defaults: client width, unfolded client height and the
// widths of the search box and the index lists.
constexpr int DefaultMiniClientWidth = 410;
constexpr int DefaultMiniClientHeight = 250;
constexpr int DefaultMiniSplit = 100;
// How far the strip may be pushed above the desktop's top edge.
constexpr int MiniViewTopOverhang = -2;

// topLeft moved so that a window of frame size stands inside desktop
// (0 .. desktop size - frame size from the desktop's corner; the corner
// itself when the window is larger).
QPoint ClampIntoDesktop(QPoint topLeft, QSize frame, const QRect& desktop);

// The strip after a move: its top within -2 .. desktop height - its height
// and its left within 0 .. desktop width - its width, where the upper limit
// wins when the range is empty.
QPoint ClampMiniViewPosition(QPoint topLeft, QSize frame, const QRect& desktop);

// The width of the index lists' panel that lines the lists up with the
// search box above them: the search panel plus the top row's border and
// the strip's move grip, less the bottom panel's border.
int LinedUpListsWidth(int searchPanelWidth, int topBorder, int moveGripWidth, int bottomBorder);

// The main window's and the target's frame rectangles when the window is
// tiled on side of workArea: the window keeps its height (top, bottom) or
// width (left, right) unless that is more than half the work area, and
// the target fills the rest. Positions count from the work area's corner,
// so that panels at the screen's top or left stay uncovered.
struct TTiling {
    QRect Window;
    QRect Target;
};
TTiling TileRects(int side, const QRect& workArea, QSize windowFrame);
