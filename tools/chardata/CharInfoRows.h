#pragma once
// The rows of tblCharInfo: one per character with a reading row.
#include <QList>

#include "tools/chardata/CharDataTables.h"
#include "tools/chardata/CharFacts.h"

// Every character of a Mandarin or Cantonese row, ordered by total
// strokes and then picker order. Its type: TypeChinese always,
// TypeCantonese with Cantonese rows, and its script bits.
QList<TCharInfoRow> BuildCharInfoRows(const QList<TMandCharRow>& mandarin,
                                      const QList<TCantCharRow>& cantonese, const TCharFactsTable& facts);
