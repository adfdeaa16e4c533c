/*
 * Adds the count of each word to every character in it.
 */
#include "tools/chardata/JiebaSource.h"

#include "tools/chardata/SourceLines.h"

TCharCounts ReadJiebaText(const QString& text)
{
    TCharCounts counts;
    for (QStringView line : SourceLines(text)) {
        const QList<QStringView> fields = line.split(u' ');
        bool ok = false;
        // A line without a second field yields an empty view here, which fails to parse.
        const qint64 count = fields.value(1).toLongLong(&ok);
        if (!ok)
            continue;
        for (uint code : fields[0].toUcs4())
            counts[code] += count;
    }
    return counts;
}
