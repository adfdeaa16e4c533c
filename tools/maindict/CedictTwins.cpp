#include "tools/maindict/CedictTwins.h"

#include <QHash>
#include <QRegularExpression>

#include "tools/maindict/CedictEmptyEntries.h"

namespace {

constexpr int MaxTwinExamples = 5;

// Whether a definition is a cross-reference ("variant of 這裡|这里[zhe4
// li3]", "also written 裡|里[li3]") to nothing but the entry Line becomes:
// the referred word, read as the import reads a line, has Line's key. A
// reference without a reading names the headwords alone.
bool RefersToItself(const QString& definition, const TCedictLine& line)
{
    QString label;
    // "(variant) 這裡|这里[zhe4 li3]": the label stands before the word referred to.
    const QString referred = RescuedDefinition(definition, label).mid(label.size() + 3).trimmed();
    static const QRegularExpression reference(
        QStringLiteral("^([^|\\[\\s]+)(?:\\|([^|\\[\\s]+))?\\s*(?:\\[([^\\]]+)\\])?$"));
    const QRegularExpressionMatch match = reference.match(referred);
    if (label.isEmpty() || !match.hasMatch())
        return false;
    const QStringList key = line.Key.split(u'\t');   // simplified, traditional, Pinyin
    const QString traditional = match.captured(1);
    const QString simplified = match.hasCaptured(2) ? match.captured(2) : traditional;
    const QString reading = match.hasCaptured(3) ? match.captured(3) : key.value(2);
    TCedictLine word;
    if (!ReadCedictLine(traditional + u' ' + simplified + QStringLiteral(" [") + reading + QStringLiteral("] /-/"),
                        word)) {
        return false;
    }
    const QStringList referredKey = word.Key.split(u'\t');
    if (referredKey.value(2) != key.value(2))
        return false;
    // One form names the word in either script.
    return match.hasCaptured(2) ? referredKey == key
                                : referredKey.value(0) == key.value(0) || referredKey.value(1) == key.value(1);
}

// Drops the line's definitions that refer to the line's own entry; the
// number dropped.
int DropReferencesToItself(TCedictLine& line)
{
    const qsizetype before = line.Definitions.size();
    line.Definitions.removeIf([&line](const QString& def) { return RefersToItself(def, line); });
    const int dropped = int(before - line.Definitions.size());
    if (dropped > 0)
        line.KeepsDefinition = ImportKeepsDefinition(CedictLineText(line));
    return dropped;
}

void AppendNewDefinitions(QStringList& into, const QStringList& from)
{
    for (const QString& def : from) {
        if (!into.contains(def))
            into.append(def);
    }
}

} // namespace

int MergeCedictTwins(QList<TCedictLine>& Lines, QStringList& Examples, int& ReferencesToItself)
{
    ReferencesToItself = 0;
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
    // Once joined, a line's reference to its twin names the entry itself.
    for (const qsizetype i : order)
        ReferencesToItself += DropReferencesToItself(Lines[i]);
    for (qsizetype k = 0; k < order.size() && Examples.size() < MaxTwinExamples; ++k) {
        const TCedictLine& line = Lines[order[k]];
        Examples.append(QStringLiteral("%1 %2 [%3]: %4 lines")
                            .arg(line.Traditional, line.Simplified, line.Pinyin)
                            .arg(mergedInto.value(order[k])));
    }
    return merged;
}
