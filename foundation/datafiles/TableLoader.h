#pragma once
// Loading in-memory tables from the enciphered data files. A table is
// stored as one text block in the payload: N (signed 32-bit little-endian
// byte count), then N bytes of UTF-16LE text, one row per line (CR, LF or
// CR LF), fields separated by TAB in field order.
#include <QString>
#include <QStringList>

#include "foundation/datafiles/DataFileFormat.h"
#include "foundation/datafiles/EncryptedFileStream.h"
#include "platform/tables/MemTable.h"

// Fills table, and secondTable when given, from a ".bw2" file and brings
// their indexes up to date. The tables have no binary form of their own,
// so the second table is a text block whatever secondBinary says. False
// when no table is given, the file does not exist, or the file is damaged
// (wrong header, filler, or a block that does not fit); the tables are
// then left empty.
bool LoadEncryptedTable(const QString& fileName, const TBWKeyTable& key, TMemTable* table,
                        TMemTable* secondTable = nullptr, bool secondBinary = false);

// Reads one text block at the stream's position and appends its rows
// (emptying the table first when asked). False, with nothing appended,
// when the block's byte count is negative, odd or larger than the payload
// left.
bool ReadTableText(TBWEncryptedFileStream& stream, TMemTable& table, bool emptyFirst);

// One row per non-empty line; the line's TAB-separated pieces go to the
// fields in order, extra pieces are ignored, missing ones leave fields
// empty.
void AppendTableRows(TMemTable& table, const QStringList& lines);
