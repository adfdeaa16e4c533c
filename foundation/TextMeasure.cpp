#include "foundation/TextMeasure.h"

#include <memory>

#include "platform/canvas/QtCanvas.h"
#include "platform/values/Rounding.h"

namespace {

// The screen's measure: one 96-dpi canvas, made on first use.
class TCanvasMeasurer : public TTextMeasurer {
public:
    int TextWidth(const QString& Text, const TBWFont& Font) override
    {
        if (!m_canvas)
            m_canvas = std::make_unique<TQtCanvas>(96);
        TCanvasFont font;
        font.Name = Font.Name;
        font.Size = RoundHalfEven(Font.Size);
        font.Bold = Font.Style & fsBold;
        font.Italic = Font.Style & fsItalic;
        m_canvas->SetFont(font);
        return m_canvas->TextExtent(Text).width();
    }

    void Free() { m_canvas.reset(); }

private:
    std::unique_ptr<TQtCanvas> m_canvas;
};

// Never destroyed by a static destructor: FreeTextMeasureCanvas frees the
// canvas while the application still exists.
TCanvasMeasurer* CanvasMeasurer()
{
    static auto* measurer = new TCanvasMeasurer;
    return measurer;
}

TTextMeasurer* g_measurer = nullptr;

} // namespace

void SetTextMeasurer(TTextMeasurer* measurer)
{
    g_measurer = measurer;
}

TTextMeasurer& TextMeasurer()
{
    return g_measurer ? *g_measurer : *CanvasMeasurer();
}

int MeasureTextWidth(const QString& text, const TBWFont& font)
{
    return TextMeasurer().TextWidth(text, font);
}

void FreeTextMeasureCanvas()
{
    CanvasMeasurer()->Free();
}
