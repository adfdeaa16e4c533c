#include "tools/chardata/CharInfoRows.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace {

// Sorts the rows with less and numbers them 1, 2, ... in that order.
template <typename Row, typename Less>
void NumberRows(QList<Row>& rows, Less less)
{
    std::stable_sort(rows.begin(), rows.end(), less);
    for (int i = 0; i < rows.size(); ++i)
        rows[i].ID = i + 1;
}

// A radical form's type: simplified-only when its number says so, else
// the form's scripts; forms used in traditional text are offered for
// Cantonese too.
int RadicalType(char32_t code, bool simplified, const TCharFactsTable& facts)
{
    const int scripts = simplified ? TypeSimplified : facts.ScriptType(code);
    return scripts | TypeChinese | ((scripts & TypeTraditional) ? TypeCantonese : 0);
}

} // namespace

bool ParseRadicalStrokes(const QString& text, int& radical, bool& simplified, int& residual)
{
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 0)
        return false;
    QString number = text.left(dot);
    simplified = number.contains(u'\'');
    number.remove(u'\'');
    bool radicalOk = false, residualOk = false;
    radical = number.toInt(&radicalOk);
    residual = text.mid(dot + 1).toInt(&residualOk);
    return radicalOk && residualOk;
}

QList<TCharInfoRow> BuildCharInfoRows(const QList<TMandCharRow>& mandarin,
                                      const QList<TCantCharRow>& cantonese, const TCharFactsTable& facts)
{
    QMap<char32_t, int> types;   // by code, so the rows come out in one order
    for (const TMandCharRow& row : mandarin)
        for (char32_t code : {row.SimpCode, row.TradCode})
            if (code != 0)
                types[code] |= TypeChinese;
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

QList<TRadicalRow> BuildRadicalRows(const QList<TRadicalSource>& radicals, const TCharFactsTable& facts)
{
    // The listed forms come first among the forms of one radical.
    struct TForm { int Number; bool Simplified; bool Listed; char32_t Code; };
    QList<TForm> forms;
    QSet<char32_t> seen;
    for (const TRadicalSource& radical : radicals)
        if (IsTableChar(radical.Ideograph) && !seen.contains(radical.Ideograph)) {
            seen.insert(radical.Ideograph);
            forms.append({radical.Number, radical.Simplified, true, radical.Ideograph});
        }
    for (char32_t code : facts.Codes()) {
        int number = 0, residual = 0;
        bool simplified = false;
        if (!seen.contains(code) && ParseRadicalStrokes(facts.Facts(code).RSUnicode, number, simplified, residual)
            && residual == 0) {
            seen.insert(code);
            forms.append({number, simplified, false, code});
        }
    }
    QList<TRadicalRow> rows;
    std::stable_sort(forms.begin(), forms.end(), [](const TForm& a, const TForm& b) {
        return std::make_tuple(a.Number, a.Simplified, !a.Listed, a.Code)
               < std::make_tuple(b.Number, b.Simplified, !b.Listed, b.Code);
    });
    for (const TForm& form : forms) {
        TRadicalRow row;
        row.ID = int(rows.size()) + 1;
        row.Strokes = facts.Facts(form.Code).TotalStrokes;
        row.CharType = RadicalType(form.Code, form.Simplified, facts);
        row.CharCode = form.Code;
        row.RadCode = form.Number;
        rows.append(row);
    }
    return rows;
}

QList<TRadCharRow> BuildRadCharRows(const QList<TCharInfoRow>& charInfo, const TCharFactsTable& facts,
                                    TBuildReport& report)
{
    QList<TRadCharRow> rows;
    for (const TCharInfoRow& info : charInfo) {
        const QString& rs = facts.Facts(info.CharCode).RSUnicode;
        int radical = 0, residual = 0;
        bool simplified = false;
        if (!ParseRadicalStrokes(rs, radical, simplified, residual))
            continue;
        if (residual < 0) {
            report.Reject(rjNegativeResidual).Add(CharLabel(info.CharCode) + u' ' + rs);
            residual = 0;
        }
        TRadCharRow row;
        row.RadicalCode = radical;
        row.FurtherStrokes = residual;
        row.CharType = info.CharType;
        row.CharCode = info.CharCode;
        rows.append(row);
    }
    NumberRows(rows, [](const TRadCharRow& a, const TRadCharRow& b) {
        return std::make_tuple(a.RadicalCode, a.FurtherStrokes, a.CharCode)
               < std::make_tuple(b.RadicalCode, b.FurtherStrokes, b.CharCode);
    });
    return rows;
}
