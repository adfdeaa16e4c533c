#pragma once
// A cell's text written back into its word: the rules of each column for
// what else the word loses, which looks it up in the dictionary again, and
// whether it ends locked or unlocked.
#include <QString>

#include "editor/grid/GridState.h"

class TBWDocument;

// Writes Text into word Word (an index) as column Column says; false for
// column 0 and for an index without a word. The extra column changes
// nothing but counts as written.
bool ApplyWordCellText(TBWDocument& Doc, const TDocGridState& State, int Column, int Word, const QString& Text);

// A typed reading in its stored form: a text ending in a tone digit is the
// stored form already unless the scheme itself writes digits; any other is
// converted from the scheme (and stored as typed when it cannot be).
QString StoredReadingOfTyped(const QString& Text, quint8 Scheme);
