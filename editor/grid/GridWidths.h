#pragma once
// The word grid's automatic column widths: the number column as wide as
// the word count's digits need, the extra column as wide as its contents,
// and the rest of the grid's width shared by weight (a third for the
// punctuation columns, one for the script columns, a quarter more for the
// readings and definitions), what rounding leaves going to the main
// script.
#include <QList>

#include "editor/grid/GridState.h"

class QHeaderView;

// round(FontSize / 12 x (24 + 7 x max(d - 2, 0))), d the number of
// decimal digits of WordCount.
int GridNumberColumnWidth(double FontSize, int WordCount);
// The width Header needs for a section holding WordCount's number of
// digits, each as wide as the widest digit of the header's font, in its
// style: the least the number column may be, whatever face stands in for
// the grid's.
int GridNumberTextWidth(const QHeaderView& Header, int WordCount);
double GridColumnWeight(TGridColumnKind Kind);

// The widths of the state's columns (index = column) in ClientWidth
// pixels: the number column NumberWidth, the extra column ExtraWidth (-1:
// hidden, width 0). When the grid is too narrow for the number column's
// width, every column keeps its share of an equal division instead.
QList<int> ArrangeGridWidths(const TDocGridState& State, int NumberWidth, int ExtraWidth, int ClientWidth);
