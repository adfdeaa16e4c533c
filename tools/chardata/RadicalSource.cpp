/*
 * Reads radical records from the lines SourceLines keeps, skipping those with fewer than three
 * fields or an unreadable number.
 */
#include "tools/chardata/RadicalSource.h"

#include "tools/chardata/SourceLines.h"

QList<TRadicalSource> ReadRadicalsText(const QString& text)
{
    QList<TRadicalSource> radicals;
    for (QStringView line : SourceLines(text)) {
        const QList<QStringView> fields = line.split(u';');
        if (fields.size() < 3)
            continue;
        QString number = fields[0].trimmed().toString();
        TRadicalSource radical;
        radical.Simplified = number.contains(u'\'');
        number.remove(u'\'');
        bool numberOk = false, codeOk = false;
        radical.Number = number.toInt(&numberOk);
        // The code point is hexadecimal without a prefix: "7E9F" becomes 0x7E9F. The middle field
        // is not used.
        radical.Ideograph = fields[2].trimmed().toUInt(&codeOk, 16);
        if (numberOk && codeOk)
            radicals.append(radical);
    }
    return radicals;
}
