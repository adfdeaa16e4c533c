#pragma once
// The picture of a "Monochrome" item: 16 x 16 pixels, a grey frame round
// the colour on the left half and white on the right, since each item
// prints its colour on white.
#include <QImage>

#include "foundation/fonts/BWFont.h"

constexpr int SwatchSize = 16;

QImage DrawColourSwatch(TColor Colour);
