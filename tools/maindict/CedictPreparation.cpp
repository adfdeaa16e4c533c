/*
 * Turns a CC-CEDICT text into the one to import and reports what was changed. PrepareCedictText
 * splits the text into lines, merges lines with one key, gives labelled definitions to entries the
 * import would otherwise empty, rewrites references, and joins the lines again. The steps share
 * the line list and the report: a step marks a line Changed or LeftOut, and WriteLines acts on
 * those marks. FormatCedictPreparation turns the filled report into printable text.
 */
#include "tools/maindict/CedictPreparation.h"

#include <QList>

#include "dictionary/exchange/DictTextFormat.h"
#include "dictionary/exchange/ImportNormalize.h"
#include "dictionary/exchange/ImportRowParsers.h"
#include "dictionary/orders/DefinitionSortKey.h"
#include "tools/maindict/CedictEmptyEntries.h"
#include "tools/maindict/CedictLines.h"
#include "tools/maindict/CedictTwins.h"

namespace {

// Caps the example lists filled here; the twin examples have their own cap in CedictTwins.cpp.
constexpr int MaxExamples = 3;

void AddExample(QStringList& examples, const QString& example)
{
    if (examples.size() < MaxExamples)
        examples.append(example);
}

// Needs split fields, which RescueEntry has seen to for the lines it is called on.
QString Headline(const TCedictLine& line)
{
    return QStringLiteral("%1 [%2]").arg(line.Simplified, line.Pinyin);
}

QList<TCedictLine> ReadLines(const QString& cedict, TCedictPreparation& report)
{
    QStringList texts = cedict.split(u'\n');
    // A text ending in LF splits into one empty part too many ("a\nb\n" gives "a", "b" and "").
    // WriteLines ends each line with LF, so keeping that part would add a blank line.
    if (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    if (!texts.isEmpty() && texts.first().startsWith(QChar(0xFEFF)))
        texts.first().remove(0, 1);
    QList<TCedictLine> lines(texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QString& text = texts[i];
        // Splitting at LF leaves the CR of a CRLF line end in the text, where it would be written
        // out again.
        if (text.endsWith(u'\r'))
            text.chop(1);
        if (ReadCedictLine(text, lines[i]))
            ++report.LinesRead;
        else
            ++report.OtherLines;
    }
    return lines;
}

// The text as the import keeps it (runs of spaces as one, "Lit. x" as
// "(Lit.) x"): the store's length is measured on that. A text the import
// drops stays as it is.
QString ImportedText(const QString& text)
{
    // The cleaning works on an array and may remove the only element, hence the test for empty
    // before defs[0] is read again.
    TDefsDataArray defs(1);
    defs[0].Text = text;
    CleanImportDefinitions(defs, lkEnglish);
    return defs.isEmpty() ? text : defs[0].Text.trimmed();
}

// The definition with its references readable; the definition itself
// when it holds none. Braces are text in CC-CEDICT, as the import reads
// them.
QString RewriteDefinition(const QString& definition, TReferenceCounts& counts)
{
    if (!definition.contains(u'[') && !definition.contains(u'|'))
        return definition;
    const int before = counts.Total();
    const QString text = RewriteCedictReferences(ImportedText(definition), MaxImportDefinitionBytes, counts);
    // The count, not the text, tells whether a reference was found: the cleaning alone may alter
    // the spacing, and that must not mark a line as changed.
    return counts.Total() == before ? definition : text;
}

void RewriteReferences(TCedictLine& line, TCedictPreparation& report)
{
    // Spares the split for lines that have neither '[' nor '|' in their definitions.
    if (!line.MayHoldReferences)
        return;
    SplitCedictFields(line);
    for (QString& def : line.Definitions) {
        const QString rewritten = RewriteDefinition(def, report.References);
        if (rewritten == def)
            continue;
        AddExample(report.ReferenceExamples, def + QStringLiteral(" -> ") + rewritten);
        def = rewritten;
        line.Changed = true;
        ++report.DefinitionsRewritten;
    }
}

// Gives a line whose definitions the import would all drop labelled
// definitions it keeps; else leaves the line out. True when rescued.
bool RescueEntry(TCedictLine& line, TCedictPreparation& report)
{
    SplitCedictFields(line);
    // Works on a copy, so that a failed rescue leaves the line's own definitions untouched.
    TCedictLine rescued = line;
    QStringList labels;
    bool hasText = false;
    bool nothingReferred = false;
    for (QString& def : rescued.Definitions) {
        hasText = hasText || !def.trimmed().isEmpty();
        QString label;
        const QString text = RescuedDefinition(def, label);
        if (!text.isEmpty()) {
            def = text;
            labels.append(label);
        } else if (!label.isEmpty()) {
            // An empty result with a label set means a cross-reference prefix was recognised but
            // no word follows it.
            nothingReferred = true;
        }
    }
    // Having a label is not enough: the whole rewritten line is put through the import's check
    // again before it replaces the old one.
    if (!labels.isEmpty() && ImportKeepsDefinition(CedictLineText(rescued))) {
        line.Definitions = rescued.Definitions;
        line.Changed = true;
        ++report.EntriesRescued;
        // Counts definitions, not entries: a line rescued with two labelled definitions adds 1 to
        // EntriesRescued but 2 in all here.
        for (const QString& label : labels)
            ++report.RescuedByLabel[label];
        return true;
    }
    // The first cause that fits wins, so each line is counted once. One bare prefix among other
    // dropped definitions is enough for clNothingReferred.
    const TCedictLeftOut cause = !hasText ? clNoDefinitionText : nothingReferred ? clNothingReferred : clStillDropped;
    ++report.LeftOut[cause];
    AddExample(report.LeftOutExamples, line.Text);
    line.LeftOut = true;
    return false;
}

QString WriteLines(const QList<TCedictLine>& lines, TCedictPreparation& report)
{
    QString text;
    text.reserve(lines.size() * 96);
    for (const TCedictLine& line : lines) {
        if (line.LeftOut)
            continue;
        // An unchanged line goes out as read, without being rebuilt from fields that may never
        // have been split.
        text += line.Changed ? CedictLineText(line) : line.Text;
        text += u'\n';
        if (!line.IsEntry)
            continue;
        // Every entry read is either written, merged into a twin or left out for a cause, so
        // LinesRead equals LinesWritten plus TwinsMerged plus the sum of LeftOut.
        ++report.LinesWritten;
        // A line whose fields were not split holds no '[' or '|' in them.
        for (const QString& def : line.Definitions)
            report.RawReferencesLeft += CountRawReferences(def);
    }
    return text;
}

// Starts with a space and is empty without examples, so the formats can put it straight after a
// number.
QString JoinedExamples(const QStringList& examples)
{
    return examples.isEmpty() ? QString() : QStringLiteral(" (e.g. %1)").arg(examples.join(QStringLiteral("; ")));
}

} // namespace

QString CedictLeftOutName(TCedictLeftOut Cause)
{
    switch (Cause) {
    case clNoDefinitionText: return QStringLiteral("no definition text");
    case clNothingReferred: return QStringLiteral("a cross-reference to nothing");
    case clStillDropped: return QStringLiteral("dropped all the same");
    case clLeftOutCount: break;
    }
    return QString();
}

QString PrepareCedictText(const QString& Cedict, TCedictPreparation& Report)
{
    Report = TCedictPreparation();
    QList<TCedictLine> lines = ReadLines(Cedict, Report);
    // Merging comes first: a line with no definition to keep may gain one from its twin, and
    // references to the entry itself are recognised only in their raw syntax, which
    // RewriteReferences removes.
    Report.TwinsMerged = MergeCedictTwins(lines, Report.TwinExamples, Report.ReferencesToItself);
    for (TCedictLine& line : lines) {
        if (!line.IsEntry || line.LeftOut)
            continue;
        const bool rescued = !line.KeepsDefinition && RescueEntry(line, Report);
        // Tested again because RescueEntry may just have left the line out.
        if (line.LeftOut)
            continue;
        RewriteReferences(line, Report);
        // Taken after the rewriting, so the example shows the definitions as they are written.
        if (rescued)
            AddExample(Report.RescueExamples, Headline(line) + QStringLiteral(" /") + line.Definitions.join(u'/'));
    }
    return WriteLines(lines, Report);
}

QString FormatCedictPreparation(const TCedictPreparation& Report)
{
    const TReferenceCounts& refs = Report.References;
    QString text = QStringLiteral("CC-CEDICT preparation: %1 lines read, %2 written, %3 other lines passed on\n")
                       .arg(Report.LinesRead)
                       .arg(Report.LinesWritten)
                       .arg(Report.OtherLines);
    // The examples are filled in last, here and below, so a '%' in dictionary text cannot be taken
    // for a place marker by a later arg().
    text += QStringLiteral("  references made readable: %1 in %2 definitions (T|S[..] %3, S[..] %4, T|S %5, "
                           "readings %6), %7 shortened and %8 definitions ended before one to fit; raw "
                           "references left: %9%10\n")
                .arg(refs.Total())
                .arg(Report.DefinitionsRewritten)
                .arg(refs.Full)
                .arg(refs.Simplified)
                .arg(refs.Pair)
                .arg(refs.Reading)
                .arg(refs.Shortened)
                .arg(refs.CutBefore)
                .arg(Report.RawReferencesLeft)
                .arg(JoinedExamples(Report.ReferenceExamples));
    QStringList labels;
    // QMap iterates in key order, so the labels are listed the same way on each run.
    for (auto it = Report.RescuedByLabel.cbegin(); it != Report.RescuedByLabel.cend(); ++it)
        labels.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    text += QStringLiteral("  entries that keep their cross-references as definitions: %1 (%2)%3\n")
                .arg(Report.EntriesRescued)
                .arg(labels.join(QStringLiteral(", ")))
                .arg(JoinedExamples(Report.RescueExamples));
    for (int c = 0; c < clLeftOutCount; ++c) {
        if (Report.LeftOut[c] > 0) {
            text += QStringLiteral("  lines left out, %1: %2\n")
                        .arg(CedictLeftOutName(TCedictLeftOut(c)))
                        .arg(Report.LeftOut[c]);
        }
    }
    if (!Report.LeftOutExamples.isEmpty())
        text += QStringLiteral("  left out%1\n").arg(JoinedExamples(Report.LeftOutExamples));
    text += QStringLiteral("  lines merged into a twin: %1, references to the entry itself dropped: %2%3\n")
                .arg(Report.TwinsMerged)
                .arg(Report.ReferencesToItself)
                .arg(JoinedExamples(Report.TwinExamples));
    return text;
}
