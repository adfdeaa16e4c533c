#pragma once
// Writing in-memory table content as an enciphered data file, the form
// that LoadEncryptedTable and ReadTableText read: one text block per table,
// back to back. Used by the tools that build the shipped data and by tests
// that need data files of their own.
#include <QList>
#include <QString>
#include <QStringList>

// The rows of one table, each already joined with TAB in field order.
using TTableRows = QStringList;

// Writes the blocks to fileName with the header and key its name gives
// (DataFileHeader, DataFileKey). The filler is seeded from the file name,
// so the same rows always give byte-identical files. The file is written
// beside its final name and renamed over it only when complete. False,
// with error set, when it cannot be written.
bool WriteEncryptedTables(const QString& fileName, const QList<TTableRows>& blocks, QString& error);

// One row from its field values, joined with TAB; a TAB, CR or LF inside a
// value would split the row, so they are written as spaces.
QString TableRow(const QStringList& values);
