/*
 * Lists the Cantonese readings of characters used in traditional text as numbered rows, then joins
 * them with the Mandarin rows in both directions. Linking takes two passes: the first gives
 * Mandarin rows a Cantonese syllable, and the second indexes those choices so that Cantonese rows
 * can look up their Mandarin partner. The second pass reads the CantRomID values the first has
 * set, and both rank candidates by the same dictionary counts.
 */
#include "tools/chardata/CantoneseCharRows.h"

#include <QHash>

#include <algorithm>

namespace {

// The syllable must fit in the low 16 bits, or it would run into the character: 0x4E2D with
// syllable 5 gives 0x4E2D0005.
quint64 PairKey(char32_t code, int syllable)
{
    return (quint64(code) << 16) | quint64(syllable);
}

// The Cantonese reading the evidence gives (traditional, Mandarin
// syllable), among the character's own readings; 0 when none.
int LinkFromEvidence(const TMandCharRow& row, const QList<int>& readings, const TCedictEvidence& cedict)
{
    int best = 0;
    int bestCount = 0;
    for (int cantonese : readings) {   // earlier readings win ties
        const int count = cedict.CantoneseCount(row.TradCode, row.msID, cantonese);
        // Starting from 0 with a strict test, a reading without evidence never wins: counts 0, 3,
        // 3 pick the second reading.
        if (count > bestCount) {
            best = cantonese;
            bestCount = count;
        }
    }
    return best;
}

} // namespace

QList<TCantCharRow> BuildCantoneseCharRows(const TCharFactsTable& facts)
{
    QList<TCantCharRow> rows;
    for (char32_t code : facts.Codes()) {
        if (!facts.UsedInTraditional(code))
            continue;
        const QList<int>& readings = facts.Facts(code).CantoneseReadings;
        for (int i = 0; i < readings.size(); ++i) {
            TCantCharRow row;
            row.csID = readings[i];
            row.CharCode = code;
            row.CharSort = i + 1;
            rows.append(row);
        }
    }
    // PickerLess falls back to the code itself, so different characters never tie and the IDs
    // don't depend on the order Codes() yields.
    NumberRows(rows, [&](const TCantCharRow& a, const TCantCharRow& b) {
        if (a.csID != b.csID)
            return a.csID < b.csID;
        return facts.PickerLess(a.CharCode, b.CharCode);
    });
    return rows;
}

void LinkCantoneseReadings(QList<TMandCharRow>& mandarin, QList<TCantCharRow>& cantonese,
                           const TCharFactsTable& facts, const TCedictEvidence& cedict,
                           TBuildReport& report)
{
    // (traditional, Cantonese syllable) -> the Mandarin row chosen so far
    QHash<quint64, const TMandCharRow*> inverse;
    const auto evidence = [&](const TMandCharRow& row) {
        return cedict.CantoneseCount(row.TradCode, row.msID, row.CantRomID);
    };
    for (TMandCharRow& row : mandarin) {
        const QList<int>& readings = facts.Facts(row.TradCode).CantoneseReadings;
        row.CantRomID = LinkFromEvidence(row, readings, cedict);
        if (row.CantRomID != 0)
            ++report.LinksFromEvidence;
        else if (readings.size() == 1) {
            row.CantRomID = readings.first();
            ++report.LinksTrivial;
        } else {
            ++report.LinksNone;
        }
    }
    for (const TMandCharRow& row : mandarin) {
        if (row.CantRomID == 0)
            continue;
        // A new key starts as a null pointer. The pointers refer to elements of mandarin, so the
        // list must not grow or be re-sorted while inverse is in use.
        const TMandCharRow*& chosen = inverse[PairKey(row.TradCode, row.CantRomID)];
        if (chosen == nullptr || evidence(row) > evidence(*chosen)
            || (evidence(row) == evidence(*chosen) && row.TradSimpSort < chosen->TradSimpSort))
            chosen = &row;
    }
    for (TCantCharRow& row : cantonese) {
        const TMandCharRow* chosen = inverse.value(PairKey(row.CharCode, row.csID));
        row.MandRomID = chosen ? chosen->msID : 0;
    }
}
