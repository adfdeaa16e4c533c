#include "tools/chardata/CharFacts.h"

#include <algorithm>
#include <climits>
#include <tuple>

#include "tools/chardata/SyllableIds.h"

namespace {

void AppendOnce(QList<int>& ids, int id)
{
    if (id != 0 && !ids.contains(id))
        ids.append(id);
}

// The Mandarin readings of a character, kMandarin first. kHanyuPinyin,
// which lists many archaic readings, counts only when nothing else does.
QList<int> MandarinReadings(char32_t code, const TUnihanChar& u, TBuildReport& report)
{
    QStringList texts = u.Mandarin + u.HanyuPinlu + u.XHC1983 + u.TGHZ2013;
    if (texts.isEmpty())
        texts = u.HanyuPinyin;
    QList<int> ids;
    QStringList rejected;
    for (const QString& text : texts) {
        const int id = MandarinIdFromMarked(text);
        if (id == 0 && !rejected.contains(text)) {
            rejected.append(text);
            report.Reject(rjUnknownMandarinSyllable).Add(CharLabel(code) + u' ' + text);
        }
        AppendOnce(ids, id);
    }
    return ids;
}

// kMandarin's second value, when present, leads in traditional text.
QList<int> TraditionalOrder(const TUnihanChar& u, const QList<int>& simplifiedOrder)
{
    QList<int> ids;
    if (u.Mandarin.size() > 1)
        AppendOnce(ids, MandarinIdFromMarked(u.Mandarin[1]));
    for (int id : simplifiedOrder)
        AppendOnce(ids, id);
    return ids;
}

// The Cantonese source's candidates in its order of likelihood, then
// kCantonese's readings.
QList<int> CantoneseReadings(char32_t code, const TUnihanChar& u, const QStringList& candidates,
                             TBuildReport& report)
{
    QList<int> ids;
    for (const QString& jyutping : candidates + u.Cantonese) {
        const int id = CantoneseIdFromJyutping(jyutping);
        if (id == 0)
            report.Reject(rjUnknownJyutping).Add(CharLabel(code) + u' ' + jyutping);
        AppendOnce(ids, id);
    }
    return ids;
}

QList<char32_t> TableChars(const QList<char32_t>& codes)
{
    QList<char32_t> kept;
    for (char32_t code : codes)
        if (IsTableChar(code))
            kept.append(code);
    return kept;
}

bool HasReadings(const TUnihanChar& u)
{
    return !(u.Mandarin.isEmpty() && u.HanyuPinlu.isEmpty() && u.XHC1983.isEmpty()
             && u.TGHZ2013.isEmpty() && u.HanyuPinyin.isEmpty() && u.Cantonese.isEmpty());
}

} // namespace

bool IsTableChar(char32_t code)
{
    return code >= FirstTableChar && code <= LastTableChar;
}

TCharFactsTable::TCharFactsTable(const TCharDataInputs& inputs, TBuildReport& report)
{
    for (auto it = inputs.Unihan.constBegin(); it != inputs.Unihan.constEnd(); ++it) {
        const char32_t code = it.key();
        const TUnihanChar& u = it.value();
        if (!IsTableChar(code)) {
            if (HasReadings(u))
                report.Reject(rjOutsideRange).Add(CharLabel(code));
            continue;
        }
        TCharFacts& facts = m_facts[code];
        facts.SimplifiedReadings = MandarinReadings(code, u, report);
        facts.TraditionalReadings = TraditionalOrder(u, facts.SimplifiedReadings);
        facts.CantoneseReadings =
            CantoneseReadings(code, u, inputs.CantoneseChars.value(code), report);
        // A character with both kinds of variant and in neither list
        // belongs to neither script alone. A character whose simplified
        // forms all lie outside the tables (瑙, simplified U+3087B) is not
        // traditional-only: simplified text writes the character itself.
        facts.SimplifiedForms = TableChars(u.SimplifiedVariants);
        facts.TraditionalForms = TableChars(u.TraditionalVariants);
        const bool simplifiedOnly = u.HasTraditionalVariant && !u.TraditionalVariants.contains(code);
        const bool traditionalOnly = !facts.SimplifiedForms.isEmpty() && !u.SimplifiedVariants.contains(code);
        facts.SimplifiedOnly = simplifiedOnly && !traditionalOnly;
        facts.TraditionalOnly = traditionalOnly && !simplifiedOnly;
        facts.TotalStrokes = u.TotalStrokes;
        facts.RSUnicode = u.RSUnicode;
    }
    AssignPickerRanks(inputs);
}

void TCharFactsTable::AssignPickerRanks(const TCharDataInputs& inputs)
{
    // Missing kFrequency or kGradeLevel sorts after every given value.
    using TKey = std::tuple<int, int, qint64, char32_t>;
    QList<TKey> keys;
    for (char32_t code : m_facts.keys()) {
        const TUnihanChar& u = *inputs.Unihan.constFind(code);
        keys.append({u.Frequency > 0 ? u.Frequency : 99, u.GradeLevel > 0 ? u.GradeLevel : 99,
                     -inputs.CharCounts.value(code), code});
    }
    std::sort(keys.begin(), keys.end());
    for (int i = 0; i < keys.size(); ++i)
        m_facts[std::get<3>(keys[i])].PickerRank = i + 1;
}

const TCharFacts& TCharFactsTable::Facts(char32_t code) const
{
    const auto it = m_facts.constFind(code);
    return it == m_facts.constEnd() ? m_none : *it;
}

int TCharFactsTable::ScriptType(char32_t code) const
{
    const TCharFacts& facts = Facts(code);
    if (facts.SimplifiedOnly)
        return TypeSimplified;
    if (facts.TraditionalOnly)
        return TypeTraditional;
    return TypeSimplified | TypeTraditional;
}

bool TCharFactsTable::PickerLess(char32_t a, char32_t b) const
{
    // Characters Unihan does not list (rank 0) come after all others.
    const auto rank = [this](char32_t code) {
        const int r = Facts(code).PickerRank;
        return std::make_pair(r > 0 ? r : INT_MAX, code);
    };
    return rank(a) < rank(b);
}
