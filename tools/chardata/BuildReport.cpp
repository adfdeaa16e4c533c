/*
 * Gathers what a character data build rejected and turns the finished counts into the printed
 * text. The constructor sets up one class per reject kind, Add fills a class during the run, and
 * FormatBuildReport reads everything at the end without changing it.
 */
#include "tools/chardata/BuildReport.h"

namespace {

constexpr int MaxExamples = 5;

} // namespace

void TRejectClass::Add(const QString& example)
{
    // Counting goes on after the examples are full: seven rejects give a count of 7 and five
    // examples.
    ++Count;
    if (Examples.size() < MaxExamples)
        Examples.append(example);
}

TBuildReport::TBuildReport()
{
    // Must follow the order of TRejectKind, because Reject() uses the kind as an index. A kind
    // added without a name here still compiles and leaves a null pointer at the end.
    const char* names[rjRejectKindCount] = {
        "Mandarin readings in neither syllable list",
        "Jyutping without a Yale syllable",
        "characters with readings outside U+4E00..U+9FFF",
        "negative residual strokes (counted as 0)",
        "CC-CEDICT single-character lines that link nothing",
        "simplified-only readings without a traditional form",
    };
    for (const char* name : names)
        Rejects.append({QString::fromLatin1(name), 0, {}});
}

int TBuildReport::RowsOf(const QString& table) const
{
    // The first match wins, and an unlisted table gives 0 just like an empty one.
    for (const auto& rows : TableRows)
        if (rows.first == table)
            return rows.second;
    return 0;
}

QString CharLabel(char32_t code)
{
    // Pads to at least four digits: 0x41 becomes U+0041, while 0x20000 keeps its five.
    return QStringLiteral("U+%1 %2")
        .arg(QString::number(uint(code), 16).toUpper().rightJustified(4, u'0'),
             QString::fromUcs4(&code, 1));
}

QString FormatBuildReport(const TBuildReport& report)
{
    QStringList lines;
    lines << QStringLiteral("Character data:");
    // The negative width pads names on the right to 18 columns; longer ones are not cut.
    for (const auto& rows : report.TableRows)
        lines << QStringLiteral("  %1: %2 rows").arg(rows.first, -18).arg(rows.second);
    lines << QStringLiteral("  characters with Mandarin readings: %1").arg(report.MandarinChars)
          << QStringLiteral("  characters with Cantonese readings: %1").arg(report.CantoneseChars)
          << QStringLiteral("  simplified-only: %1, traditional-only: %2")
                 .arg(report.SimplifiedOnly).arg(report.TraditionalOnly)
          << QStringLiteral("  Mandarin-Cantonese links: %1 from evidence, %2 trivial, %3 none")
                 .arg(report.LinksFromEvidence).arg(report.LinksTrivial).arg(report.LinksNone)
          << QStringLiteral("Rejected:");
    // Classes with a count of 0 are printed too, just without examples.
    for (const TRejectClass& reject : report.Rejects) {
        QString line = QStringLiteral("  %1: %2").arg(reject.Name).arg(reject.Count);
        if (!reject.Examples.isEmpty())
            line += QStringLiteral(" (e.g. %1)").arg(reject.Examples.join(QStringLiteral("; ")));
        lines << line;
    }
    for (const QString& error : report.Errors)
        lines << QStringLiteral("Error: %1").arg(error);
    return lines.join(u'\n') + u'\n';
}
