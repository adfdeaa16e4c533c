#pragma once
// The authored pattern tables (data/patterns/*.tsv) and the data files the
// program reads them from. Each source line is one row, TAB between the
// fields in the table's field order; blank lines and lines starting with
// "//" are comments. The builder checks every row against the limits the
// program's tables keep, so nothing is cut short or dropped when loaded.
#include <QList>
#include <QString>

#include "foundation/datafiles/TableWriter.h"

struct TPatternField {
    QString Name;
    int MaxLength = 0;      // text fields: most characters kept
    bool Integer = false;   // a positive cut (decimal digits)
    bool Ascii = false;     // readings are 8-bit text
};

struct TPatternTable {
    QString Source;   // file name in the authored folder
    QString Target;   // data file name in the output folder
    QList<TPatternField> Fields;
};

// The custom segments and the romanization patterns.
const QList<TPatternTable>& PatternTables();

// The rows of one authored file, checked. False, with error naming the file
// and line, for a file that cannot be read or a row that breaks a limit.
bool ReadPatternRows(const QString& fileName, const TPatternTable& table, TTableRows& rows, QString& error);

// Reads every authored file from sourceFolder and writes its data file into
// targetFolder (created when missing). The same sources give byte-identical
// files. False, with error, at the first failure.
bool BuildPatternFiles(const QString& sourceFolder, const QString& targetFolder, QString& error);
