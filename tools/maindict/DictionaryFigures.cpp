/*
 * Measures the built dictionary against the goals of its ranking and preparation. One pass over
 * the entries groups them by simplified headword and counts twins, missing definitions and raw
 * references. A second pass hands each group of two or more entries to three counters, which
 * compare the stored ranks with the reading counts and the form frequencies. The results gather in
 * one TDictionaryFigures, which FormatDictionaryFigures turns into report text. The ranks must be
 * set before the counting.
 */
#include "tools/maindict/DictionaryFigures.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "dictionary/DictionaryClass.h"

namespace {

// "T|S[pin1 yin1]", "S[pin1 yin1]" or "T|S".
bool HasRawReference(const QString& Text)
{
    // The first alternative finds bracketed Pinyin such as [zhe4 li3], where only the first
    // syllable must have its tone number; the second finds a bar between two Han characters, as in
    // 裡|里.
    static const QRegularExpression raw(QStringLiteral(
        "\\[[A-Za-z:]+[1-5](\\s+[A-Za-z:,]+[1-5]?)*\\]|\\p{Han}\\|\\p{Han}"));
    return raw.match(Text).hasMatch();
}

// Whether the first-ranked common entry (real definitions, a reading in
// lower case) of a single character with several readings has the reading
// that kHanyuPinlu counts most among the readings of those entries.
void CountReadingOrder(const TDictionary& Dict, const QList<int>& Group, const TPinluCounts& Pinlu,
                       TDictionaryFigures& Figures)
{
    const QString headword = Dict.GetSimplified(Group.first());
    // The size counts UTF-16 units, as the table's QChar keys do, so a character that takes two
    // units is passed over like a word.
    const auto pinlu = headword.size() == 1 ? Pinlu.constFind(headword[0]) : Pinlu.constEnd();
    if (pinlu == Pinlu.constEnd())
        return;
    QHash<QString, int> common;   // reading -> its first-ranked entry
    for (int e : Group) {
        const QString pinyin = Dict.GetPinyin(e);
        if (pinyin.isEmpty() || pinyin[0].isUpper() || IsReferenceOnly(EnglishDefinitions(Dict, e)))
            continue;
        // A new key starts at 0, which is no entry's number since entries count from 1, so 0 means
        // that none was seen yet.
        int& first = common[pinyin];
        first = first == 0 || Dict.GetRank(e) < Dict.GetRank(first) ? e : first;
    }
    QString most;
    qint64 mostCount = 0;
    // A reading that none of the common entries has cannot win, however high its count; on equal
    // counts the one listed first stays.
    for (const auto& [reading, count] : *pinlu)
        if (common.contains(reading) && count > mostCount)
            std::tie(most, mostCount) = std::tie(reading, count);
    if (common.size() < 2 || most.isEmpty())
        return;
    const auto first = std::min_element(common.cbegin(), common.cend(),
                                        [&](int a, int b) { return Dict.GetRank(a) < Dict.GetRank(b); });
    ++Figures.SeveralReadings;
    Figures.LessUsedFirst += first.key() == most ? 0 : 1;
}

void CountReferencesFirst(const TDictionary& Dict, const QList<int>& Group, TDictionaryFigures& Figures)
{
    // A higher rank number means less used, so the maximum is the last real entry. With real
    // entries at ranks 10 and 50, a reference at 30 is counted and one at 60 is not. If the group
    // has no real entry, the value stays -1 and nothing is counted.
    qint32 bestReal = -1;
    for (int e : Group)
        if (!IsReferenceOnly(EnglishDefinitions(Dict, e)))
            bestReal = std::max(bestReal, Dict.GetRank(e));   // the last real sibling
    for (int e : Group)
        if (bestReal >= 0 && IsReferenceOnly(EnglishDefinitions(Dict, e)) && Dict.GetRank(e) < bestReal)
            ++Figures.ReferencesFirst;
}

// The rarer forms first, named while there are few; a long list would
// bury the other figures.
QString RarerFormsList(const QStringList& Named)
{
    constexpr int MostNamed = 20;
    // An empty result only drops the names; the report still gives their number.
    if (Named.isEmpty() || Named.size() > MostNamed)
        return QString();
    return QStringLiteral("    %1\n").arg(Named.join(QStringLiteral("\n    ")));
}

// Whether the first-ranked entry of each reading of the headword (references
// left out) is of the commonest traditional form among that reading's.
void CountFormOrder(const TDictionary& Dict, const QList<int>& Group, const TCharFrequencies& Frequencies,
                    TDictionaryFigures& Figures)
{
    // The key keeps the case of the reading, so a proper noun and a common word are judged apart.
    QHash<QString, QList<int>> byReading;
    for (int e : Group)
        if (!IsReferenceOnly(EnglishDefinitions(Dict, e)))
            byReading[Dict.GetPinyin(e)].append(e);
    const auto rarity = [&](int e) { return FormRarity(Dict.GetTraditional(e), Frequencies); };
    const auto byRarity = [&](int a, int b) { return rarity(a) < rarity(b); };
    const auto byRank = [&](int a, int b) { return Dict.GetRank(a) < Dict.GetRank(b); };
    for (const QList<int>& siblings : std::as_const(byReading)) {
        const int commonest = *std::min_element(siblings.cbegin(), siblings.cend(), byRarity);
        const int rarest = *std::max_element(siblings.cbegin(), siblings.cend(), byRarity);
        // Forms that are equally common have no right order, so they do not count as a group.
        if (rarity(rarest) == rarity(commonest))
            continue;
        ++Figures.FormGroups;
        const int first = *std::min_element(siblings.cbegin(), siblings.cend(), byRank);
        // Compares how rare the forms are, not which entry it is: with rarities 2, 2 and 4, either
        // entry of rarity 2 may come first.
        if (rarity(first) != rarity(commonest))
            Figures.RarerFormFirst.append(QStringLiteral("%1 %2: %3 before %4")
                                              .arg(Dict.GetSimplified(first), Dict.GetPinyin(first),
                                                   Dict.GetTraditional(first), Dict.GetTraditional(commonest)));
    }
}

}  // namespace

QStringList EnglishDefinitions(const TDictionary& Dict, int Entry)
{
    QStringList texts;
    for (const TExistingDefRec& def : Dict.ListEntryDefinitions(Entry))
        if (def.Language == 1)
            texts.append(Dict.DefTextAt(def.Offset));
    return texts;
}

TDictionaryFigures CountDictionaryFigures(TDictionary& Dict, const TPinluCounts& Pinlu,
                                          const TCharFrequencies& Frequencies)
{
    TDictionaryFigures f;
    QHash<QString, QList<int>> groups;
    QSet<QString> triples;
    for (int e = 1; e <= Dict.GetEntryCount(); ++e) {
        groups[Dict.GetSimplified(e)].append(e);
        // The tabs keep the fields apart, so that different triples cannot run together into the
        // same text.
        const QString triple = Dict.GetSimplified(e) + u'\t' + Dict.GetTraditional(e) + u'\t' + Dict.GetPinyin(e);
        // The first of several equal entries is not counted: three alike add 2.
        f.Twins += triples.contains(triple) ? 1 : 0;
        triples.insert(triple);
        const QStringList definitions = EnglishDefinitions(Dict, e);
        f.WithoutDefinition += Dict.CountEntryDefinitions(e) == 0 ? 1 : 0;
        f.RawReferences += int(std::count_if(definitions.cbegin(), definitions.cend(), HasRawReference));
    }
    for (const QList<int>& group : std::as_const(groups)) {
        if (group.size() < 2)
            continue;
        CountReadingOrder(Dict, group, Pinlu, f);
        CountReferencesFirst(Dict, group, f);
        CountFormOrder(Dict, group, Frequencies, f);
    }
    // The groups come out of the hash in no fixed order; sorting keeps the report the same from
    // one build to the next.
    f.RarerFormFirst.sort();
    return f;
}

QString FormatDictionaryFigures(const TDictionaryFigures& Figures)
{
    // Each arg() call fills the lowest marker left. The list of forms goes in last, so that
    // dictionary text in it is not searched for markers.
    return QStringLiteral("figures (goal in brackets):\n"
                          "  single characters whose first common entry is not their most used reading: %1 of %2 (0)\n"
                          "  reference-only entries ranked above a sibling with real definitions: %3 (0)\n"
                          "  definitions with raw CC-CEDICT references: %4 (0)\n"
                          "  entries without a definition: %5 (as few as the sources allow)\n"
                          "  entries stored twice: %6 (0)\n"
                          "  headwords and readings with a rarer traditional form first: %7 of %8 (10 or fewer)\n"
                          "%9")
        .arg(Figures.LessUsedFirst)
        .arg(Figures.SeveralReadings)
        .arg(Figures.ReferencesFirst)
        .arg(Figures.RawReferences)
        .arg(Figures.WithoutDefinition)
        .arg(Figures.Twins)
        .arg(Figures.RarerFormFirst.size())
        .arg(Figures.FormGroups)
        .arg(RarerFormsList(Figures.RarerFormFirst));
}
