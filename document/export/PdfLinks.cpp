// The navigation of one exported PDF page: outline entries for the
// document's outline bookmarks, named destinations for link targets (and
// global bookmarks in multi-document exports), and link annotations over
// the words of each link run.
#include "document/BWDocuments.h"
#include "document/links/LinkTargets.h"
#include "platform/pdf/PdfDocument.h"

namespace {

// Layout units are 0.75 points.
constexpr double PointsPerUnit = 0.75;
// Deeper levels are clamped to this one: level 8 is entered as 5.
constexpr int MaxOutlineLevel = 5;

// The rectangle of a link run being gathered on the page.
struct TOpenLink {
    int Run = -1;   // the run's source word; -1 while none is open
    TPdfRect Rect;
};

} // namespace

// Runs once for each drawn pass of a page, right after it was added, so that the height read here
// is that page's. It walks the page's lines word by word, registers targets at once and gathers
// neighbouring words of one link run into a rectangle, which close() turns into an annotation.
void TBWDocument::ExportPageLinks(TBWPdfDocument& Pdf, int Page, int FileIndex)
{
    const double pageHeight = Pdf.PageSizePoints().height();
    // Keeps the names of the two dual passes apart, and the prefix those of several documents:
    // word 40 of file 2 is "2_40", then "2_40b". A single export passes -1 and gets no prefix.
    const QString suffix = DualPassActive ? QStringLiteral("b") : QString();
    const QString prefix = FileIndex > 0 ? QString::number(FileIndex) + QLatin1Char('_') : QString();
    TOpenLink link;
    auto close = [&] {
        if (link.Run < 0)
            return;
        // The run's first word holds the target for the whole run. A target word in the same
        // document wins over a named one.
        const TDocRange& source = *Words[link.Run]->Range;
        if (source.TargetWord >= 0)
            Pdf.AddLink(link.Rect, prefix + QString::number(source.TargetWord) + suffix);
        else if (FileIndex > 0 && HasLinkTarget(source))
            Pdf.AddLink(link.Rect, source.LinkTarget + suffix);
        link.Run = -1;
    };
    const int lastWord = Words.Count() - 1;
    for (int i = 0; i < Lines.size(); ++i) {
        const TBWLineData& line = Lines[i];
        if (line.Page != Page || line.FirstWord < 0)
            continue;
        // PDF measures upwards from the page's bottom: on a 792 point page, a line top of 96 units
        // gives 792 - 72 = 720.
        const double y = pageHeight - line.Top * PointsPerUnit;
        const double lineBottom = y - line.Height * PointsPerUnit -
                                  line.BorderSpace * PointsPerUnit * (int(line.BorderTop > 0) + int(line.BorderBottom > 0));
        for (int w = line.FirstWord; w <= line.LastWord && w <= lastWord; ++w) {
            const TDocRange& range = *Words[w]->Range;
            // Only the first pass adds outline entries, or dual output would list each bookmark
            // twice.
            if (ExportLinks && range.InOutline && range.HasBookmark() && !DualPassActive)
                Pdf.AddOutline(range.BookmarkName, qBound(0, int(range.OutlineLevel), MaxOutlineLevel), y);
            if (range.IsTarget)
                Pdf.AddDestination(prefix + QString::number(w) + suffix, y);
            // No file prefix here: other documents link to this name without knowing the file's
            // index.
            if (range.GlobalBookmark && range.HasBookmark() && FileIndex > 0)
                Pdf.AddDestination(range.BookmarkName + suffix, y);

            if (range.LinkRunStart != link.Run)
                close();
            if (range.LinkRunStart >= 0) {
                const TBWWordMetrics& box = *Words[w]->LayoutMetrics;
                const double left = box.X * PointsPerUnit;
                const double right = left + box.Width * PointsPerUnit;
                if (link.Run < 0) {
                    link.Run = range.LinkRunStart;
                    link.Rect = {left, lineBottom, right, y};
                } else {
                    link.Rect.Left = qMin(link.Rect.Left, left);
                    link.Rect.Right = qMax(link.Rect.Right, right);
                    link.Rect.Bottom = qMin(link.Rect.Bottom, lineBottom);
                }
            }
            if (w == lastWord)
                close();
        }
        // A run that began mid-line ends its rectangle here and opens a new one on the next line;
        // a run that holds the line's first word stays open and grows downwards.
        const bool lineOfAnotherRun = Words[line.FirstWord]->Range->LinkRunStart != link.Run;
        const bool pageEnds = i + 1 >= Lines.size() || Lines[i + 1].Page != Page;
        if (lineOfAnotherRun || pageEnds)
            close();
    }
    // Catches a run left open when the page's last lines have no words and were skipped above.
    close();
}
