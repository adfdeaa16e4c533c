/*
 * Splits tab-separated lines into a key and its space-separated syllables; when a key repeats, the
 * later line replaces the earlier one.
 */
#include "tools/chardata/CantoneseSource.h"

#include "tools/chardata/SourceLines.h"

TCantoneseWords ReadCantoneseWordsText(const QString& text)
{
    TCantoneseWords words;
    for (QStringView line : SourceLines(text)) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab > 0)
            words.insert(line.left(tab).toString(),
                         line.mid(tab + 1).toString().split(u' ', Qt::SkipEmptyParts));
    }
    return words;
}

TCantoneseCandidates ReadCantoneseCharsText(const QString& text)
{
    TCantoneseCandidates candidates;
    for (QStringView line : SourceLines(text)) {
        const qsizetype tab = line.indexOf(u'\t');
        // Counting in UCS-4 makes a surrogate pair one code, so characters beyond the BMP pass the
        // single-character test below.
        const QList<uint> code = line.left(tab).toUcs4();
        if (tab > 0 && code.size() == 1)
            candidates.insert(code[0], line.mid(tab + 1).toString().split(u' ', Qt::SkipEmptyParts));
    }
    return candidates;
}
