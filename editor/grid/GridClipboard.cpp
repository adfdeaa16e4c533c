/*
 * Writes selected cells or whole columns as tab-separated text, and turns pasted text back into
 * cells. A paste goes through two steps: ParseGridPaste cuts the text into lines and fields, then
 * PlaceGridPaste gives each field that fits a row and column. The functions hold no state and do
 * not touch the grid; the caller supplies the row visibility.
 */
#include "editor/grid/GridClipboard.h"

#include "foundation/text/TextConvert.h"

namespace {

constexpr QChar Tab = u'\t';
constexpr QChar Cr = u'\r';
constexpr QChar Lf = u'\n';
// What a cut keeps of the text after its separator.
constexpr qsizetype KeptAfterCut = 9999;

// Cuts the first line off Text at CR LF, CR or LF into Head; Text keeps
// at most KeptAfterCut characters of what follows.
void SplitAtLineEnd(QString& Text, QString& Head, bool& Shortened)
{
    qsizetype end = 0;
    while (end < Text.size() && Text[end] != Cr && Text[end] != Lf)
        ++end;
    Head = Text.left(end);
    // Without a line end the whole text is the line, and clearing Text ends the loop in
    // ParseGridPaste.
    if (end == Text.size()) {
        Text.clear();
        return;
    }
    // CR LF counts as one line end: in "a\r\nb" end is 1 and next is 3.
    const qsizetype next = end + (Text[end] == Cr && end + 1 < Text.size() && Text[end + 1] == Lf ? 2 : 1);
    // The limit applies to all the remaining text, not to one line: with 12000 characters left,
    // the last 2001 are lost. The flag, once set, stays set through later cuts.
    Shortened = Shortened || Text.size() - next > KeptAfterCut;
    Text = Text.mid(next, KeptAfterCut);
}

QStringList SplitFields(QString Line, bool& Shortened)
{
    QStringList fields;
    while (true) {
        // The tab is sought before SplitAtChar changes Line; its absence marks the last field.
        const qsizetype tab = Line.indexOf(Tab);
        Shortened = Shortened || (tab >= 0 && Line.size() - tab - 1 > KeptAfterCut);
        QString field;
        SplitAtChar(Line, Tab, field);
        fields.append(field);
        if (tab < 0)
            return fields;
    }
}

}  // namespace

QString FormatGridCopy(const QList<QStringList>& Rows)
{
    QString text;
    for (const QStringList& row : Rows)
        text += row.join(Tab) + Cr;
    return text;
}

QString FormatGridColumns(const QStringList& Header, const QList<QStringList>& Rows, int ColumnCount)
{
    QString text = ColumnCount > 1 ? Header.join(Tab) : QString();
    text += Lf;
    for (const QStringList& row : Rows)
        text += row.join(Tab) + Lf;
    // Only a quote right after a TAB goes; one that opens a line or closes a field stays.
    text.replace(QStringLiteral("\t\""), QStringLiteral("\t"));
    return text;
}

QList<QStringList> ParseGridPaste(const QString& Text, bool* Shortened)
{
    bool shortened = false;
    QList<QStringList> lines;
    QString rest = Text;
    while (!rest.isEmpty()) {
        QString line;
        SplitAtLineEnd(rest, line, shortened);
        lines.append(SplitFields(line, shortened));
    }
    // A single final line end leaves no empty line, since the loop stops on an empty rest. This
    // drops one blank line more: "a\r\r" gives just "a".
    if (!lines.isEmpty() && lines.last() == QStringList{QString()})
        lines.removeLast();
    if (Shortened)
        *Shortened = shortened;
    return lines;
}

QList<TGridPasteCell> PlaceGridPaste(const QList<QStringList>& Lines, int Top, int Bottom, int Left,
                                     int RowCount, int ColumnCount, const std::function<bool(int)>& RowVisible)
{
    QList<TGridPasteCell> cells;
    if (Lines.isEmpty() || Top < 0 || Left < 0)
        return cells;
    const int last = qMin(qMax(Bottom, Top + int(Lines.size()) - 1), RowCount - 1);
    int line = 0;
    for (int row = Top; row <= last; ++row) {
        if (!RowVisible(row))
            continue;
        const QStringList& fields = Lines[line];
        for (int f = 0; f < fields.size() && Left + f < ColumnCount; ++f)
            cells.append({row, Left + f, fields[f]});
        // The line moves on only after a visible row. The early return for empty Lines keeps this
        // from dividing by zero.
        line = (line + 1) % int(Lines.size());
    }
    return cells;
}
