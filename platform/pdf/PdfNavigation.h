#pragma once
// The second pass over a PDF that QPdfWriter wrote: what Qt cannot write
// (outlines, the named destinations, link annotations, the author) is
// added from the records of the pages, and the fonts' text maps are mended
// from the characters drawn (see PdfTextMaps.h).
#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/pdf/PdfDocument.h"
#include "platform/pdf/PdfDrawnText.h"

struct TPdfNavigation {
    const QList<TBWPdfDocument::TPageRecord>& Pages;   // one per page of the PDF, in order
    QString Author;                                    // empty: none written
    bool LinkBorder = false;
    TPdfGlyphTexts Glyphs;                             // the characters drawn, for the text maps
};

// Reads Pdf once, adds Navigation and writes the result into Output.
// False, with the reason in Error, when the PDF cannot be read or its page
// count differs from the records.
bool AddPdfNavigation(const QByteArray& Pdf, const TPdfNavigation& Navigation, QByteArray& Output, QString& Error);
