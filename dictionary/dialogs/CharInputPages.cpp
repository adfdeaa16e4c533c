// The character picker's three pages: the syllables and their characters
// with type-ahead, the radicals and their characters, the stroke counts;
// which cells can be chosen, double clicks, keys and hints.
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>

#include "dictionary/chardata/PickerLists.h"
#include "dictionary/dialogs/CharInputForm.h"

namespace {

// A cell that was never given an item reads as empty, so callers need no null check.
QString CellText(const QTableWidget* Grid, int Row, int Col)
{
    const QTableWidgetItem* item = Grid->item(Row, Col);
    return item ? item->text() : QString();
}

// Also false for row or column -1, since there is no item there. Handlers can therefore pass on a
// grid's current cell unchecked.
bool Selectable(const QTableWidget* Grid, int Row, int Col)
{
    const QTableWidgetItem* item = Grid->item(Row, Col);
    return item && (item->flags() & Qt::ItemIsSelectable);
}

// Makes a cell current without the grid's change event.
void SetCurrentCellQuietly(QTableWidget* Grid, int Row, int Col)
{
    // Callers run the matching handler themselves afterwards. That way it runs exactly once, even
    // if the cell was already current and the grid would have emitted nothing.
    const QSignalBlocker blocker(Grid);
    Grid->setCurrentCell(Row, Col);
}

bool IsLatinLetter(QChar Ch)
{
    return (Ch >= u'a' && Ch <= u'z') || (Ch >= u'A' && Ch <= u'Z');
}

}  // namespace

// Looks at the text only, so a cell that cannot be selected still makes the grid count as filled.
bool TfrmCharInput::GridIsEmpty(const QTableWidget* Grid)
{
    for (int row = 0; row < Grid->rowCount(); ++row) {
        for (int col = 0; col < Grid->columnCount(); ++col) {
            if (!CellText(Grid, row, col).isEmpty())
                return false;
        }
    }
    return true;
}

// Read from the hidden ID column of the current row; 0 stands for no syllable, so callers treat it
// as "none".
quint16 TfrmCharInput::SelectedSyllableId() const
{
    const int row = sgRomSyllables->currentRow();
    return row < 0 ? 0 : quint16(CellText(sgRomSyllables, row, colSyllableID).toUInt());
}

// --- Romanization page ------------------------------------------------

void TfrmCharInput::FillSyllables(quint16 SelectId)
{
    FillSyllableGrid(Scheme, *m_romSyllables);
    int row = 0;
    // ID 0 skips the search. Row 0 is also kept when the ID is not in the new list, and
    // SelectSyllableRow turns it down if the list is empty.
    for (int r = 0; SelectId != 0 && r < sgRomSyllables->rowCount(); ++r) {
        if (CellText(sgRomSyllables, r, colSyllableID).toUInt() == SelectId) {
            row = r;
            break;
        }
    }
    SelectSyllableRow(row);
}

void TfrmCharInput::SelectSyllableRow(int Row)
{
    if (Row < 0 || Row >= sgRomSyllables->rowCount())
        return;
    // Quiet change, then a direct call: the characters are refilled even when the row was already
    // current. RefreshCurrentPage depends on this after a change of set.
    SetCurrentCellQuietly(sgRomSyllables, Row, colRomanization);
    sgRomSyllables->scrollToItem(sgRomSyllables->item(Row, colRomanization));
    sgRomSyllablesSelectCell(Row);
}

void TfrmCharInput::sgRomSyllablesSelectCell(int Row)
{
    if (Row < 0)
        return;
    // The ID comes from the current row and not from Row, so the row must have been made current
    // before this is called.
    FillSyllableCharsGrid(Scheme, CharSet, SelectedSyllableId(), *m_romChars);
    SelectFirstCell(sgRomChars, 0);
}

void TfrmCharInput::TypeAhead(const QString& Key)
{
    const qint64 now = Clock();
    // Keys at 1000 and 2500 ms belong to one search, as the gap of 1500 is not above the limit; a
    // key at 2501 would start a new one.
    if (now - LastKeyTime > TypeAheadTimeout)
        SearchText.clear();
    LastKeyTime = now;
    SearchText += Key.toLower();
    // The letter v stands in for ü, which many keyboards lack: "lv" looks for "lü". Only a copy is
    // changed, so SearchText keeps what was typed.
    const QString search = QString(SearchText).replace(u'v', QChar(0xFC));
    // In the two schemes with tone marks the visible text has accented letters that plain keys
    // would not match, so the hidden search column is used.
    const int column = Scheme == rsPinyinMarks || Scheme == rsYaleMarks ? colSearchSyllable : colRomanization;
    for (int row = 0; row < sgRomSyllables->rowCount(); ++row) {
        // The first match in list order wins. Without a match the selected row stays where it is.
        if (CellText(sgRomSyllables, row, column).startsWith(search, Qt::CaseInsensitive)) {
            SelectSyllableRow(row);
            break;
        }
    }
    // A digit or a mark ends the syllable: the next key starts afresh.
    if (Key.isEmpty() || !IsLatinLetter(Key[0]))
        SearchText.clear();
}

// --- Radicals page ----------------------------------------------------

void TfrmCharInput::cboRadStrokesChange()
{
    const int strokes = cboRadStrokes->currentIndex();   // "Any" is 0: all
    FillRadicalGrid(strokes, CharSet, Scheme, *m_radicalList);
    // Without radicals there is nothing to select, and the characters of the previous radical must
    // not stay on view.
    if (GridIsEmpty(sgRadicalList)) {
        ClearRadicalChars();
        return;
    }
    // With "Any" column 0 holds the stroke counts.
    const int col = strokes == 0 ? 1 : 0;
    SetCurrentCellQuietly(sgRadicalList, 0, col);
    sgRadicalListSelectCell(0, col);
}

void TfrmCharInput::ClearRadicalChars()
{
    // A null character stands for no radical, and -1 for any number of further strokes.
    FillRadicalCharsGrid(QChar(), -1, CharSet, *m_radChars, Scheme);
    SetCurrentCellQuietly(sgRadChars, -1, -1);
}

void TfrmCharInput::sgRadicalListSelectCell(int Row, int Col)
{
    // With "Any", the current cell can land on a stroke count; the characters of the last radical
    // then stay.
    if (!Selectable(sgRadicalList, Row, Col))
        return;
    {
        // A new radical starts again with "Any". Blocked, because the change handler would fill
        // the character grid a second time.
        const QSignalBlocker blocker(cboFurtherStrokes);
        cboFurtherStrokes->setCurrentIndex(0);
    }
    FillRadicalCharsGrid(CellText(sgRadicalList, Row, Col)[0], -1, CharSet, *m_radChars, Scheme);
    SelectFirstCell(sgRadChars, 1);
}

void TfrmCharInput::cboFurtherStrokesChange()
{
    const int row = sgRadicalList->currentRow(), col = sgRadicalList->currentColumn();
    if (!Selectable(sgRadicalList, row, col))
        return;
    // The box lists "Any", 0, 1, 2, 3 and so on, so index 4 means three further strokes.
    const int further = cboFurtherStrokes->currentIndex() - 1;   // "Any" gives -1
    FillRadicalCharsGrid(CellText(sgRadicalList, row, col)[0], further, CharSet, *m_radChars, Scheme);
    // Without a limit the search for a first character skips column 0 of the first row, as in
    // sgRadicalListSelectCell.
    SelectFirstCell(sgRadChars, further < 0 ? 1 : 0);
}

// --- Stroke count page ------------------------------------------------

void TfrmCharInput::cboTotalStrokesChange()
{
    FillStrokeCharsGrid(cboTotalStrokes->currentIndex() + 1, CharSet, Scheme, *m_strokeChars);
    SelectFirstCell(sgStrokeChars, 0);
}

// --- Pages and cells --------------------------------------------------

void TfrmCharInput::RefreshCurrentPage()
{
    switch (tbcCharInput->currentIndex()) {
    // Current row -1 becomes 0. Selecting the same row again is what reloads its characters for
    // the new set.
    case pgRomanization: SelectSyllableRow(qMax(0, sgRomSyllables->currentRow())); break;
    case pgRadicals: cboRadStrokesChange(); break;
    default: cboTotalStrokesChange(); break;
    }
}

void TfrmCharInput::tbcCharInputChange(int Page)
{
    switch (Page) {
    case pgRomanization:
        if (sgRomSyllables->currentRow() < 0)
            SelectSyllableRow(0);
        // Chosen still holds the character of the page just left, so this page's current cell has
        // to be taken over. The other two pages do so through SelectFirstCell while refilling.
        CharCellSelected(sgRomChars, sgRomChars->currentRow(), sgRomChars->currentColumn());
        sgRomSyllables->setFocus();
        break;
    case pgRadicals:
        cboRadStrokesChange();
        sgRadicalList->setFocus();
        break;
    default:
        cboTotalStrokesChange();
        cboTotalStrokes->setFocus();
        break;
    }
}

// The first cell from column Col of the first row on that can be chosen.
void TfrmCharInput::SelectFirstCell(QTableWidget* Grid, int Col)
{
    for (int row = 0; row < Grid->rowCount(); ++row) {
        // Col limits the first row only; later rows are searched from column 0.
        for (int col = row == 0 ? Col : 0; col < Grid->columnCount(); ++col) {
            if (Selectable(Grid, row, col)) {
                SetCurrentCellQuietly(Grid, row, col);
                // Needed because the quiet change emits nothing, and Chosen would keep its former
                // character.
                CharCellSelected(Grid, row, col);
                return;
            }
        }
    }
    SetCurrentCellQuietly(Grid, -1, -1);
}

// Only the page on view picks: a list refilled behind another page does
// not change the character OK gives.
void TfrmCharInput::CharCellSelected(QTableWidget* Grid, int Row, int Col)
{
    const int page = Grid == sgRomChars ? pgRomanization : Grid == sgRadChars ? pgRadicals : pgStrokeCount;
    if (page != tbcCharInput->currentIndex())
        return;
    if (Selectable(Grid, Row, Col) && !CellText(Grid, Row, Col).isEmpty())
        Chosen = CellText(Grid, Row, Col)[0];
}

void TfrmCharInput::CharCellDoubleClicked(QTableWidget* Grid, int Row, int Col)
{
    // The clicks have to land on the current, selectable cell, since btnOKClick accepts Chosen and
    // not the cell under the pointer.
    if (Row == Grid->currentRow() && Col == Grid->currentColumn() && Selectable(Grid, Row, Col))
        btnOKClick();
}

// Returns null for the syllable and radical grids too, so eventFilter gives hints and the
// empty-grid rule to the three character grids only.
QTableWidget* TfrmCharInput::CharGridOf(QObject* Viewport) const
{
    for (QTableWidget* grid : {sgRomChars, sgRadChars, sgStrokeChars}) {
        if (grid->viewport() == Viewport)
            return grid;
    }
    return nullptr;
}

bool TfrmCharInput::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        if (QTableWidget* grid = CharGridOf(watched)) {
            auto* help = static_cast<QHelpEvent*>(event);
            // The filter sits on the viewport, so the event's position already fits indexAt.
            const QModelIndex index = grid->indexAt(help->pos());
            const QString hint = index.isValid() ? CellHint(grid, index.row(), index.column()) : QString();
            if (hint.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), hint, grid->viewport(), grid->visualRect(index));
            // Handled even without a hint, so the default tooltip treatment does not follow. The
            // cell's rectangle passed above lets the hint go when the pointer leaves that cell.
            return true;
        }
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == sgRomSyllables) {
        const QString text = key->text();
        // Keys without text, such as the arrows, and control characters such as Enter fall through
        // to the grid, as do shortcuts. Shift is allowed, so capitals search as well.
        const bool typed = !text.isEmpty() && text[0] > u' '
                           && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (typed) {
            TypeAhead(text);
            return true;
        }
    } else if (auto* grid = qobject_cast<QTableWidget*>(watched);
               grid && CharGridOf(grid->viewport()) && GridIsEmpty(grid)) {
        // Nothing to move over; Tab and Shift+Tab still go on to the next
        // control, which an empty grid kept for good.
        return key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
    }
    return QDialog::eventFilter(watched, event);
}
