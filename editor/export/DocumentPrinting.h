#pragma once
// Printing a laid-out document page by page on a printer, apart from the
// window: the range the print dialog chose, the copies the printer cannot
// make itself, and a printed PDF file mended for text extraction.
#include <QString>

#include "platform/pdf/PdfDrawnText.h"

class QPrinter;
class TBWDocument;

// The pages to print: the dialog's from..to when it chose a range (to 0:
// the last page), else all; clipped to 1..PageCount. First > Last when none.
void PrintedPageRange(const QPrinter& Printer, int PageCount, int& First, int& Last);

// Sets the printer up for Doc before the dialog: its paper, its
// orientation, full-page positions and the job name from its print title.
void PreparePrinter(const TBWDocument& Doc, QPrinter& Printer);

// Draws pages First..Last of Doc (laid out and paginated) on Printer, the
// range once per copy where the printer makes no copies itself; stops
// when a new page fails or the job is aborted. False, with the reason in
// Error, when the job could not start or failed. Drawn, when given, takes
// the characters drawn, for a PDF file's text maps.
bool PrintDocumentPages(TBWDocument& Doc, QPrinter& Printer, int First, int Last, QString& Error,
                        TPdfGlyphTexts* Drawn = nullptr);

// A PDF file the printer wrote, passed once through libqpdf so that its
// text gives back the characters drawn (Drawn); replaced whole. False,
// with the reason in Error, when it could not be read or written.
bool MendPrintedPdf(const QString& FileName, const TPdfGlyphTexts& Drawn, QString& Error);
