/*
 * Turns the text of each source into records, one parser per source, all fed by the same line
 * splitter. A line that fails its parser's checks is skipped without a message, so one malformed
 * line does not stop the rest. The parsers share no state and can be called in any order.
 */
#include "tools/chardata/OtherSources.h"

#include <QStringView>

namespace {

// The non-empty, non-comment lines of a text, without line ends.
QList<QStringView> Lines(const QString& text)
{
    // The views point into the caller's text, which must outlive them. The carriage return goes
    // before the blank test, so a line holding nothing else is dropped too.
    QList<QStringView> lines;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.isEmpty() && !line.startsWith(u'#'))
            lines.append(line);
    }
    return lines;
}

} // namespace

QList<TRadicalSource> ReadRadicalsText(const QString& text)
{
    QList<TRadicalSource> radicals;
    for (QStringView line : Lines(text)) {
        const QList<QStringView> fields = line.split(u';');
        if (fields.size() < 3)
            continue;
        QString number = fields[0].trimmed().toString();
        TRadicalSource radical;
        // The apostrophe is noted before it is removed, because toInt would fail on it: "120'"
        // gives Simplified = true and Number = 120.
        radical.Simplified = number.contains(u'\'');
        number.remove(u'\'');
        bool numberOk = false, codeOk = false;
        radical.Number = number.toInt(&numberOk);
        radical.Ideograph = fields[2].trimmed().toUInt(&codeOk, 16);
        if (numberOk && codeOk)
            radicals.append(radical);
    }
    return radicals;
}

QList<TCedictEntry> ReadCedictText(const QString& text)
{
    QList<TCedictEntry> entries;
    for (QStringView line : Lines(text)) {
        // Only the first bracket pair is read, so brackets within the definitions have no effect.
        // The text before it must split into exactly two words, traditional first.
        const qsizetype open = line.indexOf(u'[');
        const qsizetype close = line.indexOf(u']', open + 1);
        const QList<QStringView> words = line.left(open).trimmed().split(u' ');
        if (open < 0 || close < 0 || words.size() != 2)
            continue;
        entries.append({words[0].toString(), words[1].toString(),
                        line.mid(open + 1, close - open - 1).toString().split(u' ', Qt::SkipEmptyParts)});
    }
    return entries;
}

TCantoneseWords ReadCantoneseWordsText(const QString& text)
{
    TCantoneseWords words;
    for (QStringView line : Lines(text)) {
        const qsizetype tab = line.indexOf(u'\t');
        // A tab at position 0 would mean an empty headword. When a headword is repeated, insert
        // lets the later line replace the earlier one.
        if (tab > 0)
            words.insert(line.left(tab).toString(),
                         line.mid(tab + 1).toString().split(u' ', Qt::SkipEmptyParts));
    }
    return words;
}

TCantoneseCandidates ReadCantoneseCharsText(const QString& text)
{
    TCantoneseCandidates candidates;
    for (QStringView line : Lines(text)) {
        const qsizetype tab = line.indexOf(u'\t');
        // Counting in UCS-4 makes a character stored as a surrogate pair one code, not two.
        const QList<uint> code = line.left(tab).toUcs4();
        if (tab > 0 && code.size() == 1)
            candidates.insert(code[0], line.mid(tab + 1).toString().split(u' ', Qt::SkipEmptyParts));
    }
    return candidates;
}

TCharCounts ReadJiebaText(const QString& text)
{
    TCharCounts counts;
    for (QStringView line : Lines(text)) {
        const QList<QStringView> fields = line.split(u' ');
        bool ok = false;
        const qint64 count = fields.value(1).toLongLong(&ok);
        if (!ok)
            continue;
        // A character that occurs twice in a word receives the word's count twice.
        for (uint code : fields[0].toUcs4())
            counts[code] += count;
    }
    return counts;
}
