/*
 * Builds the Mandarin rows in two passes over the character facts, then ranks and numbers them.
 * The first pass pairs each character used in simplified text with its traditional forms, reading
 * by reading. The second gives rows to readings of traditional-only characters that the first left
 * uncovered, so it depends on the keys the first pass recorded. Ranking needs the complete row
 * set, and the closing report compares the CC-CEDICT lines with the keys of the rows that were
 * kept.
 */
#include "tools/chardata/MandarinCharRows.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <climits>
#include <tuple>

#include "tools/chardata/SyllableIds.h"

namespace {

// The syllable id takes the low 16 bits. Mandarin ids end at 2120, so it cannot run into the code
// above it.
quint64 PairKey(char32_t code, int syllable)
{
    return (quint64(code) << 16) | quint64(syllable);
}

// Packs the syllable into 16 bits, the traditional code into the next 24 and the simplified code
// above them. A Unicode code point needs at most 21 bits, so different rows get different keys.
quint64 RowKey(const TMandCharRow& row)
{
    return (quint64(row.SimpCode) << 40) | (quint64(row.TradCode) << 16) | quint64(row.msID);
}

// An id that is not in the list gets INT_MAX and so sorts after the listed readings.
int PositionIn(const QList<int>& ids, int id)
{
    const qsizetype at = ids.indexOf(id);
    return at < 0 ? INT_MAX : int(at);
}

// The traditional forms of reading `syllable` of simplified character s.
QList<char32_t> TraditionalForms(char32_t s, int syllable, const TCharFactsTable& facts,
                                 const TCedictEvidence& cedict)
{
    QList<char32_t> forms;
    for (char32_t t : cedict.SingleCharForms(s, syllable))
        if (facts.UsedInTraditional(t))
            forms.append(t);
    // Forms named by CC-CEDICT take precedence over the character itself and its variants. The
    // stable sort puts the highest pair count first and leaves equal counts in the order
    // SingleCharForms gave them.
    if (!forms.isEmpty()) {
        std::stable_sort(forms.begin(), forms.end(), [&](char32_t a, char32_t b) {
            return cedict.FormCount(s, syllable, a) > cedict.FormCount(s, syllable, b);
        });
    } else if (facts.UsedInTraditional(s)) {
        forms.append(s);
    } else {
        // A form not used in traditional text cannot pair with itself, so the variants that share
        // this reading are taken in their listed order.
        const QList<char32_t>& variants = facts.Facts(s).TraditionalForms;
        for (char32_t t : variants)
            if (facts.UsedInTraditional(t) && facts.Facts(t).TraditionalReadings.contains(syllable))
                forms.append(t);
        // When no variant has the reading, the first one still serves, provided it is used in
        // traditional text; otherwise the list stays empty and the caller reports the reading.
        if (forms.isEmpty() && !variants.isEmpty() && facts.UsedInTraditional(variants.first()))
            forms.append(variants.first());
    }
    // The cut comes after the sort, so the forms with the lowest pair counts are the ones dropped.
    return forms.mid(0, MaxFormsPerReading);
}

class TMandarinRowBuilder {
public:
    TMandarinRowBuilder(const TCharFactsTable& facts, const TCedictEvidence& cedict, TBuildReport& report)
        : m_facts(facts), m_cedict(cedict), m_report(report) {}

    QList<TMandCharRow> Build()
    {
        // Codes come in ascending order from the map's keys, so rows are added in the same order
        // on every run.
        for (char32_t code : m_facts.Codes())
            if (m_facts.UsedInSimplified(code))
                AddSimplifiedRows(code);
        for (char32_t code : m_facts.Codes())
            if (m_facts.Facts(code).TraditionalOnly)
                AddUncoveredTraditionalRows(code);
        // Both passes must be done by now, since a row added later would have no rank.
        RankBySimplified();
        RankByTraditional();
        NumberForPicker();
        ReportUnlinkedLines();
        return m_rows;
    }

private:
    // Adds a row unless it exists already or its reading is full. The duplicate test comes first
    // so that a repeated pair does not use up one of the six places.
    void Add(char32_t simp, char32_t trad, int syllable)
    {
        TMandCharRow row;
        row.msID = syllable;
        row.SimpCode = simp;
        row.TradCode = trad;
        if (m_rowKeys.contains(RowKey(row)))
            return;
        if (simp != 0) {
            row.SimpRomTradSort = m_formsPerReading[PairKey(simp, syllable)] + 1;
            // Five earlier forms make this one number 6, which is kept. A seventh returns here
            // before its keys are recorded, so it counts neither as a row nor as coverage.
            if (row.SimpRomTradSort > MaxFormsPerReading)
                return;
            m_formsPerReading[PairKey(simp, syllable)] = row.SimpRomTradSort;
        }
        m_rowKeys.insert(RowKey(row));
        m_covered.insert(PairKey(trad, syllable));
        m_rows.append(row);
    }

    void AddSimplifiedRows(char32_t simp)
    {
        for (int syllable : m_facts.Facts(simp).SimplifiedReadings) {
            const QList<char32_t> forms = TraditionalForms(simp, syllable, m_facts, m_cedict);
            if (forms.isEmpty())
                m_report.Reject(rjNoTraditionalForm)
                    .Add(CharLabel(simp) + u' ' + MandarinNumberedText(syllable));
            for (char32_t trad : forms)
                Add(simp, trad, syllable);
        }
    }

    // A reading of a traditional-only character that no simplified row
    // gave it: paired with the first simplified variant that has the
    // reading, else with the first simplified variant; with none (code 0)
    // only when the character has no simplified variant.
    void AddUncoveredTraditionalRows(char32_t trad)
    {
        const TCharFacts& facts = m_facts.Facts(trad);
        // Only variants that are used in simplified text may stand on the simplified side of a
        // row.
        QList<char32_t> variants;
        for (char32_t s : facts.SimplifiedForms)
            if (m_facts.UsedInSimplified(s))
                variants.append(s);
        for (int syllable : facts.TraditionalReadings) {
            // Add records coverage too, so a reading listed twice is also handled just once.
            if (m_covered.contains(PairKey(trad, syllable)))
                continue;
            char32_t simp = variants.value(0, 0);
            for (char32_t s : variants)
                if (m_facts.Facts(s).SimplifiedReadings.contains(syllable)) {
                    simp = s;
                    break;
                }
            Add(simp, trad, syllable);
        }
    }

    // Rank among the rows of each simplified character: the reading
    // preferred in simplified text first, forms in their reading's order.
    void RankBySimplified()
    {
        QList<int> order = RowsWhere([](const TMandCharRow& r) { return r.SimpCode != 0; });
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const TMandCharRow& x = m_rows[a];
            const TMandCharRow& y = m_rows[b];
            // The readings of x serve for y as well: the tuples compare the codes first, so the
            // positions matter only when both rows have the same character.
            const QList<int>& readings = m_facts.Facts(x.SimpCode).SimplifiedReadings;
            return std::make_tuple(x.SimpCode, PositionIn(readings, x.msID), x.msID, x.SimpRomTradSort)
                   < std::make_tuple(y.SimpCode, PositionIn(readings, y.msID), y.msID, y.SimpRomTradSort);
        });
        AssignRanks(order, [](TMandCharRow& r) -> int& { return r.SimpTradSort; },
                    [](const TMandCharRow& r) { return r.SimpCode; });
    }

    // Rank among the rows of each traditional character: the reading
    // preferred in traditional text first; within a reading, the
    // simplified form headwords pair most often.
    void RankByTraditional()
    {
        QList<int> order = RowsWhere([](const TMandCharRow&) { return true; });
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const TMandCharRow& x = m_rows[a];
            const TMandCharRow& y = m_rows[b];
            const QList<int>& readings = m_facts.Facts(x.TradCode).TraditionalReadings;
            // The count is negated to put larger counts first: 9 and 2 become -9 and -2. Comparing
            // SimpCode == 0 before the code itself puts a row without a simplified form last among
            // equal counts, where a plain code comparison would put it first.
            return std::make_tuple(x.TradCode, PositionIn(readings, x.msID), x.msID,
                                   -m_cedict.FormCount(x.SimpCode, x.msID, x.TradCode), x.SimpCode == 0, x.SimpCode)
                   < std::make_tuple(y.TradCode, PositionIn(readings, y.msID), y.msID,
                                     -m_cedict.FormCount(y.SimpCode, y.msID, y.TradCode), y.SimpCode == 0, y.SimpCode);
        });
        AssignRanks(order, [](TMandCharRow& r) -> int& { return r.TradSimpSort; },
                    [](const TMandCharRow& r) { return r.TradCode; });
    }

    // mc_ID: the rows of a syllable in picker order of their character
    // (the simplified form, else the traditional one), the rows of one
    // simplified character kept together.
    void NumberForPicker()
    {
        const auto lead = [](const TMandCharRow& r) { return r.SimpCode != 0 ? r.SimpCode : r.TradCode; };
        NumberRows(m_rows, [&](const TMandCharRow& x, const TMandCharRow& y) {
            if (x.msID != y.msID)
                return x.msID < y.msID;
            if (lead(x) != lead(y))
                return m_facts.PickerLess(lead(x), lead(y));
            // This point is reached only for rows with the same syllable and lead character, so
            // the form order set in Add decides between them.
            return std::make_tuple(x.SimpCode, x.SimpRomTradSort, x.TradCode)
                   < std::make_tuple(y.SimpCode, y.SimpRomTradSort, y.TradCode);
        });
    }

    void ReportUnlinkedLines()
    {
        for (const TSingleCharLine& line : m_cedict.SingleCharLines()) {
            // This row is never stored; it only carries the three fields that RowKey reads.
            TMandCharRow row;
            row.SimpCode = line.Simplified;
            row.TradCode = line.Traditional;
            row.msID = line.Syllable;
            if (!m_rowKeys.contains(RowKey(row)))
                m_report.Reject(rjUnlinkedCedictLine).Add(line.Text);
        }
        for (const QString& line : m_cedict.UnusableSingleCharLines())
            m_report.Reject(rjUnlinkedCedictLine).Add(line);
    }

    template <typename Predicate>
    QList<int> RowsWhere(Predicate keep) const
    {
        QList<int> indexes;
        for (int i = 0; i < m_rows.size(); ++i)
            if (keep(m_rows[i]))
                indexes.append(i);
        return indexes;
    }

    // Numbers the rows of each character 1, 2, ... in the given order.
    template <typename Field, typename Code>
    void AssignRanks(const QList<int>& order, Field field, Code code)
    {
        // The order must keep the rows of one character adjacent, because the rank restarts
        // whenever the code changes: codes A, A, B get ranks 1, 2, 1.
        char32_t current = 0;
        int rank = 0;
        for (int index : order) {
            TMandCharRow& row = m_rows[index];
            rank = code(row) == current ? rank + 1 : 1;
            current = code(row);
            field(row) = rank;
        }
    }

    const TCharFactsTable& m_facts;
    const TCedictEvidence& m_cedict;
    TBuildReport& m_report;
    QList<TMandCharRow> m_rows;
    // RowKey of each row in m_rows, used to refuse duplicates and to find dictionary lines that
    // gave no row.
    QSet<quint64> m_rowKeys;
    QSet<quint64> m_covered;                 // (traditional, syllable) with a row
    QHash<quint64, int> m_formsPerReading;   // (simplified, syllable) -> forms so far
};

} // namespace

QList<TMandCharRow> BuildMandarinCharRows(const TCharFactsTable& facts, const TCedictEvidence& cedict,
                                          TBuildReport& report)
{
    return TMandarinRowBuilder(facts, cedict, report).Build();
}
