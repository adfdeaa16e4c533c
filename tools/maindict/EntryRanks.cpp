/*
 * Turns the counts of headwords into one rank for each entry. RankEntries groups the entries by
 * simplified headword, and three steps adjust each group of two or more: the count is split by
 * reading, rarer traditional forms are lowered, then proper nouns and references are lowered. The
 * steps share the counts and the two lists of places, which are indexed like Entries, and a final
 * sort over the whole dictionary reads them together. ReadPinluCounts supplies the reading counts
 * that the split needs.
 */
#include "tools/maindict/EntryRanks.h"

#include <algorithm>

#include "dictionary/chardata/RomanizationConversion.h"
#include "tools/chardata/SourceLines.h"

namespace {

// The stored form of one tone-marked syllable, in lower case; empty when
// it is none.
QString StoredSyllable(const QString& Marked)
{
    // The conversion works on a copy. A result with a space is more than one syllable and is
    // refused; lower case lets the reading match the lowered Pinyin in SplitByReading.
    QString text = Marked;
    if (!ConvertRomanization(text, rsPinyinMarks, 0) || text.contains(u' '))
        return QString();
    return text.toLower();
}

void ReadPinluLine(QStringView Line, TPinluCounts& Counts)
{
    const QList<QStringView> fields = Line.split(u'\t');
    if (fields.size() < 3 || fields[1] != u"kHanyuPinlu" || !fields[0].startsWith(u"U+"))
        return;
    bool ok = false;
    const uint code = fields[0].mid(2).toUInt(&ok, 16);
    // The table's key is one QChar, so characters above U+FFFF have no place in it.
    if (!ok || code > 0xFFFF)
        return;
    // This creates the character's item even if none of its values can be read, which is why
    // PinluOf also tests for an empty list.
    auto& readings = Counts[QChar(char16_t(code))];
    for (QStringView value : fields[2].split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype open = value.indexOf(u'(');
        // Refuses a value without an opening bracket as well as one with nothing before it.
        if (open <= 0 || !value.endsWith(u')'))
            continue;
        const QString syllable = StoredSyllable(value.left(open).toString());
        // From "shàng(12308)" the part after the bracket is "12308)", and dropping its last
        // character leaves 12308. Text that is no number gives 0 and is left out below, so the
        // stored counts are above zero.
        const qint64 count = value.mid(open + 1).chopped(1).toLongLong();
        if (!syllable.isEmpty() && count > 0)
            readings.append({syllable, count});
    }
}

const QStringList& ReferencePrefixes()
{
    // The prefixes are in lower case because IsReference lowers the definition first. The space
    // after "see" keeps a definition that starts with "seed" from matching.
    static const QStringList prefixes = {
        QStringLiteral("see "),           QStringLiteral("see:"),           QStringLiteral("variant of "),
        QStringLiteral("old variant of "), QStringLiteral("archaic variant of "),
        QStringLiteral("ancient variant of "), QStringLiteral("erhua variant of "),
        QStringLiteral("japanese variant of "), QStringLiteral("used in "), QStringLiteral("also written "),
        QStringLiteral("same as "),       QStringLiteral("abbr. for "),
        // The labels the preparation of CC-CEDICT gives such definitions.
        QStringLiteral("(variant) "),     QStringLiteral("(erhua variant) "), QStringLiteral("(abbr.) "),
        QStringLiteral("(same as) "),     QStringLiteral("(also written) "), QStringLiteral("(see also) "),
    };
    return prefixes;
}

bool IsReference(const QString& Definition)
{
    const QString text = Definition.trimmed().toLower();
    if (text.isEmpty())
        return true;
    return std::any_of(ReferencePrefixes().cbegin(), ReferencePrefixes().cend(),
                       [&](const QString& prefix) { return text.startsWith(prefix); });
}

bool IsCapitalised(const QString& Pinyin)
{
    return !Pinyin.isEmpty() && Pinyin[0].isUpper();
}

// The character's kHanyuPinlu readings, of the simplified form, else of the
// traditional one.
const QList<std::pair<QString, qint64>>* PinluOf(const TRankedEntry& Entry, const TPinluCounts& Pinlu)
{
    for (const QString& form : {Entry.Simplified, Entry.Traditional}) {
        if (form.size() != 1)
            continue;
        const auto it = Pinlu.constFind(form[0]);
        if (it != Pinlu.constEnd() && !it->isEmpty())
            return &*it;
    }
    return nullptr;
}

// A single character's count shared over its entries by reading.
void SplitByReading(const QList<TRankedEntry>& Entries, const QList<int>& Group, const TPinluCounts& Pinlu,
                    QList<double>& Counts, TRankReport& Report)
{
    // The group shares its simplified form, so one list of readings, found through the first
    // entry, serves every entry in it.
    const TRankedEntry& first = Entries[Group.first()];
    const auto* readings = first.Simplified.size() == 1 ? PinluOf(first, Pinlu) : nullptr;
    if (!readings)
        return;
    // Case is ignored here: a surname and a common word read alike are one reading, and a group
    // with a single reading keeps its whole count.
    QStringList distinct;
    for (int i : Group)
        if (!distinct.contains(Entries[i].Pinyin.toLower()))
            distinct.append(Entries[i].Pinyin.toLower());
    if (distinct.size() < 2)
        return;
    qint64 total = 0, least = -1;
    for (const auto& [syllable, count] : *readings) {
        total += count;
        least = least < 0 ? count : qMin(least, count);
    }
    for (int i : Group) {
        const QString reading = Entries[i].Pinyin.toLower();
        const auto listed = std::find_if(readings->cbegin(), readings->cend(),
                                         [&](const auto& r) { return r.first == reading; });
        // With listed counts 12308 and 392 the total is 12700: the first reading keeps about 0.969
        // of the headword's count, and an unlisted one gets 39.2 / 12700, about 0.003. The total
        // cannot be zero, since only counts above zero are stored.
        const double share = listed != readings->cend() ? double(listed->second) / total : least / 10.0 / total;
        Counts[i] *= share;
        ++Report.SplitByReading;
    }
}

// Where an entry stands among its siblings: proper nouns after the common
// entries, reference-only entries after both.
enum TSiblingPlace { spCommon, spProperNoun, spReference };

// Each place's entries take their count down to the least count of the
// places before it, and on equal counts come after them.
void PlaceAfterSiblings(const QList<TRankedEntry>& Entries, const QList<int>& Group, QList<double>& Counts,
                        QList<int>& Places, TRankReport& Report)
{
    // Without an entry in lower case there is nothing for the proper nouns to stand behind, and
    // they stay in the first place.
    const bool common = std::any_of(Group.cbegin(), Group.cend(),
                                    [&](int i) { return !IsCapitalised(Entries[i].Pinyin); });
    for (int i : Group) {
        // Tested before the capital, so a capitalised entry that only refers elsewhere goes with
        // the references.
        if (IsReferenceOnly(Entries[i].Definitions))
            Places[i] = spReference;
        else if (common && IsCapitalised(Entries[i].Pinyin))
            Places[i] = spProperNoun;
    }
    // With common entries at 100 and 40, a proper noun at 70 and a reference at 60, the floor
    // after the first place is 40 and both others drop to 40. The counts are then equal, and
    // Places decides their order in the final sort.
    double floor = -1;   // the least count of the places so far
    for (int place : {spCommon, spProperNoun, spReference}) {
        double least = -1;
        for (int i : Group) {
            if (Places[i] != place)
                continue;
            if (floor >= 0)
                Counts[i] = qMin(Counts[i], floor);
            least = least < 0 ? Counts[i] : qMin(least, Counts[i]);
            Report.References += place == spReference ? 1 : 0;
            Report.ProperNouns += place == spProperNoun ? 1 : 0;
        }
        // A place without entries leaves the floor of the earlier places in force.
        if (least >= 0)
            floor = least;
    }
}

// Among the entries of one reading of the headword (references left out),
// each rarer traditional form takes its count down to the least count of
// the commonest form's entries; its place (how much rarer it is) puts it
// after them on equal counts.
void PlaceRarerForms(const QList<TRankedEntry>& Entries, const QList<int>& Group,
                     const TCharFrequencies& Frequencies, QList<double>& Counts, QList<int>& FormPlaces,
                     TRankReport& Report)
{
    QHash<QString, QList<int>> byReading;
    for (int i : Group)
        if (!IsReferenceOnly(Entries[i].Definitions))
            byReading[Entries[i].Pinyin].append(i);
    for (const QList<int>& siblings : std::as_const(byReading)) {
        if (siblings.size() < 2)
            continue;
        QList<int> rarity;
        for (int i : siblings)
            rarity.append(FormRarity(Entries[i].Traditional, Frequencies));
        const int commonest = *std::min_element(rarity.cbegin(), rarity.cend());
        double least = -1;
        for (int s = 0; s < siblings.size(); ++s)
            if (rarity[s] == commonest)
                least = least < 0 ? Counts[siblings[s]] : qMin(least, Counts[siblings[s]]);
        for (int s = 0; s < siblings.size(); ++s) {
            if (rarity[s] == commonest)
                continue;
            // With a form of rarity 1 at count 50 and one of rarity 4 at count 80, the second
            // drops to 50 and gets form place 3. A count that is already lower stays as it is.
            Counts[siblings[s]] = qMin(Counts[siblings[s]], least);
            FormPlaces[siblings[s]] = rarity[s] - commonest;
            ++Report.RarerForms;
        }
    }
}

}  // namespace

TPinluCounts ReadPinluCounts(const QString& UnihanReadings)
{
    TPinluCounts counts;
    for (QStringView line : SourceLines(UnihanReadings))
        if (line.contains(u"kHanyuPinlu"))
            ReadPinluLine(line, counts);
    return counts;
}

bool IsReferenceOnly(const QStringList& Definitions)
{
    // True for an empty list too, which places entries without definitions among the references.
    return std::all_of(Definitions.cbegin(), Definitions.cend(), IsReference);
}

QList<int> RankEntries(const QList<TRankedEntry>& Entries, const TPinluCounts& Pinlu,
                       const TCharFrequencies& Frequencies, TRankReport& Report)
{
    QList<double> counts(Entries.size());
    QList<int> places(Entries.size(), spCommon);
    QList<int> formPlaces(Entries.size(), 0);
    QHash<QString, QList<int>> groups;
    int maxEntry = 0;
    for (int i = 0; i < Entries.size(); ++i) {
        counts[i] = double(Entries[i].Count);
        groups[Entries[i].Simplified].append(i);
        maxEntry = qMax(maxEntry, Entries[i].Entry);
    }
    for (const QList<int>& group : std::as_const(groups)) {
        if (group.size() < 2)
            continue;
        // The split has to come first because it multiplies the counts. Done after the floors, it
        // could part counts they had made equal: 40 and 40 with shares 0.1 and 0.9 would become 4
        // and 36, lifting the entry meant to come last.
        SplitByReading(Entries, group, Pinlu, counts, Report);
        // Before the siblings' places: their floors take the forms' counts.
        PlaceRarerForms(Entries, group, Frequencies, counts, formPlaces, Report);
        PlaceAfterSiblings(Entries, group, counts, places, Report);
    }
    QList<int> order(Entries.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // Comparing doubles exactly works for lowered counts, since qMin hands on the very value
        // of the floor. The tie rules below also decide between entries of different headwords; an
        // entry alone in its group has place spCommon and form place 0.
        if (counts[a] != counts[b])
            return counts[a] > counts[b];
        if (places[a] != places[b])
            return places[a] < places[b];
        if (formPlaces[a] != formPlaces[b])
            return formPlaces[a] < formPlaces[b];
        return Entries[a].Line < Entries[b].Line;
    });
    QList<int> ranks(maxEntry + 1, 0);
    // Each position gives its own rank, so entries with equal counts still get different ranks.
    for (int r = 0; r < order.size(); ++r)
        ranks[Entries[order[r]].Entry] = r + 1;
    return ranks;
}
