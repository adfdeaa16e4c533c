/*
 * Turns a layout's paper choice into a Qt page size, falling back to the layout's own measures.
 */
#include "document/export/PdfPaper.h"

#include <QSizeF>

#include "foundation/vocabulary/DocVocabulary.h"
#include "platform/values/Rounding.h"

QPageSize PdfPaper(const TBWPageLayout& Layout)
{
    switch (Layout.PaperSize) {
    case 1: return QPageSize(QPageSize::Letter);
    case 2: return QPageSize(QPageSize::A3);
    case 3: return QPageSize(QPageSize::A4);
    case 4: return QPageSize(QPageSize::A5);
    default: break;
    }
    double width = Layout.PaperWidth, height = Layout.PaperHeight;
    // These sizes replace the layout's own width and height.
    if (Layout.PaperSize >= 5 && Layout.PaperSize <= 7)
        PageSizePoints(Layout.PaperSize, width, height);
    // The shorter side becomes the width: 792 by 612 gives 612 by 792.
    const QSizeF portrait(RoundHalfEven(qMin(width, height)), RoundHalfEven(qMax(width, height)));
    return QPageSize(portrait, QPageSize::Point, QString(), QPageSize::ExactMatch);
}
