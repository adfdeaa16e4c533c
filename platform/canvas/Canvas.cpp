#include "platform/canvas/Canvas.h"

#include <cstdlib>

QString WithoutZeroWidthBoundaries(const QString& Text)
{
    if (!Text.contains(ZeroWidthBoundary))
        return Text;
    QString result = Text;
    result.remove(ZeroWidthBoundary);
    return result;
}

int PointsToPixels(int Points, int PixelsPerInch)
{
    // Multiply first in 64 bits, then divide rounding halves away from
    // zero: the scaling the fonts of the original desktop used.
    const long long product = (long long)Points * PixelsPerInch;
    const long long half = 36;
    return int(product >= 0 ? (product + half) / 72 : -((-product + half) / 72));
}
