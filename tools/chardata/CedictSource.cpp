/*
 * Keeps the lines that have two space-separated headwords before a bracketed reading, and cuts the
 * reading into syllables.
 */
#include "tools/chardata/CedictSource.h"

#include "tools/chardata/SourceLines.h"

QList<TCedictEntry> ReadCedictText(const QString& text)
{
    QList<TCedictEntry> entries;
    for (QStringView line : SourceLines(text)) {
        const qsizetype open = line.indexOf(u'[');
        const qsizetype close = line.indexOf(u']', open + 1);
        const QList<QStringView> words = line.left(open).trimmed().split(u' ');
        // Lines without brackets drop out here, as does a double space between headwords, since
        // split then yields three parts.
        if (open < 0 || close < 0 || words.size() != 2)
            continue;
        entries.append({words[0].toString(), words[1].toString(),
                        line.mid(open + 1, close - open - 1).toString().split(u' ', Qt::SkipEmptyParts)});
    }
    return entries;
}
