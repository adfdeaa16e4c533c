// Measuring texts for the layout: the measuring canvas, fonts put on a
// canvas, and text extents with their cache.
#include <cmath>

#include "document/BWDocuments.h"
#include "foundation/text/CharClasses.h"
#include "platform/canvas/QtCanvas.h"

namespace {

// Every ideograph measures as 的: in the layout all ideographs of a font
// have one width, so a text of n ideographs is measured once per font.
QString WithUniformIdeographs(const QString& Text)
{
    QString result = Text;
    for (QChar& ch : result)
        if (IsCjkIdeograph(ch))
            ch = QChar(0x7684);
    return result;
}

bool AllBelow128(const QString& Text)
{
    for (QChar ch : Text)
        if (ch.unicode() >= 128)
            return false;
    return true;
}

// CJK punctuation whose glyph sits to one side of its cell.
bool HasUnevenSides(QChar ch)
{
    switch (ch.unicode()) {
    case 0x201C: case 0x201D: case 0x2022: case 0x3001: case 0x3002: case 0x300A: case 0x300B:
        return true;
    default:
        return false;
    }
}

QSize MeasureUncached(const QString& Text, bool AdjustSides, TCanvas& Canvas)
{
    QSize extent = Canvas.TextExtent(Text);
    if (!AdjustSides || AllBelow128(Text))
        return extent;
    for (QChar ch : Text) {
        int a = 0, b = 0, c = 0;
        if (HasUnevenSides(ch) && Canvas.GetCharABCWidths(ch, a, b, c))
            extent.rwidth() -= std::abs(a - c);
    }
    return extent;
}

} // namespace

TCanvas* TBWDocument::GetMeasureCanvas()
{
    if (!m_measureCanvas)
        m_measureCanvas = std::make_unique<TQtCanvas>(96);
    return m_measureCanvas.get();
}

void TBWDocument::ApplyFontToCanvas(const TBWFont& Font, TCanvas& Canvas, TColor Colour, bool UseSelectionText,
                                    float Scale) const
{
    TCanvasFont font;
    font.Name = Font.Name;
    // A hair above the product before the Floor: 14 x (9/14) in single
    // precision is 8.9999..., and a superscript of 14 points is 9 points.
    font.Size = int(std::floor(double(Font.Size) * double(Scale) + 1e-4));
    font.Bold = (Font.Style & fsBold) != 0;
    font.Italic = (Font.Style & fsItalic) != 0;
    if (Colour != ColorUnset)
        font.Color = Colour;
    else if (UseSelectionText)
        font.Color = SelectionTextColor;
    else
        font.Color = Font.Color == ColorUnset ? AutomaticColor : Font.Color;
    Canvas.SetFont(font);
}

void TBWDocument::MeasureText(const QString& Text, bool AdjustSides, TCanvas& Canvas, int& Width, int& Height)
{
    Width = 0;
    Height = 0;
    if (Text.isEmpty())
        return;
    if (m_measuringSet != msLayout) {
        const QSize extent = MeasureUncached(Text, AdjustSides, Canvas);
        Width = extent.width();
        Height = extent.height();
        return;
    }
    const TCanvasFont font = Canvas.GetFont();
    TMeasureKey key{WithUniformIdeographs(Text), font.Name, font.Size, font.Bold, font.Italic, AdjustSides};
    auto found = m_measureCache.constFind(key);
    if (found == m_measureCache.constEnd()) {
        const QSize extent = MeasureUncached(key.Text, AdjustSides, Canvas);
        found = m_measureCache.insert(std::move(key), extent);
    }
    Width = found->width();
    Height = found->height();
}
