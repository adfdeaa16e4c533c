#pragma once
// Writing the dictionary's entries as text: the header and the fields of a
// row of the own tab-separated format, and CEDICT lines (DictTextFormats.md
// describes both). Rows are built in a growable byte buffer of UTF-8, so no
// row is ever cut, whatever its definitions hold.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "dictionary/exchange/DictTextFormat.h"

// Export formats (the same codes as the import's).
enum : quint8 { efOwnFormat = ifOwnFormat, efCedict = ifCedict };

// "d-mmm-yyyy hh:nn" with English month abbreviations, whatever the locale.
QString ExportDateText(const QDateTime& When);

// The own format's header row: the names of the columns of Fields, joined
// by tabs, ending in CR LF. LanguageName, when not empty, names the
// definitions column: "Definitions (English)".
void WriteTabbedHeader(const TDictTextColumns& Fields, const QString& LanguageName, QByteArray& Buffer);
// The three comment lines of a CEDICT export.
void WriteCedictHeader(const QDateTime& Created, QByteArray& Buffer);

// Appends the entry's fields: own format, each selected field 1..9 and a
// tab; CEDICT, the headwords and the bracketed Pinyin, each followed by a
// space. MarkChecks appends '?' to a value whose needs-checking flag is
// set. Readings in a toned scheme are rendered without the yi/bu tone
// changes, as stored. False for an entry that is not in the dictionary.
bool WriteEntryFields(int Entry, const TDictTextColumns& Fields, bool MarkChecks, quint8 Format,
                      QByteArray& Buffer);
// Appends one definition (by store offset): own format, the text, the
// block of the selected attributes and the notes in braces when selected;
// CEDICT, the text alone.
void WriteDefinitionFields(int Offset, const TDictTextColumns& Fields, quint8 Format, QByteArray& Buffer);
