#pragma once
// The surface that layout measures on and painting, printing and PDF draw
// on. Layout asks for whole-number extents of texts in a font at a
// resolution; painting draws runs, boxes and rules. The interface is small
// so that tests can stand a recording canvas in for real fonts.
#include <QRect>
#include <QString>

#include "platform/values/Color.h"

// The canvas's current font, set and read as one value. Size is in whole
// points; the canvas turns it into pixels at its own resolution.
struct TCanvasFont {
    QString Name;        // face name as stored (substituted when drawing)
    int Size = 10;       // points
    bool Bold = false;
    bool Italic = false;
    TColor Color = 0;    // 0x00BBGGRR; a value with the high byte set draws black

    bool operator==(const TCanvasFont&) const = default;
};

// Placement of a text in a rectangle (DrawTextInRect).
enum TCanvasTextAlign { ctaLeft = 0, ctaCentre = 1, ctaRight = 2 };
enum TCanvasTextFlow {
    ctfWrapFromTop = 0,        // from the top, broken at word boundaries
    ctfSingleLineBottom = 1,   // one line, bottom-aligned
};

// U+001F separates syllables inside stored readings: it has no width and is
// never drawn, so the positions of a reading's tone map stay aligned.
constexpr QChar ZeroWidthBoundary = QChar(0x1F);

class TCanvas {
public:
    virtual ~TCanvas() = default;

    virtual int PixelsPerInch() const = 0;
    virtual TCanvasFont GetFont() const = 0;
    virtual void SetFont(const TCanvasFont& Font) = 0;

    // Width and height (ascent + descent) of a single-line text in the
    // current font.
    virtual QSize TextExtent(const QString& Text) = 0;
    // The glyph's left bearing A, its black box B and its right bearing C
    // (bearings positive for space); false when the font has no glyph.
    virtual bool GetCharABCWidths(QChar Ch, int& A, int& B, int& C) = 0;

    // Draws one line of text whose bottom (descent included) is at Bottom.
    virtual void TextOutBottom(int X, int Bottom, const QString& Text) = 0;
    virtual void DrawTextInRect(const QRect& Rect, const QString& Text, TCanvasTextAlign Align,
                                TCanvasTextFlow Flow) = 0;
    virtual void FillRect(const QRect& Rect, TColor Color) = 0;
    // A solid line from (X1, Y1) to (X2, Y2).
    virtual void DrawLine(int X1, int Y1, int X2, int Y2, int PenWidth, TColor Color) = 0;
};

// The text without zero-width syllable boundaries.
QString WithoutZeroWidthBoundaries(const QString& Text);
// Points at a resolution in pixels, rounded as integer scaling rounds
// (halves away from zero).
int PointsToPixels(int Points, int PixelsPerInch);
