// Painting a whole page for printing and PDF: its header, its lines and its
// footer, at the canvas's own resolution.
#include "document/BWDocuments.h"
#include "document/layout/PageTextParts.h"
#include "document/paint/PaintGeometry.h"
#include "platform/values/Rounding.h"


// Converts the page's measures to canvas pixels with two factors: paper size, margins and header
// and footer distances are in points, line positions in 96ths of an inch. The offsets are
// subtracted after scaling, so they count in canvas pixels. The lines of the page go to DrawLine
// with the drawing metrics, between two calls of DrawHeaderFooter, which fetches the text and font
// for its end of the page.
void TBWDocument::DrawPage(TCanvas& Canvas, int OffsetX, int PageOffset, bool ShowMarks, TColor MonoColour, int Page,
                           int OffsetY)
{
    const double points = Canvas.PixelsPerInch() / 72.0;
    const double units = Canvas.PixelsPerInch() / 96.0;
    const TBWPageLayout& layout = PageLayout;
    const double width = GetPageWidth();
    const double height = GetPageHeight();
    const int textLeft = RoundHalfEven(layout.MarginLeft * points) - OffsetX;
    const int textRight = RoundHalfEven((width - layout.MarginRight) * points) - OffsetX;
    DrawHeaderFooter(Page, true, PageOffset, 1.0f,
                     RectFromEdges(textLeft, RoundHalfEven(layout.HeaderFromEdge * points) - OffsetY, textRight,
                                   RoundHalfEven((height - layout.MarginBottom) * points)),
                     Canvas);
    for (int i = 0; i < Lines.size(); ++i) {
        const TBWLineData& line = Lines[i];
        if (line.Page != Page)
            continue;
        const int top = RoundHalfEven(line.Top * units) - OffsetY;
        int bottom = top + RoundHalfEven((GetLineTopBorder(line) + line.Height + GetLineBottomBorder(line)) * units);
        // Stretches the line to the top of the next one, so side borders can join across the gap.
        // The same rounding as for that line's own top makes the edges meet exactly. A next line
        // that does not start lower is left out of this.
        if (i + 1 < Lines.size() && Lines[i + 1].Page == Page && Lines[i + 1].Top > line.Top)
            bottom = RoundHalfEven(Lines[i + 1].Top * units) - OffsetY;
        // The rectangle starts at the edge of the paper, not at the margin, because the painter
        // adds margins and indents itself.
        DrawLine(i, Canvas, RectFromEdges(-OffsetX, top, RoundHalfEven(width * points), bottom), false, true,
                 MonoColour, 1.0f, ShowMarks, msDrawing, true);
    }
    DrawHeaderFooter(Page, false, PageOffset, 1.0f,
                     RectFromEdges(textLeft, 0, textRight, RoundHalfEven((height - layout.FooterFromEdge) * points) - OffsetY),
                     Canvas);
}

void TBWDocument::DrawHeaderFooter(int Page, bool IsHeader, int PageOffset, float Scale, QRect Rect, TCanvas& Canvas)
{
    QString text;
    TBWFont font;
    if (IsHeader) {
        GetHeaderTextForPage(Page, PageOffset, text);
        GetHeaderFontForPage(Page, font);
    } else {
        GetFooterTextForPage(Page, PageOffset, text);
        GetFooterFontForPage(Page, font);
    }
    if (text.isEmpty())
        return;
    ApplyFontToCanvas(font, Canvas, OutputMonoColor, false, Scale);
    const QStringList parts = SplitPageTextParts(text);
    const TCanvasTextAlign aligns[] = {ctaLeft, ctaCentre, ctaRight};
    const TCanvasTextFlow flow = IsHeader ? ctfWrapFromTop : ctfSingleLineBottom;
    // The position of a part decides its alignment, so an empty first part still leaves the second
    // centred. Parts after the third are not drawn.
    for (int n = 0; n < qMin(3, int(parts.size())); ++n)
        if (!parts[n].isEmpty())
            Canvas.DrawTextInRect(Rect, parts[n], aligns[n], flow);
}
