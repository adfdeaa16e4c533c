/*
 * Draws pages through one painter and canvas into a PDF held in memory, while outlines,
 * destinations and links gather in a record per page. The first AddPage creates the painter and
 * canvas, and later ones reuse them. Saving ends them, then passes the buffered bytes and the
 * records to AddPdfNavigation and writes its output to disk.
 */
#include "platform/pdf/PdfDocument.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "platform/files/DurableFile.h"
#include "platform/pdf/PdfCanvas.h"
#include "platform/pdf/PdfNavigation.h"

TBWPdfDocument::TBWPdfDocument()
{
    m_buffer.open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(&m_buffer);
    m_writer->setResolution(PdfPixelsPerInch);
    m_writer->setCreator(QString());
}

TBWPdfDocument::~TBWPdfDocument()
{
    // The canvas draws through the painter, which draws on the writer.
    m_canvas.reset();
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

void TBWPdfDocument::SetTitle(const QString& Title)
{
    m_writer->setTitle(Title);
}

void TBWPdfDocument::SetCreator(const QString& Creator)
{
    m_writer->setCreator(Creator);
}

TCanvas& TBWPdfDocument::AddPage(const QPageSize& Size, bool Landscape)
{
    const QPageLayout layout(Size, Landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                             QPageLayout::Point);
    m_writer->setPageLayout(layout);
    // The full rectangle is already turned: A4 in landscape gives 842 by 595 points.
    m_pageSize = layout.fullRect(QPageLayout::Point).size();
    // The painter's first page exists once it begins; later pages follow
    // the layout set just before newPage.
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(m_writer.get());
        m_canvas = std::make_unique<TPdfCanvas>(m_painter.get());
    } else {
        m_writer->newPage();
    }
    // One record per page, in page order; the navigation methods below write to the last one, so
    // they must follow the AddPage they belong to.
    m_pages.append(TPageRecord());
    return *m_canvas;
}

void TBWPdfDocument::AddOutline(const QString& Title, int Level, double Y)
{
    if (!m_pages.isEmpty())
        m_pages.last().Outlines.append({Title, Level, Y});
}

void TBWPdfDocument::AddDestination(const QString& Name, double Y)
{
    if (!m_pages.isEmpty())
        m_pages.last().Destinations.append({Name, Y});
}

void TBWPdfDocument::AddLink(const TPdfRect& Rect, const QString& Destination)
{
    if (!m_pages.isEmpty())
        m_pages.last().Links.append({Rect, Destination});
}

bool TBWPdfDocument::SaveToFile(const QString& FileName, QString& Error)
{
    if (m_finished) {
        Error = QStringLiteral("the PDF document was already saved");
        return false;
    }
    if (m_pages.isEmpty()) {
        Error = QStringLiteral("the PDF document has no pages");
        return false;
    }
    // Set before the steps that can fail: the canvas goes next, so a second call has to stop at
    // the check above.
    m_finished = true;
    // The characters drawn let the text maps give back what was written.
    const TPdfGlyphTexts glyphs = m_canvas->Drawn().Glyphs();
    m_canvas.reset();
    // Ending the painter writes the rest of the PDF into m_buffer, so the buffer is read only
    // after this.
    if (!m_painter->end()) {
        Error = QStringLiteral("the pages could not be written");
        return false;
    }
    m_painter.reset();
    QByteArray output;
    if (!AddPdfNavigation(m_buffer.data(), {m_pages, m_author, m_linkBorder, glyphs}, output, Error))
        return false;
    // FileName is first used here, so an earlier failure leaves the file on disk alone.
    return SaveWholeFile(FileName, output, Error);
}
