/*
 * Turns each line of exactly three fields into one exception, keeping line order and repeated
 * headwords.
 */
#include "tools/maindict/CantoneseExceptions.h"

#include "tools/chardata/SourceLines.h"

TCantoneseExceptions ReadCantoneseExceptionsText(const QString& Text)
{
    TCantoneseExceptions exceptions;
    for (QStringView line : SourceLines(Text)) {
        const QList<QStringView> fields = line.split(u'\t');
        if (fields.size() != 3)
            continue;
        // Skipping empty parts keeps doubled spaces from adding empty syllables.
        exceptions.append({fields[0].trimmed().toString(), fields[1].trimmed().toString(),
                           fields[2].toString().split(u' ', Qt::SkipEmptyParts)});
    }
    return exceptions;
}
