#pragma once
// The dictionary import: the rows of a CEDICT or own-format file, read by
// LoadImportFile, and the run that parses, checks and merges them into the
// process's dictionary. The Dictionary Import dialog owns one; bw-maindict
// runs one without a dialog.
//
// Each row carries a tag as its object: before the run the rank of the
// lowest-ranked entry with its headword (the rows are merged in that
// order); after it ImportRowInvalid, ImportRowIgnored, ImportRowMerged or
// ImportRowAdded. Rows a cancelled run did not reach keep their rank key.
#include <QList>
#include <QString>

#include "dictionary/exchange/DictTextFormat.h"
#include "dictionary/exchange/RowRejections.h"
#include "dictionary/store/DictionaryTypes.h"
#include "platform/text/StringList.h"

class QWidget;

enum : qint64 { ImportRowInvalid = -1, ImportRowIgnored = -2, ImportRowMerged = 4, ImportRowAdded = 8 };

// The two files of rejected rows, in the user data folder.
extern const QString InvalidImportRowsFile;   // "Invalid Import Rows.tmp"
extern const QString IgnoredImportRowsFile;   // "Ignored Import Rows.tmp"

// A row the import refused: where it stands in the file and why.
struct TRefusedRow {
    int Line;   // from 1, comments and blank lines counted
    TRowRejection Reason;
};

class TDictImport {
public:
    TStringList Rows;
    QList<int> RowLines;       // the file's line of each row, kept in step with Rows
    TDictTextColumns Columns;  // of an own-format file's header, read by the run
    int RowCount = 0;          // rows to import (a header row not counted)
    quint8 Format = 0;         // ifOwnFormat or ifCedict (DictTextFormat.h)
    int ImportedCount = 0;     // rows stored by the last run
    // Rows of the last run that added an entry or left the entry they were
    // stored into other than it was: a row merged into an entry that holds
    // all it says (its definitions already there) is stored but changes
    // nothing.
    int ChangedCount = 0;

    // Reads FileName (UTF-8, or UTF-16 after its byte-order mark; a
    // byte-order mark skipped, comments and lines shorter than two
    // characters dropped) and recognises its format. False, after telling
    // the user, when the file cannot be opened or is not valid text of its
    // encoding. RowCount 0 (the
    // rows cleared) when nothing is left to import.
    bool LoadImportFile(const QString& FileName, QWidget* Owner = nullptr);

    // The run over Rows; the number of rows stored (merged or added). Mode
    // is StoreWord's merge mode (0..3); ImportNew adds rows that match no
    // entry; IgnoreDefinitions stores no definitions and leaves matched
    // entries alone; UserFlag 1 or 2 and Category (not 0) are set on every
    // imported definition. Shows the progress window and stops when
    // ProgressCancelled is set. Nothing changes when an own-format file's
    // header is rejected; a run whose rows changed no entry (ChangedCount
    // 0) leaves the dictionary's Saved flag as it was.
    int ImportRows(int Language, quint8 Mode, bool ImportNew, bool IgnoreDefinitions, int UserFlag,
                   quint8 Category, bool Preprocess);

    // Keeps at least 100,000 bytes free in the store during the run.
    void EnsureImportCapacity(int Language);
    // Rewrites the two rows files from the tags: each file is removed and
    // written again only when it has at least one row.
    void WriteRejectedRows(const QString& Header);

    // How many rows carry Tag.
    int CountTagged(qint64 Tag) const;
    // The first Max rows (in file order) that the last run refused, with
    // why.
    QList<TRefusedRow> RefusedRows(int Max) const;

private:
    void SortRows(bool Traditional, QChar Separator);
};

// True when some definition begins with a capital letter and none with a
// lower-case one (texts beginning with anything else do not count).
bool DefinitionsLookCapitalised(const TDefsDataArray& Defs);
void ApplyImportUserFlag(TDefsDataArray& Defs, int Which);
void ApplyImportCategory(TDefsDataArray& Defs, quint8 Id);
