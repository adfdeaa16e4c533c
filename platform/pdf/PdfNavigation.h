#pragma once
// The second pass over a PDF that QPdfWriter wrote: what Qt cannot write
// (outlines, the named destinations, link annotations, the author) is
// added from the records of the pages, and the fonts' text maps are mended
// (see PdfTextMaps.h).
#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/pdf/PdfDocument.h"

struct TPdfNavigation {
    const QList<TBWPdfDocument::TPageRecord>& Pages;   // one per page of the PDF, in order
    QString Author;                                    // empty: none written
    bool LinkBorder = false;
};

// Reads Pdf once, adds Navigation and writes the result into Output.
// False, with the reason in Error, when the PDF cannot be read or its page
// count differs from the records.
bool AddPdfNavigation(const QByteArray& Pdf, const TPdfNavigation& Navigation, QByteArray& Output, QString& Error);
