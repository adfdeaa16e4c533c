#include "tools/maindict/CedictTwins.h"

#include <QHash>

namespace {

constexpr int MaxTwinExamples = 5;

void AppendNewDefinitions(QStringList& into, const QStringList& from)
{
    for (const QString& def : from) {
        if (!into.contains(def))
            into.append(def);
    }
}

} // namespace

int MergeCedictTwins(QList<TCedictLine>& Lines, QStringList& Examples)
{
    QHash<QString, qsizetype> firstLine;
    QHash<qsizetype, int> mergedInto;   // line -> the number of lines it holds
    QList<qsizetype> order;             // merged lines in order of their first merge
    int merged = 0;
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        TCedictLine& line = Lines[i];
        if (!line.IsEntry || line.LeftOut)
            continue;
        const auto found = firstLine.constFind(line.Key);
        if (found == firstLine.constEnd()) {
            firstLine.insert(line.Key, i);
            continue;
        }
        TCedictLine& first = Lines[*found];
        SplitCedictFields(first);
        SplitCedictFields(line);
        first.Traditional = first.NormalizedTraditional;
        first.Simplified = first.NormalizedSimplified;
        AppendNewDefinitions(first.Definitions, line.Definitions);
        first.KeepsDefinition = first.KeepsDefinition || line.KeepsDefinition;
        first.MayHoldReferences = first.MayHoldReferences || line.MayHoldReferences;
        first.Changed = true;
        line.LeftOut = true;
        ++merged;
        if (!mergedInto.contains(*found))
            order.append(*found);
        mergedInto[*found] = mergedInto.value(*found, 1) + 1;
    }
    for (qsizetype k = 0; k < order.size() && Examples.size() < MaxTwinExamples; ++k) {
        const TCedictLine& line = Lines[order[k]];
        Examples.append(QStringLiteral("%1 %2 [%3]: %4 lines")
                            .arg(line.Traditional, line.Simplified, line.Pinyin)
                            .arg(mergedInto.value(order[k])));
    }
    return merged;
}
