/*
 * Paints the swatch pixel by pixel into a new image.
 */
#include "editor/format/ColourSwatch.h"

#include "platform/values/Color.h"

QImage DrawColourSwatch(TColor Colour)
{
    QImage image(SwatchSize, SwatchSize, QImage::Format_RGB32);
    const QColor frame(0x80, 0x80, 0x80);
    const QColor colour = TColorToQColor(Colour);
    for (int y = 0; y < SwatchSize; ++y)
        for (int x = 0; x < SwatchSize; ++x) {
            const bool edge = x == 0 || y == 0 || x == SwatchSize - 1 || y == SwatchSize - 1;
            // With SwatchSize 16 the frame takes columns 0 and 15, the colour columns 1 to 7 and
            // white columns 8 to 14.
            image.setPixelColor(x, y, edge ? frame : x < SwatchSize / 2 ? colour : QColor(Qt::white));
        }
    return image;
}
