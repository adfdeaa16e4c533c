#pragma once
// The dictionary export: the entries, in rank order, written as rows of the
// own tab-separated format or as CEDICT lines (ExportWriters.h), and the
// run that writes them to a file. The Dictionary Export dialog collects the
// choices; tests and the benchmark call the functions directly.
#include <QString>

#include "dictionary/exchange/DictTextFormat.h"
#include "dictionary/exchange/ExportWriters.h"
#include "dictionary/store/DictionaryTypes.h"

class QIODevice;

// What to export: the format (efOwnFormat, efCedict), the fields and the
// definitions of one language that pass the filter.
struct TExportRequest {
    quint8 Format = efOwnFormat;
    bool MarkChecks = true;         // '?' after values that need checking
    bool ExportIfNoDefs = false;    // rows of entries without a written definition
    TDefFilter Filter;
    bool UserOrImportedOnly = true; // only user-amended or imported entries
    QString LanguageName;           // names the definitions column
    int LanguageId = 0;             // 0: no definitions
    TDictTextColumns Fields;
};

// Writes the header and the rows to Stream; the number of rows written, or
// -1 when a write failed. Ranks of entries and definitions are spread over
// 1..100,000,000 for the run (so another dictionary can place the rows
// among its own) and numbered 1..N again afterwards; the Saved flag is put
// back as it was on every path out. Shows the progress window and stops
// before the next entry when ProgressCancelled is set.
int ExportEntries(QIODevice& Stream, quint8 Format, bool MarkChecks, bool ExportIfNoDefs, const TDefFilter& Filter,
                  bool UserOrImportedOnly, const QString& LanguageName, int LanguageId, const TDictTextColumns& Fields);

enum TExportOutcome { eoCompleted, eoCancelled, eoFileError };

struct TExportResult {
    TExportOutcome Outcome = eoCompleted;
    int Rows = 0;
    QString Error;   // why the file could not be written
};

// Exports into FileName through a temporary file in the same folder, which
// replaces the old file only once it is complete: a file that cannot be
// written leaves the old one as it was. A cancelled run keeps the rows
// written so far.
TExportResult ExportToFile(const QString& FileName, const TExportRequest& Request);
