#pragma once
// Rectangles as the painter thinks of them: left, top and the exclusive
// right and bottom edges.
#include <QRect>

inline int RightOf(const QRect& Rect)
{
    return Rect.x() + Rect.width();
}

inline int BottomOf(const QRect& Rect)
{
    return Rect.y() + Rect.height();
}

inline QRect RectFromEdges(int Left, int Top, int Right, int Bottom)
{
    return QRect(Left, Top, Right - Left, Bottom - Top);
}
