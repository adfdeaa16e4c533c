#pragma once
// The word grid's row order: one stable permutation of its rows by one
// column. The number column and the frequency style compare numbers, the
// length style the texts' lengths, the normal style the texts in the
// user's locale without regard to case. Blank cells go last in both
// directions, and rows that compare equal keep document order.
#include <QList>
#include <QString>
#include <functional>

#include "editor/grid/GridState.h"

enum TGridCompare { gcNumbers, gcCollation, gcLength };

// How the column compares in the state's sort style.
TGridCompare GridColumnCompare(const TDocGridState& State, int Column);

// Rows 0..RowCount-1 in their new order. CellText gives a row's cell in the
// sorted column, DocOrder its place in the document (its word's number);
// each is asked once per row.
QList<int> SortGridRows(int RowCount, TGridCompare Compare, bool Ascending,
                        const std::function<QString(int)>& CellText, const std::function<int(int)>& DocOrder);
