#pragma once
// The word grid's rows: which words they show, as the numbers (from 1)
// their column 0 holds.
#include <QList>

class TBWDocument;

// One row per word, row r holding r + 1; with distinct rows one row per
// distinct word form of the document's frequency count (its DistinctRows),
// the forms in the order of their first words, each row holding its first
// word's number.
QList<int> GridRowNumbers(const TBWDocument& Doc, bool DistinctRows);
