#pragma once
#include <QString>
#include <QStringList>

// Whole text files as lists of lines.
//
// Reading: a UTF-8 byte-order mark selects UTF-8; a file without one is
// read as UTF-8 when it is valid UTF-8, else as Windows-1252. Lines may end
// in CR LF, LF or CR. Returns false (lines empty) when the file cannot be
// read.
bool ReadTextFileLines(const QString& fileName, QStringList& lines);

// The same decoding and line splitting for bytes already in memory.
QStringList DecodeTextLines(const QByteArray& bytes);

// Writing: UTF-8 with a byte-order mark, every line (the last included)
// ending in CR LF. The file is replaced atomically: either the whole new
// text is in place or the old file is untouched. On failure returns false
// and, when error is given, a description of the failure.
bool WriteTextFileLines(const QString& fileName, const QStringList& lines, QString* error = nullptr);
