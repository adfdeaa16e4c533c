/*
 * Turns the entries of a loaded dictionary into tab-separated rows that an import can merge back
 * into it. Two readers first turn jieba's text into word counts and CC-CEDICT's text into line
 * numbers per headword pair. BuildMergeRows then makes two passes: the first collects the entries
 * with their counts and lines, because ranking compares them with each other; the second writes
 * one row per entry with its rank, segmentation code and Cantonese. An entry without a usable
 * reading still gets its row, with that cell empty.
 */
#include "tools/maindict/MergeRows.h"

#include <algorithm>
#include <limits>

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/ParsedSyllables.h"
#include "dictionary/chardata/RomanizationConversion.h"
#include "dictionary/chardata/RomanizationParsing.h"
#include "dictionary/chardata/SyllableTexts.h"
#include "tools/chardata/SourceLines.h"
#include "tools/maindict/DictionaryFigures.h"
#include "tools/maindict/EntryRanks.h"
#include "tools/maindict/SegmentationBands.h"

namespace {

// One Jyutping syllable in numbered Yale; empty when it is none.
QString YaleSyllable(const QString& jyutping)
{
    // Failures are kept too, as empty strings, so a syllable that cannot be converted is not tried
    // again.
    static QHash<QString, QString> known;
    const auto it = known.constFind(jyutping);
    if (it != known.constEnd())
        return *it;
    QString yale = jyutping;
    // The conversion rewrites yale in place, so the result is checked afterwards: a space or
    // underscore in it means it is not one plain syllable.
    if (!ConvertRomanization(yale, rsJyutping, rsNone) || yale.contains(u' ') || yale.contains(u'_')
        || !IsValidStoredReading(yale, rsYaleDigits)) {
        yale.clear();
    }
    known.insert(jyutping, yale);
    return yale;
}

// jieba's count of the entry's headword: the simplified one, else the
// traditional one; Counted is the headword it counts.
qint64 CountOf(const TWordCounts& jieba, const QString& simplified, const QString& traditional, QString& counted)
{
    // The first form found wins, even with a count of 0; the two forms' counts are never added
    // together.
    for (const QString& form : {simplified, traditional}) {
        const auto it = jieba.constFind(form);
        if (it != jieba.constEnd()) {
            counted = form;
            return *it;
        }
    }
    // With neither form counted the simplified one is still handed out, because SegFrequencyCode
    // chooses its rule by the word's length.
    counted = simplified;
    return 0;
}

} // namespace

TWordCounts ReadWordCounts(const QString& Text)
{
    TWordCounts counts;
    for (QStringView line : SourceLines(Text)) {
        const qsizetype space = line.indexOf(u' ');
        if (space <= 0)
            continue;
        // In "word 12 n" the spaces stand at 4 and 7, so two characters from 5 give 12. Without a
        // second space the count runs to the end of the line. Text that is no number counts as 0,
        // and a repeated word keeps its last count.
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
            // A pair with several readings has several lines; the first one gives the number and
            // later ones leave it alone.
            if (!order.contains(pair))
                order.insert(pair, number);
        }
        // Lines that yield no pair advance the number too, so it stays a position among the lines
        // read.
        ++number;
    }
    return order;
}

QString CantoneseOfWord(const QStringList& Jyutping, const QString& Pinyin, int Characters)
{
    // The parsed form has a fixed number of syllable slots, so a longer word gets no reading
    // rather than a cut one.
    if (Jyutping.size() != Characters || Characters > ParsedSyllableSlots)
        return QString();
    QStringList syllables;
    for (const QString& jyutping : Jyutping) {
        const QString yale = YaleSyllable(jyutping);
        // One bad syllable drops the whole reading, as a partial one would no longer match the
        // characters one to one.
        if (yale.isEmpty())
            return QString();
        syllables.append(yale);
    }
    QString cantonese = syllables.join(u' ');
    TParsedSyllables mandarin;
    TParsedSyllables yale;
    // Capitals and separators are carried over syllable by syllable, which needs both readings
    // parsed to the same length. If either fails to parse, the plain reading joined with spaces is
    // returned.
    if (ParseRomanization(Pinyin, mandarin, rsPinyinDigits, Characters)
        && ParseRomanization(cantonese, yale, rsYaleDigits, Characters)) {
        CopyCapsAndSeparators(mandarin, yale);
        FormatRomanization(yale, rsYaleDigits, cantonese);
    }
    return cantonese;
}

QStringList BuildMergeRows(TDictionary& Dict, const TCantoneseBySense& Cantonese, const TWordCounts& Jieba,
                           const TFileOrder& Order, const TPinluCounts& Pinlu,
                           const TCharFrequencies& Frequencies, TMergeRowsReport& Report)
{
    const int count = Dict.GetEntryCount();
    QList<TRankedEntry> entries;
    QStringList counted;
    entries.reserve(count);
    for (int e = 1; e <= count; ++e) {
        TRankedEntry entry;
        entry.Entry = e;
        entry.Simplified = Dict.GetSimplified(e);
        entry.Traditional = Dict.GetTraditional(e);
        entry.Pinyin = Dict.GetPinyin(e);
        entry.Definitions = EnglishDefinitions(Dict, e);
        // Keeps counted parallel to entries: the empty string added here is filled by CountOf
        // through its reference parameter.
        counted.append(QString());
        entry.Count = CountOf(Jieba, entry.Simplified, entry.Traditional, counted.last());
        // A pair not found in the CC-CEDICT text gets the largest int, which places it after every
        // known line.
        entry.Line = Order.value(entry.Traditional + u'\t' + entry.Simplified, std::numeric_limits<int>::max());
        entries.append(entry);
    }
    const QList<int> ranks = RankEntries(entries, Pinlu, Frequencies, Report.Ranks);
    const TCharUses uses = CountCharUses(Jieba);
    Report.SegFrequencyCounts = QList<int>(5, 0);
    QStringList rows{QStringLiteral("Traditional\tSimplified\tMandarin_0\t+Cantonese_0\tRank\tFrequency\tSeg_Frequency")};
    rows.reserve(count + 1);
    for (int i = 0; i < entries.size(); ++i) {
        const TRankedEntry& entry = entries[i];
        // The code is worked out for the headword form that supplied the count, which may be the
        // traditional one.
        const int code = SegFrequencyCode(counted[i], entry.Count, uses);
        ++Report.SegFrequencyCounts[code];
        const QStringList jyutping = Cantonese.Jyutping(entry.Traditional, entry.Pinyin);
        const QString cantonese =
            jyutping.isEmpty() ? QString() : CantoneseOfWord(jyutping, entry.Pinyin, int(entry.Traditional.size()));
        // The cells must keep the order of the header row. Dictionary entries count from 1 and the
        // list from 0, so ranks is read by entry number, not by i.
        rows.append(QStringList{entry.Traditional, entry.Simplified, entry.Pinyin, cantonese,
                                QString::number(ranks[entry.Entry]), QString::number(entry.Count),
                                QString::number(code)}
                        .join(u'\t'));
    }
    return rows;
}
