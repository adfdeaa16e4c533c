#pragma once
// What the word grid's cells show and how they are edited: the text of a
// cell in its stored (raw) or displayed form, the face of its font, and the
// kind of its editor with the choices its drop-down list offers. Pure
// functions over a document and the grid's state, for the model, the
// delegate, the sorting, the filters and the clipboard alike.
#include <QString>
#include <QStringList>

#include "editor/grid/GridState.h"

class TBWDocument;

// The cell of column Column in the row of word Word (an index). Column 0
// the word's number; the texts, readings (stored with tone digits when
// Raw, else in the scheme's display form) and definitions; the extra
// column in the normal style "1" for a locked word while locks are shown,
// in the length style the length of the text in the sorted column (the
// main script's when the rows are not sorted by a column between the
// number and the extra column), in the frequency style the word's
// frequency.
QString GridCellText(const TBWDocument& Doc, const TDocGridState& State, int Column, int Word, bool Raw);
// Whether the displayed cell is empty, without rendering its reading.
bool GridCellIsBlank(const TBWDocument& Doc, const TDocGridState& State, int Column, int Word);
// The face of the word's effective font for the column; empty for the
// number and the extra column, which use the grid's own font.
QString GridCellFontFace(const TBWDocument& Doc, const TDocGridState& State, int Column, int Word);

enum TGridEditorKind { gekNone, gekText, gekCombo };

// The editor of the cell, after a fresh look-up of the word: none for the
// number and the extra column and for a row without a word; a drop-down
// with free text for the punctuation columns and where the dictionary
// offers choices; else a plain line.
TGridEditorKind GridEditorKind(TBWDocument& Doc, const TDocGridState& State, int Column, int Word);
// Whether the cell shows a drop-down arrow at all times: the choices of
// GridEditorKind without the punctuation columns. No look-up.
bool GridCellHasChoices(const TBWDocument& Doc, const TDocGridState& State, int Column, int Word);
// The drop-down list: the seven brackets of a punctuation column, else the
// dictionary's forms, readings or definitions (the word looked up first
// when it has no entry yet).
QStringList GridComboItems(TBWDocument& Doc, const TDocGridState& State, int Column, int Word);
