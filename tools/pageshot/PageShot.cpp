/*
 * Renders a document into an image in two ways, as one printed page or as a run of lines from the
 * simple view. Both lay the document out and paginate it again first, since the drawing calls work
 * from that result; calling either therefore changes the document's current layout.
 */
#include "tools/pageshot/PageShot.h"

#include <QPainter>

#include "document/BWDocuments.h"
#include "platform/canvas/QtCanvas.h"
#include "platform/values/Rounding.h"

namespace {

constexpr int SimpleViewInset = 8;

QImage BlankImage(int Width, int Height, int Dpi)
{
    // At least one pixel each way, because a QPainter cannot paint on a null image.
    QImage image(qMax(1, Width), qMax(1, Height), QImage::Format_RGB32);
    // An inch is 0.0254 m, so 96 dpi becomes 3780 dots per metre.
    const int perMetre = RoundHalfEven(Dpi / 0.0254);
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    image.fill(Qt::white);
    return image;
}

} // namespace

QImage PaintPage(TBWDocument& Doc, int Page, int Dpi, bool ShowMarks)
{
    Doc.LayoutDocument(true, -1, 1, nullptr, 1.0f, true, false);
    Doc.Paginate(0, false, 1);
    // Page sizes are in points, 72 to the inch: a page 420 points wide at 144 dpi gives 840
    // pixels.
    QImage image = BlankImage(RoundHalfEven(Doc.GetPageWidth() * Dpi / 72.0),
                              RoundHalfEven(Doc.GetPageHeight() * Dpi / 72.0), Dpi);
    QPainter painter(&image);
    TQtCanvas canvas(&painter);
    Doc.DrawPage(canvas, 0, 0, ShowMarks, Doc.OutputMonoColor, Page, 0);
    return image;
}

QImage PaintSimpleLines(TBWDocument& Doc, int First, int Last, int Width, int Dpi, bool ShowMarks)
{
    // The view is unscaled at 96 dpi, so 144 dpi gives 1.5. With a Width of 616, the 600 pixels
    // between the insets then become a line width of 400 for Paginate.
    const float scale = Dpi / 96.0f;
    Doc.LayoutDocument(true, -1, 1, nullptr, 1.0f, true, false);
    // The editor keeps the text off the view's edges, where a bordered
    // paragraph draws its sides.
    Doc.Paginate(RoundHalfEven((Width - 2 * SimpleViewInset) / scale), true, 1);
    // Out-of-range requests are clamped, and Last never falls below First, so at least one line is
    // painted. The document must have a line.
    First = qBound(0, First, int(Doc.Lines.size()) - 1);
    Last = qBound(First, Last, int(Doc.Lines.size()) - 1);
    // Rows as the editor's running view sizes them.
    QList<int> heights;
    int total = 0;
    for (int i = First; i <= Last; ++i) {
        const TBWLineData& line = Doc.Lines[i];
        const int above = i > 0 ? Doc.Lines[i - 1].SpaceAbove : 0;
        // Each height is rounded before it is added, so the image is exactly as tall as the
        // painted rows: three rows of 20.4 make 60, not 61.
        heights.append(RoundHalfEven(scale * (GetLineHeight(line) + line.SpaceBelow + above)));
        total += heights.last();
    }
    // The zoom reaches DrawLine through scale, so the image itself stays at 96 dpi.
    QImage image = BlankImage(Width, total, 96);
    QPainter painter(&image);
    TQtCanvas canvas(&painter);
    int y = 0;
    for (int i = First; i <= Last; ++i) {
        const int height = heights[i - First];
        Doc.DrawLine(i, canvas, QRect(SimpleViewInset, y, Width - 2 * SimpleViewInset, height), true, false, Doc.OutputMonoColor, scale, ShowMarks, 2,
                     false);
        y += height;
    }
    return image;
}
