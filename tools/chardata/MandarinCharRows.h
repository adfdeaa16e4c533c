#pragma once
// The rows of tblMandChars: one per reading of a character, pairing a
// simplified and a traditional form of that reading. Cantonese links
// (CantRomID) are filled in later by LinkCantoneseReadings.
#include <QList>

#include "tools/chardata/BuildReport.h"
#include "tools/chardata/CedictEvidence.h"
#include "tools/chardata/CharDataTables.h"
#include "tools/chardata/CharFacts.h"

// A simplified form pairs with itself when it is used in both scripts,
// else with its traditional variants; CC-CEDICT's single-character lines,
// where they name a reading, decide its forms, ordered by how often
// aligned headwords pair them (at most six per reading). A
// traditional-only reading no simplified row reached gets a row of its
// own, with the variant that has the reading, or none (code 0).
QList<TMandCharRow> BuildMandarinCharRows(const TCharFactsTable& facts, const TCedictEvidence& cedict,
                                          TBuildReport& report);

// At most this many traditional forms per simplified character and reading.
constexpr int MaxFormsPerReading = 6;
