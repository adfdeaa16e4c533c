/*
 * Fills the picker's grids in two stages: each filler walks an indexed character table and lays
 * texts out in a TCellRows, then WriteRows copies them to the grid with colours and fonts from a
 * look function. The tables come from the common character data object, and walking one changes
 * its index, filter and cursor, so each walk sets the index and filter it needs first. Type bits
 * decide which radicals and characters are listed; the syllable lists rely on the syllable tables
 * instead.
 */
#include "dictionary/chardata/PickerLists.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <functional>

#include "dictionary/chardata/CharDataModule.h"

namespace {


// The look of the further-stroke column of the radical's characters.
TGridFont CountColumnFont()
{
    return {QStringLiteral("Arial"), 14};
}
constexpr int CountColumnWidth = 25;

// The rows a filler lays out before they are written: texts per cell and
// whether the row starts a group (a stroke count).
class TCellRows {
public:
    // At least one column is kept, so the clamps to m_colCount - 1 in NewRow cannot go below 0.
    explicit TCellRows(int ColCount) : m_colCount(qMax(1, ColCount)) {}

    // Starts a row whose next cell is FirstCol; a full row goes on at
    // ContinueCol of a new row.
    void NewRow(int FirstCol, int ContinueCol, bool GroupStart = false)
    {
        // The row starts with an empty string in each column, so cells never set still overwrite
        // what the grid showed before.
        m_rows.append(QStringList(m_colCount));
        m_groupStarts.append(GroupStart);
        // The clamp matters for narrow grids: with a single column, a row meant to start at column
        // 1 starts at column 0 and shares that cell with any heading.
        m_next = qMin(FirstCol, m_colCount - 1);
        m_continue = qMin(ContinueCol, m_colCount - 1);
    }
    // Puts Text in the current row's column Col.
    void Set(int Col, const QString& Text)
    {
        if (m_rows.isEmpty())
            NewRow(0, 0);
        if (Col >= 0 && Col < m_colCount)
            m_rows.last()[Col] = Text;
    }
    // Puts Text in the next free cell, starting a row when none is left.
    void Add(const QString& Text)
    {
        // A full row is continued only when another text arrives, so a list that exactly fills its
        // last row leaves no empty row after it. With 4 columns and NewRow(1, 0), three texts take
        // columns 1 to 3 and the fourth opens a new row at column 0. That new row is not marked as
        // a group start.
        if (m_rows.isEmpty())
            NewRow(0, 0);
        else if (m_next >= m_colCount)
            NewRow(m_continue, m_continue);
        m_rows.last()[m_next++] = Text;
    }

    int Count() const { return int(m_rows.size()); }
    int ColCount() const { return m_colCount; }
    // The row check serves the one empty row WriteRows writes for an empty list. Col is not
    // checked, so callers must stay below ColCount().
    QString Text(int Col, int Row) const { return Row < Count() ? m_rows[Row][Col] : QString(); }
    bool GroupStart(int Row) const { return Row < Count() && m_groupStarts[Row]; }

private:
    int m_colCount;
    QList<QStringList> m_rows;
    QList<bool> m_groupStarts;
    int m_next = 0;
    int m_continue = 0;
};

// The defaults are the desktop colours and an empty font name, which stands for the grid's own
// font; a look function sets only what differs.
struct TCellLook {
    TColor Background = clGridWindow;
    TColor TextColor = clGridWindowText;
    TGridFont Font;
};

using TLookOf = std::function<TCellLook(const TCellRows& Rows, int Col, int Row)>;

TCellLook PlainLook(const TCellRows&, int, int)
{
    return {};
}

// Writes every cell of every row (one empty row when there are none).
void WriteRows(const TCellRows& Rows, TPickerGrid& Grid, const TLookOf& LookOf, bool GridLines)
{
    Grid.BeginUpdate();
    const int rowCount = qMax(1, Rows.Count());
    if (Grid.RowCount() != rowCount)
        Grid.SetRowCount(rowCount);
    // The laid out rows may be wider or narrower than the grid; only the columns both have are
    // written, and further grid columns keep their content.
    const int colCount = qMin(Grid.ColCount(), Rows.ColCount());
    for (int row = 0; row < rowCount; ++row) {
        for (int col = 0; col < colCount; ++col) {
            const TCellLook look = LookOf(Rows, col, row);
            Grid.SetCell(col, row, Rows.Text(col, row));
            Grid.SetCellColors(col, row, look.Background, look.TextColor);
            Grid.SetCellFont(col, row, look.Font);
        }
    }
    Grid.SetGridLines(GridLines);
    Grid.EndUpdate();
}

QString CharText(quint16 code)
{
    return QString(QChar(code));
}

QString RadicalText(quint16 code)
{
    return code == PlaceholderRadicalCode ? PlaceholderRadicalText() : CharText(code);
}

// Walks the rows of Table in index Index whose leading key fields equal
// Key; Visit gets each record number.
void ForKeyRows(TMemTable& Table, const QString& Index, const QVariantList& Key,
                const std::function<void(int Record)>& Visit)
{
    // A filter left on by an earlier walk would hide rows, so it is switched off before the key
    // search. The index chosen here stays set afterwards.
    Table.SetFiltered(false);
    if (Table.IndexName() != Index)
        Table.SetIndexName(Index);
    if (!Table.FindKey(Key))
        return;
    // Rows with equal keys are adjacent in the index, so the walk ends at the first different key.
    // Visit must not move this table's cursor or change its index, because Next continues from
    // there.
    while (Table.KeyEquals(Key)) {
        Visit(Table.CurrentRecord());
        Table.Next();
    }
}

// Adds each distinct code of a plain list.
class TDistinctChars {
public:
    explicit TDistinctChars(TCellRows& Rows) : m_rows(Rows) {}
    void Add(quint16 Code)
    {
        // Code 0 means no character. The set only answers whether a code was seen; the order shown
        // is that of first appearance.
        if (Code != 0 && !m_seen.contains(Code)) {
            m_seen.insert(Code);
            m_rows.Add(CharText(Code));
        }
    }

private:
    TCellRows& m_rows;
    QSet<quint16> m_seen;
};

void FillMandarinPairs(quint16 SyllableId, TCellRows& Rows)
{
    TMemTable& table = GetCharData()->tblMandChars;
    const int simpNo = table.FieldNo(QStringLiteral("mc_SimpCode"));
    const int tradNo = table.FieldNo(QStringLiteral("mc_TradCode"));
    // The traditional forms of each simplified character, in the order the
    // syllable's rows first give them; a form without a simplified one
    // stands alone.
    QList<quint16> simplified;
    // Runs parallel to simplified: the entry at one position holds the forms of the character at
    // the same position, so both lists must grow together.
    QList<QList<quint16>> traditional;
    ForKeyRows(table, QStringLiteral("idxRomOrder"), {SyllableId}, [&](int record) {
        const auto simp = quint16(table.FieldInteger(record, simpNo));
        const auto trad = quint16(table.FieldInteger(record, tradNo));
        // A row without a simplified form always opens its own group, so unrelated traditional
        // characters are not merged under code 0. Rows (A, X), (A, Y), (0, Z), (0, W) give the
        // groups A: X Y, then Z alone, then W alone.
        const qsizetype group = simp == 0 ? -1 : simplified.indexOf(simp);
        if (group < 0) {
            simplified.append(simp);
            traditional.append(QList<quint16>());
        }
        // After a new group was appended, group is still -1, so the last entry is the one to fill.
        QList<quint16>& forms = traditional[group < 0 ? simplified.size() - 1 : group];
        if (trad != 0 && !forms.contains(trad))
            forms.append(trad);
    });
    for (qsizetype g = 0; g < simplified.size(); ++g) {
        // Starting and continuing at column 1 keeps column 0 for the simplified form; it stays
        // empty on continuation rows and for forms without one.
        Rows.NewRow(1, 1);
        if (simplified[g] != 0)
            Rows.Set(0, CharText(simplified[g]));
        for (quint16 trad : traditional[g])
            Rows.Add(CharText(trad));
    }
}

void FillPlainSyllableChars(TRomanizationScheme Scheme, TCharacterSet CharSet, quint16 SyllableId, TCellRows& Rows)
{
    TdmCharData* data = GetCharData();
    TDistinctChars chars(Rows);
    // Cantonese rows have a single character code, so CharSet plays no part here.
    if (IsCantoneseScheme(Scheme)) {
        TMemTable& table = data->tblCantChars;
        const int codeNo = table.FieldNo(QStringLiteral("cc_CharCode"));
        ForKeyRows(table, QStringLiteral("idxRomOrder"), {SyllableId},
                   [&](int record) { chars.Add(quint16(table.FieldInteger(record, codeNo))); });
        return;
    }
    TMemTable& table = data->tblMandChars;
    // A row without a simplified form has 0 there, which is never listed.
    const int codeNo = table.FieldNo(CharSet == 2 ? QStringLiteral("mc_TradCode") : QStringLiteral("mc_SimpCode"));
    ForKeyRows(table, QStringLiteral("idxRomOrder"), {SyllableId},
               [&](int record) { chars.Add(quint16(table.FieldInteger(record, codeNo))); });
}

}  // namespace

QString PlaceholderRadicalText()
{
    return QStringLiteral(" ") + QChar(0x961D);
}

int CharTypeFilter(TCharacterSet CharSet, TRomanizationScheme Scheme)
{
    if (CharSet == 4)
        return ctChinese;
    // The scheme is tested before the script, so CharSet 2 with a Cantonese scheme gives
    // ctCantonese, not ctTraditional.
    if (IsCantoneseScheme(Scheme))
        return ctCantonese;
    return CharSet == 2 ? ctTraditional : ctSimplified;
}

void FillSyllableGrid(TRomanizationScheme Scheme, TPickerGrid& Grid)
{
    // The layout is three columns wide whatever the grid has; WriteRows drops those the grid
    // lacks. A scheme of neither language adds no rows, which empties the grid's cells.
    TCellRows rows(3);
    if (IsMandarinScheme(Scheme) || IsCantoneseScheme(Scheme)) {
        const bool mandarin = IsMandarinScheme(Scheme);
        TdmCharData* data = GetCharData();
        TMemTable& table = mandarin ? data->tblMandSyllables : data->tblCantSyllables;
        QString textField, searchField, index = QStringLiteral("idxSyllableID");
        if (mandarin) {
            textField = Scheme == rsPinyinMarks ? QStringLiteral("ms_PinAcc") : QStringLiteral("ms_PinNum");
            if (Scheme == rsPinyinMarks)
                searchField = QStringLiteral("ms_PinNum");
        } else if (Scheme == rsYaleDigits) {
            textField = QStringLiteral("cs_YaleNum");
        } else if (Scheme == rsSidneyLau) {
            textField = QStringLiteral("cs_Lau");
            index = QStringLiteral("idxLau");
        } else if (Scheme == rsJyutping) {
            textField = QStringLiteral("cs_Jyut");
            index = QStringLiteral("idxJyut");
        } else {
            // Any other Cantonese scheme is listed in Yale with tone marks too, but only
            // rsYaleMarks gets the search spelling.
            textField = QStringLiteral("cs_YaleAcc");
            if (Scheme == rsYaleMarks)
                searchField = QStringLiteral("cs_YaleNum");
        }
        const int idNo = table.FieldNo(mandarin ? QStringLiteral("ms_ID") : QStringLiteral("cs_ID"));
        const int textNo = table.FieldNo(textField);
        const int searchNo = table.FieldNo(searchField);
        const int hasCharsNo = table.FieldNo(mandarin ? QStringLiteral("ms_HasChars") : QStringLiteral("cs_HasChars"));
        // The field number is captured by value because the table keeps the filter, which may
        // outlive this call.
        table.SetFilter([hasCharsNo](const TMemTable& t, int record) { return t.FieldInteger(record, hasCharsNo) != 0; });
        table.SetFiltered(true);
        if (table.IndexName() != index)
            table.SetIndexName(index);
        for (table.First(); !table.Eof(); table.Next()) {
            const int record = table.CurrentRecord();
            rows.NewRow(0, 0);
            rows.Set(0, table.FieldText(record, idNo));
            rows.Set(1, table.FieldText(record, textNo));
            if (searchNo >= 0)
                rows.Set(2, table.FieldText(record, searchNo));
        }
        // The table is used elsewhere too; left on, the filter would hide syllables without
        // characters from a walk that does not reset it.
        table.SetFiltered(false);
    }
    WriteRows(rows, Grid, PlainLook, true);
}

void FillSyllableCharsGrid(TRomanizationScheme Scheme, TCharacterSet CharSet, quint16 SyllableId,
                           TPickerGrid& Grid)
{
    TCellRows rows(Grid.ColCount());
    if (IsMandarinScheme(Scheme) && CharSet == 4) {
        FillMandarinPairs(SyllableId, rows);
        // The simplified form in column 0, its traditional forms after it.
        WriteRows(rows, Grid, [](const TCellRows&, int col, int) {
            TCellLook look;
            // The colour depends on the column alone, which works because FillMandarinPairs never
            // puts a traditional form in column 0.
            if (col > 0)
                look.TextColor = clMaroon;
            return look;
        }, true);
        return;
    }
    if (IsMandarinScheme(Scheme) || IsCantoneseScheme(Scheme))
        FillPlainSyllableChars(Scheme, CharSet, SyllableId, rows);
    WriteRows(rows, Grid, PlainLook, false);
}

void FillRadicalGrid(int Strokes, TCharacterSet CharSet, TRomanizationScheme Scheme, TPickerGrid& Grid)
{
    TMemTable& table = GetCharData()->tblRadicals;
    const int strokesNo = table.FieldNo(QStringLiteral("rad_Strokes"));
    const int typeNo = table.FieldNo(QStringLiteral("rad_CharType"));
    const int codeNo = table.FieldNo(QStringLiteral("rad_CharCode"));
    const int filter = CharTypeFilter(CharSet, Scheme);
    TCellRows rows(Grid.ColCount());
    auto addForm = [&](int record) {
        if (table.FieldInteger(record, typeNo) & filter)
            rows.Add(RadicalText(quint16(table.FieldInteger(record, codeNo))));
    };
    if (Strokes > 0) {
        // The stroke count is the leading field of idxRadID, which is also what keeps equal counts
        // adjacent for the grouping below.
        ForKeyRows(table, QStringLiteral("idxRadID"), {Strokes}, addForm);
    } else {
        table.SetFiltered(false);
        if (table.IndexName() != QStringLiteral("idxRadID"))
            table.SetIndexName(QStringLiteral("idxRadID"));
        // No stroke count is expected to equal -1, so the first listed form starts a group.
        qint64 group = -1;
        for (table.First(); !table.Eof(); table.Next()) {
            const int record = table.CurrentRecord();
            // Tested before the heading is made, so a stroke count whose forms are all filtered
            // out gets no row.
            if (!(table.FieldInteger(record, typeNo) & filter))
                continue;
            const qint64 strokes = table.FieldInteger(record, strokesNo);
            if (strokes != group) {
                group = strokes;
                // Continuation rows use column 0 for forms. In a grid of 4 columns, five forms of
                // one count give a row with the count and three forms, then a row with two forms
                // from column 0.
                rows.NewRow(1, 0, true);
                rows.Set(0, QString::number(strokes));
            }
            addForm(record);
        }
    }
    WriteRows(rows, Grid, [](const TCellRows& r, int col, int row) {
        TCellLook look;
        // Column 0 holds a count only in the first row of a group; in continuation rows it holds a
        // form and keeps the plain background.
        if (col == 0 && r.GroupStart(row))
            look.Background = clSilver;
        return look;
    }, true);
}

// Two lookups: the form's character leads to its radical code, and that code selects the
// characters. An unknown form leaves the list empty, yet the grid is still written. The grid needs
// a column 1, whose width column 0 takes over when the list is not grouped, undoing the narrow
// width of an earlier grouped fill.
void FillRadicalCharsGrid(QChar RadicalChar, int FurtherStrokes, TCharacterSet CharSet, TPickerGrid& Grid,
                          TRomanizationScheme Scheme)
{
    TdmCharData* data = GetCharData();
    TMemTable& radicals = data->tblRadicals;
    const int radCharNo = radicals.FieldNo(QStringLiteral("rad_CharCode"));
    const int radCodeNo = radicals.FieldNo(QStringLiteral("rad_RadCode"));
    qint64 radicalCode = -1;
    // Goes through the records by number, so no index or filter is set on the radicals. The first
    // match ends the loop. Stored codes are compared, so the placeholder form is found by
    // PlaceholderRadicalCode, not by the text its cell shows.
    for (int record = 0; record < radicals.RecordCount() && radicalCode < 0; ++record) {
        if (radicals.FieldInteger(record, radCharNo) == RadicalChar.unicode())
            radicalCode = radicals.FieldInteger(record, radCodeNo);
    }
    TMemTable& table = data->tblRadChars;
    const int furtherNo = table.FieldNo(QStringLiteral("rch_FurtherStrokes"));
    const int typeNo = table.FieldNo(QStringLiteral("rch_CharType"));
    const int codeNo = table.FieldNo(QStringLiteral("rch_CharCode"));
    const int filter = CharTypeFilter(CharSet, Scheme);
    const bool grouped = FurtherStrokes < 0;
    TCellRows rows(Grid.ColCount());
    if (radicalCode >= 0) {
        // The key's length selects the mode: {radicalCode} walks all characters of the radical,
        // while {radicalCode, 3} walks only those with three further strokes.
        QVariantList key{radicalCode};
        if (!grouped)
            key.append(FurtherStrokes);
        qint64 group = -1;
        ForKeyRows(table, QStringLiteral("idxRadicalCode"), key, [&](int record) {
            if (!(table.FieldInteger(record, typeNo) & filter))
                return;
            const qint64 further = table.FieldInteger(record, furtherNo);
            // Groups come out whole because the index orders a radical's rows by further strokes.
            // Filtered rows have already returned, so no count stands without characters.
            if (grouped && further != group) {
                group = further;
                // Unlike in FillRadicalGrid, full rows continue at column 1, so column 0 never
                // holds a character when grouped and its look can go by column alone.
                rows.NewRow(1, 1, true);
                rows.Set(0, QString::number(further));
            }
            rows.Add(CharText(quint16(table.FieldInteger(record, codeNo))));
        });
    }
    // Column 0 holds the counts when grouped, else characters like the
    // other columns.
    Grid.SetColWidth(0, grouped ? CountColumnWidth : Grid.ColWidth(1));
    WriteRows(rows, Grid, [grouped](const TCellRows&, int col, int) {
        TCellLook look;
        if (grouped && col == 0) {
            look.Background = clSilver;
            look.Font = CountColumnFont();
        }
        return look;
    }, true);
}

void FillStrokeCharsGrid(int TotalStrokes, TCharacterSet CharSet, TRomanizationScheme Scheme, TPickerGrid& Grid)
{
    TMemTable& table = GetCharData()->tblCharInfo;
    const int typeNo = table.FieldNo(QStringLiteral("ci_CharType"));
    const int codeNo = table.FieldNo(QStringLiteral("ci_CharCode"));
    const int filter = CharTypeFilter(CharSet, Scheme);
    TCellRows rows(Grid.ColCount());
    // Characters appear in index order and are not checked for duplicates; a stroke count without
    // rows leaves one empty row.
    ForKeyRows(table, QStringLiteral("idxStrokes"), {TotalStrokes}, [&](int record) {
        if (table.FieldInteger(record, typeNo) & filter)
            rows.Add(CharText(quint16(table.FieldInteger(record, codeNo))));
    });
    WriteRows(rows, Grid, PlainLook, true);
}
