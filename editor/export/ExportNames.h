#pragma once
// What the export commands propose and ask: the export kinds, the default
// file name of an export (a pure function, so that its rules are tested
// without a window) and the file dialogs' requests.
#include <QString>

#include "platform/desktop/FileDialogs.h"
#include "foundation/fonts/BWFont.h"

class TBWDocument;

// The kinds ExportCurrentDocument takes.
enum TExportKind : int { ekPdf = 1, ekHtml = 2, ekDocx = 3 };

// What names an export: the last export of the document (empty: none), the
// document's file, its output abbreviations and its output mono colour.
struct TExportNameSource {
    QString LastExportName;
    QString DocumentFileName;
    QString ScriptAbbrev;
    QString RomAbbrev;
    QString DefLangAbbrev;
    TColor MonoColour = ColorUnset;
};

TExportNameSource ExportNameSourceOf(const TBWDocument& Doc, const QString& LastExportName);

// The proposed file name (no folder) with Extension (no dot): the last
// export's name with the new extension, else the document's name (or
// "ExportDoc") followed by its output in brackets, "Lesson 4 (CHS-Pi-E
// BW).pdf", unless the name says so already.
QString DefaultExportFileName(const TExportNameSource& Source, const QString& Extension);

// "pdf", "html" or "docx"; empty for another kind.
QString ExportExtension(int Kind);
// The save dialog of an export of Kind, titled "Export".
TFileDialogRequest ExportSaveRequest(int Kind, const QString& Folder, const QString& Name);
// The open dialog of the several-documents export: document files, several
// at once.
TFileDialogRequest MultiExportOpenRequest(const QString& Folder);
