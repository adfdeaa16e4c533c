#pragma once
// Several document files exported into one PDF, one after the other, in a
// document of their own: the editor's current document is not touched.
#include <QString>
#include <QStringList>

struct TMultiPdfResult {
    // The PDF file was written (replacing an older one only once whole).
    bool Written = false;
    // The user stopped the export and chose to discard its pages: nothing
    // was written, an older file stays.
    bool Cancelled = false;
    // The chosen files that could not be read, each with its reason; the
    // PDF holds the others.
    QStringList Skipped;
    // Why the file could not be written; empty otherwise.
    QString Error;
};

// Exports Files in their order into the PDF OutputFile under the progress
// window ("Preparing to export to PDF..."), each document in its own mono
// colour, page numbers running on from one document to the next. A
// document without words adds no pages; without any page no file is
// written. ProgressCancelled is clear afterwards, whatever happened, so
// that the next long operation does not stop at once.
TMultiPdfResult ExportDocumentsToPdf(const QStringList& Files, const QString& OutputFile);
