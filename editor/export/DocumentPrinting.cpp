/*
 * Prints a laid-out document through a Qt painter and mends the text maps of a PDF file the
 * printer wrote. PreparePrinter fills in the printer's settings, PrintedPageRange turns them into
 * page numbers once the user has chosen, and PrintDocumentPages draws that range. The glyph texts
 * gathered while drawing are the input of MendPrintedPdf, which therefore has to run after the
 * print job has ended. Failures come back as false with a text in Error; no message is shown here.
 */
#include "editor/export/DocumentPrinting.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include "document/BWDocuments.h"
#include "document/export/PdfPaper.h"
#include "platform/pdf/PdfCanvas.h"
#include "platform/files/DurableFile.h"
#include "platform/pdf/PdfTextMaps.h"
#include "platform/text/Translation.h"

namespace {

bool JobStopped(const QPrinter& Printer)
{
    return Printer.printerState() == QPrinter::Aborted || Printer.printerState() == QPrinter::Error;
}

}  // namespace

void PrintedPageRange(const QPrinter& Printer, int PageCount, int& First, int& Last)
{
    First = 1;
    Last = PageCount;
    // Of 10 pages, 8 to 0 gives 8..10 and 3 to 15 gives 3..10. A start at 12 gives 12..10, an
    // empty range, because First is not clipped to the page count.
    if (Printer.printRange() == QPrinter::PageRange && Printer.fromPage() > 0) {
        First = std::max(Printer.fromPage(), 1);
        Last = Printer.toPage() > 0 ? std::min(Printer.toPage(), PageCount) : PageCount;
    }
}

void PreparePrinter(const TBWDocument& Doc, QPrinter& Printer)
{
    // Without the document's paper the locale's default one would clip a
    // page of another size; the user may still choose another.
    Printer.setPageSize(PdfPaper(Doc.PageLayout));
    Printer.setPageOrientation(Doc.PageLayout.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    // Positions from the paper's corner: DrawPage's offsets are 0, and the
    // printable margins are neither subtracted twice nor forgotten.
    Printer.setFullPage(true);
    QString title;
    Doc.GetPrintTitle(title);
    Printer.setDocName(title);
}

bool PrintDocumentPages(TBWDocument& Doc, QPrinter& Printer, int First, int Last, QString& Error,
                        TPdfGlyphTexts* Drawn)
{
    QPainter painter;
    if (!painter.begin(&Printer)) {
        Error = _("The printer could not start the job.");
        return false;
    }
    TPdfCanvas canvas(&painter);
    // A printer that makes copies itself gets the range once. Otherwise the range is repeated
    // whole: pages 1 to 2 in three copies come out as 1, 2, 1, 2, 1, 2.
    const int copies = Printer.supportsMultipleCopies() ? 1 : std::max(Printer.copyCount(), 1);
    bool firstPage = true;
    for (int copy = 0; copy < copies && !JobStopped(Printer); ++copy) {
        for (int page = First; page <= Last; ++page) {
            // The painter's begin has already opened the first sheet, so newPage is called only
            // between pages, including from one copy to the next.
            if (!firstPage && !Printer.newPage())
                break;
            firstPage = false;
            Doc.DrawPage(canvas, 0, 0, false, Doc.OutputMonoColor, page, 0);
            if (JobStopped(Printer))
                break;
        }
    }
    // Read before end(), which finishes the job and may change the state; the second look below
    // catches an error raised by finishing. An aborted job is not counted as a failure.
    const bool failed = Printer.printerState() == QPrinter::Error;
    if (Drawn)
        *Drawn = canvas.Drawn().Glyphs();
    painter.end();
    if (failed || Printer.printerState() == QPrinter::Error) {
        Error = _("The printer reported an error.");
        return false;
    }
    return true;
}

bool MendPrintedPdf(const QString& FileName, const TPdfGlyphTexts& Drawn, QString& Error)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        Error = file.errorString();
        return false;
    }
    // QPDF reads from these bytes without copying them, so they are kept outside the try block and
    // outlive the pdf object.
    const QByteArray printed = file.readAll();
    file.close();
    QByteArray mended;
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("printed.pdf", printed.constData(), size_t(printed.size()));
        MendRadicalTextMaps(pdf, Drawn);
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        // A deep copy, since the writer's buffer is released at the end of this block.
        mended = QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), qsizetype(buffer->getSize()));
    } catch (const std::exception& e) {
        Error = QString::fromLocal8Bit(e.what());
        return false;
    }
    // Reached only when libqpdf raised no exception, so a file it cannot process stays as the
    // printer wrote it.
    return SaveWholeFile(FileName, mended, Error);
}
