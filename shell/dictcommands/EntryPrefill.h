#pragma once
// What a new entry starts from when the selected result row is a
// character or word without an entry of its own.
#include <QString>

#include "foundation/romanization/RomanizationSchemes.h"

struct TResultRow;

struct TEntryPrefill {
    QString Chinese;
    QString Reading;   // stored form; empty when the row's reading does not parse
    QString Definitions;
};

// The row's text, its first reading (before any ";") read in Scheme, and
// its definitions; all empty for no row or a row of an entry.
TEntryPrefill EntryPrefillOf(const TResultRow* Row, TRomanizationScheme Scheme);

// The entry editor's view for a new entry: 2 Cantonese, 1 traditional
// Mandarin, 0 simplified Mandarin.
int NewEntryLanguageMode(TRomanizationScheme Scheme, quint8 CharacterSet);
