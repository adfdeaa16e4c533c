#pragma once
// The width a text takes in a font on the screen, for the annotation
// fields that cut a definition to the width of the word it annotates.
// Widths come from one 96-dpi measuring canvas made on first use; tests
// put a measurer of fixed widths in its place.
#include <QString>

#include "foundation/fonts/BWFont.h"

class TTextMeasurer {
public:
    virtual ~TTextMeasurer() = default;
    // Width in pixels of Text in the face of Font, its size rounded to
    // whole points, bold and italic from its style bits.
    virtual int TextWidth(const QString& Text, const TBWFont& Font) = 0;
};

// Installs measurer (not owned); nullptr restores the canvas measurer.
void SetTextMeasurer(TTextMeasurer* measurer);
TTextMeasurer& TextMeasurer();

// The width in pixels of text in font, through the installed measurer.
int MeasureTextWidth(const QString& text, const TBWFont& font);

// Frees the measuring canvas (shutdown); the next measure makes a new one.
void FreeTextMeasureCanvas();
