#pragma once
// The word grid's columns: which the document's scripts, schemes and
// definition languages give, and the titles of their headers, of their
// hints and of the header line a copy writes.
#include <QString>

#include "editor/grid/GridState.h"

class TBWDocument;

// Column 0 the word number, then leading punctuation, main script,
// trailing punctuation, the second script, the primary and the secondary
// romanization and one column per used definition slot (in slot order),
// each only where the document has it, and the extra column last.
void AssignGridColumns(const TBWDocument& Doc, TDocGridState& State);
// Whether the state's columns are those the document gives now.
bool GridColumnsMatch(const TBWDocument& Doc, const TDocGridState& State);

// "CHS" for simplified, "CH" for traditional, empty for any other script.
QString GetScriptAbbreviation(quint8 Script);
// The header's title: "Punct.", the script's abbreviation, the scheme's
// system name, the slot's language; the extra column's "Len" in the
// length style, "Freq" in the frequency style, else nothing. Column 0 has
// no title (the corner button stands there).
QString GridColumnTitle(const TBWDocument& Doc, const TDocGridState& State, int Column);
// The header's hint: its title; "Locked" on the lock column.
QString GridColumnHint(const TBWDocument& Doc, const TDocGridState& State, int Column);
// The header field of a copy of whole columns: "ID" for column 0, the
// title for the others; false for the extra column outside the frequency
// style, which adds no field to the header line.
bool GridCopyHeaderField(const TBWDocument& Doc, const TDocGridState& State, int Column, QString& Field);
