/*
 * Builds the rows of both radical tables, with ParseRadicalStrokes reading the radical and
 * residual strokes for each. The radical forms start from the listed ideographs and are completed
 * by characters whose own residual is 0. The character rows file each tblCharInfo row under its
 * radical and carry over the type worked out there.
 */
#include "tools/chardata/RadicalRows.h"

#include <QSet>

#include <algorithm>
#include <tuple>

namespace {

// A radical form's type: simplified-only when its number says so, else
// the form's scripts; forms used in traditional text are offered for
// Cantonese too.
int RadicalType(char32_t code, bool simplified, const TCharFactsTable& facts)
{
    const int scripts = simplified ? TypeSimplified : facts.ScriptType(code);
    // A form used in both scripts gets 3 | 8 | 4 = 15, and a simplified-only one gets 1 | 8 = 9.
    return scripts | TypeChinese | ((scripts & TypeTraditional) ? TypeCantonese : 0);
}

} // namespace

// Without a dot the outputs stay untouched, but a failed number conversion still overwrites them,
// so callers must use them only after a true result. A negative residual is accepted and left to
// the caller.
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

QList<TRadicalRow> BuildRadicalRows(const QList<TRadicalSource>& radicals, const TCharFactsTable& facts)
{
    // The listed forms come first among the forms of one radical.
    struct TForm { int Number; bool Simplified; bool Listed; char32_t Code; };
    QList<TForm> forms;
    // Holds the codes that already have a form. The list is read first, so a listed ideograph
    // keeps the number given there even if its RSUnicode differs.
    QSet<char32_t> seen;
    for (const TRadicalSource& radical : radicals)
        if (IsTableChar(radical.Ideograph) && !seen.contains(radical.Ideograph)) {
            seen.insert(radical.Ideograph);
            forms.append({radical.Number, radical.Simplified, true, radical.Ideograph});
        }
    for (char32_t code : facts.Codes()) {
        int number = 0, residual = 0;
        bool simplified = false;
        // The parse must stand before the residual test, which reads what it wrote. A negative
        // residual does not make a character a radical form here.
        if (!seen.contains(code) && ParseRadicalStrokes(facts.Facts(code).RSUnicode, number, simplified, residual)
            && residual == 0) {
            seen.insert(code);
            forms.append({number, simplified, false, code});
        }
    }
    QList<TRadicalRow> rows;
    std::stable_sort(forms.begin(), forms.end(), [](const TForm& a, const TForm& b) {
        // False sorts before true, so plain 120 precedes 120', and negating Listed puts listed
        // forms ahead of added ones with the same number.
        return std::make_tuple(a.Number, a.Simplified, !a.Listed, a.Code)
               < std::make_tuple(b.Number, b.Simplified, !b.Listed, b.Code);
    });
    for (const TForm& form : forms) {
        TRadicalRow row;
        // The ID is taken before the append, so the numbering starts at 1 and follows the sorted
        // order.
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
        // A character whose RSUnicode does not parse, an empty one included, gets no row.
        if (!ParseRadicalStrokes(rs, radical, simplified, residual))
            continue;
        if (residual < 0) {
            // The report takes the original text, so the negative value can still be seen there
            // after it becomes 0.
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
