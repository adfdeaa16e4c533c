/*
 * Packs and unpacks 0x00BBGGRR values with shifts, red lowest; alpha and high byte are dropped.
 */
#include "platform/Color.h"

QColor TColorToQColor(TColor color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

TColor QColorToTColor(const QColor& color)
{
    return TColor(color.red()) | (TColor(color.green()) << 8) | (TColor(color.blue()) << 16);
}
