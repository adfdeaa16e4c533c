#include "tools/maindict/MergeRows.h"

#include <algorithm>
#include <limits>

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/ParsedSyllables.h"
#include "dictionary/chardata/RomanizationConversion.h"
#include "dictionary/chardata/RomanizationParsing.h"
#include "dictionary/chardata/SyllableTexts.h"
#include "tools/chardata/SourceLines.h"
#include "tools/maindict/SegmentationBands.h"

namespace {

// One Jyutping syllable in numbered Yale; empty when it is none.
QString YaleSyllable(const QString& jyutping)
{
    static QHash<QString, QString> known;
    const auto it = known.constFind(jyutping);
    if (it != known.constEnd())
        return *it;
    QString yale = jyutping;
    if (!ConvertRomanization(yale, rsJyutping, rsNone) || yale.contains(u' ') || yale.contains(u'_')
        || !IsValidStoredReading(yale, rsYaleDigits)) {
        yale.clear();
    }
    known.insert(jyutping, yale);
    return yale;
}

struct TEntryOrder {
    int Entry;
    qint64 Count;
    int Line;
    QString Counted;   // the headword jieba counts: the simplified one, else the traditional one
};

TEntryOrder CountOf(const TWordCounts& jieba, int entry, const QString& simplified, const QString& traditional,
                    int line)
{
    const auto simp = jieba.constFind(simplified);
    if (simp != jieba.constEnd())
        return {entry, *simp, line, simplified};
    const auto trad = jieba.constFind(traditional);
    if (trad != jieba.constEnd())
        return {entry, *trad, line, traditional};
    return {entry, 0, line, simplified};
}

// Highest count first; ties, and the words jieba does not list, in
// CC-CEDICT's order.
QList<int> RankOrder(QList<TEntryOrder> entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const TEntryOrder& a, const TEntryOrder& b) {
        if (a.Count != b.Count)
            return a.Count > b.Count;
        return a.Line < b.Line;
    });
    QList<int> ranks(entries.size() + 1);
    for (int i = 0; i < entries.size(); ++i)
        ranks[entries[i].Entry] = i + 1;
    return ranks;
}

} // namespace

TWordCounts ReadWordCounts(const QString& Text)
{
    TWordCounts counts;
    for (QStringView line : SourceLines(Text)) {
        const qsizetype space = line.indexOf(u' ');
        if (space <= 0)
            continue;
        const qsizetype end = line.indexOf(u' ', space + 1);
        const qint64 count = line.mid(space + 1, end < 0 ? -1 : end - space - 1).toLongLong();
        counts.insert(line.left(space).toString(), count);
    }
    return counts;
}

TFileOrder ReadCedictOrder(const QString& Text)
{
    TFileOrder order;
    int number = 0;
    for (QStringView line : SourceLines(Text)) {
        const qsizetype first = line.indexOf(u' ');
        const qsizetype second = line.indexOf(u' ', first + 1);
        if (first > 0 && second > first) {
            const QString pair = line.left(first).toString() + u'\t' + line.mid(first + 1, second - first - 1).toString();
            if (!order.contains(pair))
                order.insert(pair, number);
        }
        ++number;
    }
    return order;
}

QString CantoneseOfWord(const QStringList& Jyutping, const QString& Pinyin, int Characters)
{
    if (Jyutping.size() != Characters || Characters > ParsedSyllableSlots)
        return QString();
    QStringList syllables;
    for (const QString& jyutping : Jyutping) {
        const QString yale = YaleSyllable(jyutping);
        if (yale.isEmpty())
            return QString();
        syllables.append(yale);
    }
    QString cantonese = syllables.join(u' ');
    TParsedSyllables mandarin;
    TParsedSyllables yale;
    if (ParseRomanization(Pinyin, mandarin, rsPinyinDigits, Characters)
        && ParseRomanization(cantonese, yale, rsYaleDigits, Characters)) {
        CopyCapsAndSeparators(mandarin, yale);
        FormatRomanization(yale, rsYaleDigits, cantonese);
    }
    return cantonese;
}

QStringList BuildMergeRows(TDictionary& Dict, const TCantoneseWords& Cantonese, const TWordCounts& Jieba,
                           const TFileOrder& Order, QList<int>& Counts)
{
    const int count = Dict.GetEntryCount();
    QList<TEntryOrder> entries;
    entries.reserve(count);
    for (int e = 1; e <= count; ++e) {
        const QString traditional = Dict.GetTraditional(e);
        const QString simplified = Dict.GetSimplified(e);
        entries.append(CountOf(Jieba, e, simplified, traditional,
                               Order.value(traditional + u'\t' + simplified, std::numeric_limits<int>::max())));
    }
    const QList<int> ranks = RankOrder(entries);
    const TCharUses uses = CountCharUses(Jieba);
    Counts = QList<int>(5, 0);
    QStringList rows{QStringLiteral("Traditional\tSimplified\tMandarin_0\t+Cantonese_0\tRank\tFrequency\tSeg_Frequency")};
    rows.reserve(count + 1);
    for (const TEntryOrder& entry : entries) {
        const QString traditional = Dict.GetTraditional(entry.Entry);
        const QString pinyin = Dict.GetPinyin(entry.Entry);
        const int code = SegFrequencyCode(entry.Counted, entry.Count, uses);
        ++Counts[code];
        const auto jyutping = Cantonese.constFind(traditional);
        const QString cantonese = jyutping == Cantonese.constEnd()
            ? QString()
            : CantoneseOfWord(*jyutping, pinyin, int(traditional.size()));
        rows.append(QStringList{traditional, Dict.GetSimplified(entry.Entry), pinyin, cantonese,
                                QString::number(ranks[entry.Entry]), QString::number(entry.Count),
                                QString::number(code)}
                        .join(u'\t'));
    }
    return rows;
}
