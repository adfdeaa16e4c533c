/*
 * Gathers the syllable ids the character rows refer to in a set, then walks the ids from 1 up to
 * the syllable count and makes one row for each. Rows therefore come out in id order, and a
 * syllable no character uses still gets its row, with HasChars false. An id outside that range in
 * a character row adds nothing.
 */
#include "tools/chardata/SyllableRows.h"

#include <QSet>

#include "foundation/romanization/CantoneseRendering.h"
#include "foundation/romanization/MandarinRendering.h"
#include "tools/chardata/SyllableIds.h"

namespace {

QString RenderedCantonese(const QString& stored, TRomanizationScheme scheme)
{
    QString text;
    RenderCantoneseRomanization(stored, scheme, text);
    return text;
}

} // namespace

QList<TMandSyllableRow> BuildMandarinSyllableRows(const QList<TMandCharRow>& chars)
{
    QSet<int> used;
    for (const TMandCharRow& row : chars)
        used.insert(row.msID);
    QList<TMandSyllableRow> rows;
    for (int id = 1; id <= MandarinSyllableCount(); ++id) {
        TMandSyllableRow row;
        row.ID = id;
        row.PinNum = MandarinNumberedText(id);
        // Reads PinNum, so that field must be filled first.
        RenderMandarinRomanization(row.PinNum, rsPinyinMarks, false, row.PinAcc);
        row.HasChars = used.contains(id);
        rows.append(row);
    }
    return rows;
}

QList<TCantSyllableRow> BuildCantoneseSyllableRows(const QList<TCantCharRow>& chars)
{
    QSet<int> used;
    for (const TCantCharRow& row : chars)
        used.insert(row.csID);
    QList<TCantSyllableRow> rows;
    for (int id = 1; id <= CantoneseSyllableCount(); ++id) {
        TCantSyllableRow row;
        row.ID = id;
        row.YaleNum = CantoneseNumberedText(id);
        // The three spellings all start from YaleNum, never from one another.
        row.YaleAcc = RenderedCantonese(row.YaleNum, rsYaleMarks);
        row.Lau = RenderedCantonese(row.YaleNum, rsSidneyLau);
        row.Jyut = RenderedCantonese(row.YaleNum, rsJyutping);
        row.HasChars = used.contains(id);
        rows.append(row);
    }
    return rows;
}
