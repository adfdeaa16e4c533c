#include "editor/window/StatusTexts.h"

#include <QLocale>

#include "platform/text/Translation.h"

namespace {

QString Counted(const char* text, qint64 count)
{
    return _(text).arg(QLocale().toString(qlonglong(count)));
}

} // namespace

QString StatusWordsText(const TStatusCounts& Counts)
{
    QString text = Counted("Document words: %1", Counts.WordCount);
    // Only a filter makes the grid show fewer rows than there are words,
    // and the count means nothing while the grid is closed.
    if (Counts.WordCount > 0 && Counts.VisibleGridRows != Counts.WordCount && Counts.GridShown)
        text += QStringLiteral("; ") + Counted("Visible grid rows: %1", Counts.VisibleGridRows);
    return text;
}

QString StatusCheckedText(const TStatusCounts& Counts)
{
    if (Counts.WordCount < 2 * Counts.CheckedCount)
        return Counted("Unchecked words: %1", Counts.WordCount - Counts.CheckedCount);
    return Counted("Checked words: %1", Counts.CheckedCount);
}
