/*
 * Splits a text into views that point into it, so the text must outlive the result.
 */
#include "tools/chardata/SourceLines.h"

QList<QStringView> SourceLines(const QString& text)
{
    QList<QStringView> lines;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.isEmpty() && !line.startsWith(u'#'))
            lines.append(line);
    }
    return lines;
}
