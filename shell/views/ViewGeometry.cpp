/*
 * Works out window positions and sizes from plain rectangles and touches no window. Limits are
 * built as a corner plus an extent, because QRect's right() and bottom() lie one pixel short of
 * it. The two rectangles of a tiling share an edge without gap or overlap.
 */
#include "shell/views/ViewGeometry.h"

#include <algorithm>

namespace {

// value within low .. high, high winning when the range is empty.
int ClampHighWins(int value, int low, int high)
{
    // The order of min and max decides the empty range: value 5 within 0 .. -40 gives -40.
    // std::clamp is undefined there.
    return std::min(std::max(value, low), high);
}

}  // namespace

QPoint ClampIntoDesktop(QPoint topLeft, QSize frame, const QRect& desktop)
{
    // max(0, ...) keeps the range valid for std::clamp: a frame 900 high on a desktop of 768 gets
    // 0 .. 0.
    const int top = std::clamp(topLeft.y(), desktop.top(), desktop.top() + std::max(0, desktop.height() - frame.height()));
    const int left =
        std::clamp(topLeft.x(), desktop.left(), desktop.left() + std::max(0, desktop.width() - frame.width()));
    return {left, top};
}

QPoint ClampMiniViewPosition(QPoint topLeft, QSize frame, const QRect& desktop)
{
    const int top = ClampHighWins(topLeft.y(), desktop.top() + MiniViewTopOverhang,
                                  desktop.top() + desktop.height() - frame.height());
    const int left = ClampHighWins(topLeft.x(), desktop.left(), desktop.left() + desktop.width() - frame.width());
    return {left, top};
}

int LinedUpListsWidth(int searchPanelWidth, int topBorder, int moveGripWidth, int bottomBorder)
{
    return searchPanelWidth + topBorder + moveGripWidth - bottomBorder;
}

TTiling TileRects(int side, const QRect& workArea, QSize windowFrame)
{
    const int w = workArea.width();
    const int h = workArea.height();
    const int x = workArea.left();
    const int y = workArea.top();
    // Half rounds down and the target takes the remainder: of 769 rows, a window 500 high gets 384
    // and the target 385.
    const int height = h / 2 < windowFrame.height() ? h / 2 : windowFrame.height();
    const int width = w / 2 < windowFrame.width() ? w / 2 : windowFrame.width();
    switch (side) {
    case tsTop:
        return {QRect(x, y, w, height), QRect(x, y + height, w, h - height)};
    case tsLeft:
        return {QRect(x, y, width, h), QRect(x + width, y, w - width, h)};
    case tsBottom:
        return {QRect(x, y + h - height, w, height), QRect(x, y, w, h - height)};
    default:
        return {QRect(x + w - width, y, width, h), QRect(x, y, w - width, h)};
    }
}
