/*
 * Merges the type bits of each character found in the two reading row lists, then adds its strokes
 * and script bits from the facts. NumberRows gets the finished rows with an order by strokes, then
 * picker rank.
 */
#include "tools/chardata/CharInfoRows.h"

#include <QMap>

#include <algorithm>
#include <tuple>

QList<TCharInfoRow> BuildCharInfoRows(const QList<TMandCharRow>& mandarin,
                                      const QList<TCantCharRow>& cantonese, const TCharFactsTable& facts)
{
    QMap<char32_t, int> types;   // by code, so the rows come out in one order
    for (const TMandCharRow& row : mandarin)
        for (char32_t code : {row.SimpCode, row.TradCode})
            if (code != 0)
                types[code] |= TypeChinese;
    // A character already met in a Mandarin row keeps its bits, so 8 becomes 8 | 4 = 12 before the
    // script bits join.
    for (const TCantCharRow& row : cantonese)
        types[row.CharCode] |= TypeChinese | TypeCantonese;
    QList<TCharInfoRow> rows;
    for (auto it = types.constBegin(); it != types.constEnd(); ++it) {
        TCharInfoRow row;
        row.CharCode = it.key();
        row.TotalStrokes = facts.Facts(it.key()).TotalStrokes;
        row.CharType = it.value() | facts.ScriptType(it.key());
        rows.append(row);
    }
    NumberRows(rows, [&](const TCharInfoRow& a, const TCharInfoRow& b) {
        if (a.TotalStrokes != b.TotalStrokes)
            return a.TotalStrokes < b.TotalStrokes;
        return facts.PickerLess(a.CharCode, b.CharCode);
    });
    return rows;
}

