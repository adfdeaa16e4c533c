#pragma once
// The rows of tblCantChars (one per Cantonese reading of a character used
// in traditional text) and the links between Mandarin and Cantonese
// readings of one traditional character.
#include <QList>

#include "tools/chardata/BuildReport.h"
#include "tools/chardata/CedictEvidence.h"
#include "tools/chardata/CharDataTables.h"
#include "tools/chardata/CharFacts.h"

// CharSort follows the character's Cantonese readings (the Cantonese
// source's order of likelihood, then kCantonese); ID orders the rows of a
// syllable for the picker. MandRomID is left 0 for LinkCantoneseReadings.
QList<TCantCharRow> BuildCantoneseCharRows(const TCharFactsTable& facts);

// Sets each Mandarin row's CantRomID: the Cantonese reading of its
// traditional character that aligned headwords give the character and
// Mandarin syllable most often; the only Cantonese reading when the
// character has one; else 0. Then each Cantonese row's MandRomID: among
// the Mandarin readings linked to it, the one with the most evidence
// (the earlier reading on a tie); 0 when none links to it. Counts the
// links in the report.
void LinkCantoneseReadings(QList<TMandCharRow>& mandarin, QList<TCantCharRow>& cantonese,
                           const TCharFactsTable& facts, const TCedictEvidence& cedict,
                           TBuildReport& report);
