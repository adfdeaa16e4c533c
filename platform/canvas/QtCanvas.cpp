/*
 * Draws and measures text, boxes and lines through a QPainter, or only measures when it has none.
 * SetFont merely stores the font; the calls that measure or draw text derive the Qt font from it
 * when they need it. Measures are cached per font in m_metrics, which text extents, glyph widths
 * and bottom-aligned drawing share. Sizes are turned into pixels at a resolution fixed on
 * construction, and without a painter the drawing calls do nothing.
 */
#include "platform/canvas/QtCanvas.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include "platform/fonts/FontSubstitutes.h"
#include "platform/values/Rounding.h"

namespace {

// Colours with the high byte set (automatic, system) draw black: callers
// resolve every other meaning before they reach the canvas.
QColor DrawingColor(TColor Color)
{
    return (Color & 0xFF000000u) ? QColor(Qt::black) : TColorToQColor(Color);
}

} // namespace

size_t qHash(const TQtCanvas::TMetricsKey& Key, size_t Seed)
{
    return qHashMulti(Seed, Key.Family, Key.PixelSize, Key.Bold, Key.Italic);
}

TQtCanvas::TQtCanvas(QPainter* Painter) : m_painter(Painter)
{
    // A painter that is not yet active has no device; the resolution then stays at 96.
    if (m_painter && m_painter->device())
        m_pixelsPerInch = m_painter->device()->logicalDpiY();
}

TQtCanvas::TQtCanvas(int PixelsPerInch) : m_pixelsPerInch(PixelsPerInch > 0 ? PixelsPerInch : 96) {}

void TQtCanvas::SetFont(const TCanvasFont& Font)
{
    m_font = Font;
}

QFont TQtCanvas::CurrentQFont() const
{
    QFont font(SubstituteFaceName(m_font.Name));
    // 10 points at 96 per inch give (960 + 36) / 72 = 13 pixels. The minimum of 1 is there because
    // Qt rejects a pixel size of 0.
    font.setPixelSize(qMax(1, PointsToPixels(m_font.Size, m_pixelsPerInch)));
    font.setBold(m_font.Bold);
    font.setItalic(m_font.Italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

// Looks the current font up in the cache and measures it on a miss. The reference lasts only until
// another font is inserted, since the hash may then move its entries, so use it up before the next
// SetFont and measurement.
const TQtCanvas::TFontMeasures& TQtCanvas::Measures()
{
    // Colour is left out because it does not change any measure.
    const TMetricsKey key{m_font.Name, PointsToPixels(m_font.Size, m_pixelsPerInch), m_font.Bold, m_font.Italic};
    auto found = m_metrics.constFind(key);
    if (found == m_metrics.constEnd()) {
        const QFont font = CurrentQFont();
        QPaintDevice* device = m_painter ? m_painter->device() : nullptr;
        found = m_metrics.insert(key, {device ? QFontMetricsF(font, device) : QFontMetricsF(font), QRawFont::fromFont(font)});
    }
    return found.value();
}

QSize TQtCanvas::TextExtent(const QString& Text)
{
    const QFontMetricsF& metrics = Metrics();
    const QString shown = WithoutZeroWidthBoundaries(Text);
    // One rounding per extent, halves to even, for width and height alike.
    const int width = shown.isEmpty() ? 0 : RoundHalfEven(metrics.horizontalAdvance(shown));
    return QSize(width, RoundHalfEven(metrics.ascent() + metrics.descent()));
}

bool TQtCanvas::GetCharABCWidths(QChar Ch, int& A, int& B, int& C)
{
    const TFontMeasures& measures = Measures();
    // Not available when the resolved face itself lacks the glyph (the
    // metrics would answer for a fallback font).
    if (Ch == ZeroWidthBoundary || !measures.Raw.supportsCharacter(Ch))
        return false;
    const QFontMetricsF& metrics = measures.Metrics;
    // Qt's bearings, like the system's ABC widths, are positive for space.
    A = RoundHalfEven(metrics.leftBearing(Ch));
    C = RoundHalfEven(metrics.rightBearing(Ch));
    // The black box takes the remainder, so A + B + C equals the rounded advance: advance 7.6 with
    // bearings 0.6 and 0.4 gives 1, 7 and 0.
    B = RoundHalfEven(metrics.horizontalAdvance(Ch)) - A - C;
    return true;
}

void TQtCanvas::PreparePainter()
{
    // Set anew for every text, because DrawLine leaves its own pen on the painter.
    m_painter->setFont(CurrentQFont());
    m_painter->setPen(DrawingColor(m_font.Color));
}

void TQtCanvas::TextOutBottom(int X, int Bottom, const QString& Text)
{
    if (!m_painter)
        return;
    const QString shown = WithoutZeroWidthBoundaries(Text);
    if (shown.isEmpty())
        return;
    PreparePainter();
    // drawText at a point expects the baseline, so the descent is taken off unrounded: Bottom 100
    // with descent 3.2 puts it at 96.8.
    m_painter->drawText(QPointF(X, Bottom - Metrics().descent()), shown);
}

void TQtCanvas::DrawTextInRect(const QRect& Rect, const QString& Text, TCanvasTextAlign Align,
                               TCanvasTextFlow Flow)
{
    if (!m_painter)
        return;
    const int horizontal = Align == ctaCentre ? Qt::AlignHCenter : Align == ctaRight ? Qt::AlignRight : Qt::AlignLeft;
    const int flow = Flow == ctfWrapFromTop ? (Qt::AlignTop | Qt::TextWordWrap) : (Qt::AlignBottom | Qt::TextSingleLine);
    PreparePainter();
    // Qt draws an ampersand as it stands unless asked for mnemonics.
    m_painter->drawText(Rect, horizontal | flow, WithoutZeroWidthBoundaries(Text));
}

void TQtCanvas::FillRect(const QRect& Rect, TColor Color)
{
    if (m_painter)
        m_painter->fillRect(Rect, DrawingColor(Color));
}

void TQtCanvas::DrawLine(int X1, int Y1, int X2, int Y2, int PenWidth, TColor Color)
{
    if (!m_painter)
        return;
    QPen pen(DrawingColor(Color));
    // Width 0 would be Qt's cosmetic pen, which ignores the painter's scale.
    pen.setWidth(qMax(1, PenWidth));
    pen.setStyle(Qt::SolidLine);
    m_painter->setPen(pen);
    m_painter->drawLine(X1, Y1, X2, Y2);
}
