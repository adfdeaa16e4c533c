/*
 * Turns the authored tab-separated tables into the enciphered data files. One constant list says,
 * for each table, its source, its target and the limits of its columns, and BuildPatternFiles
 * walks that list. For each entry it has ReadPatternRows split and check the lines, then passes
 * the rows to the table writer. The first problem stops the whole build and travels back as false
 * with a text in error.
 */
#include "tools/patterns/PatternSources.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

TPatternField Text(const QString& name, int maxLength)
{
    return {name, maxLength, false, false};
}

TPatternField Reading(const QString& name)
{
    return {name, 80, false, true};
}

// The length 0 is never compared, because CheckValue handles integer fields first.
TPatternField Cut(const QString& name)
{
    return {name, 0, true, false};
}

bool IsAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.unicode() < 128; });
}

// Empty when the value keeps the field's limits, else what is wrong.
QString CheckValue(const TPatternField& field, const QString& value)
{
    // Integer fields are settled here, before the length and ASCII tests. "3" passes; "0", "-2",
    // "x" and an empty value are refused.
    if (field.Integer) {
        bool ok = false;
        const int cut = value.toInt(&ok);
        return ok && cut > 0 ? QString() : QStringLiteral("%1 is not a positive number").arg(field.Name);
    }
    // The size counts UTF-16 units, so a character outside the basic plane takes two: a limit of
    // 10 holds five of them. An empty text passes.
    if (field.MaxLength > 0 && value.size() > field.MaxLength)
        return QStringLiteral("%1 is longer than %2 characters").arg(field.Name).arg(field.MaxLength);
    if (field.Ascii && !IsAscii(value))
        return QStringLiteral("%1 holds a character that is not ASCII").arg(field.Name);
    return {};
}

} // namespace

const QList<TPatternTable>& PatternTables()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order of the fields is the order of the columns in the source file.
    static const QList<TPatternTable> tables = {
        {QStringLiteral("custom-segments.tsv"), QStringLiteral("CustSgmt.bw2"),
         {Text(QStringLiteral("segSimpChars"), 10), Text(QStringLiteral("segTradChars"), 10),
          Cut(QStringLiteral("segPattern"))}},
        {QStringLiteral("romanization-patterns.tsv"), QStringLiteral("RomPatts.bw2"),
         {Text(QStringLiteral("ropSimp"), 10), Text(QStringLiteral("ropTrad"), 10),
          Reading(QStringLiteral("ropMand")), Reading(QStringLiteral("ropCant")),
          Text(QStringLiteral("ropPunctBefore"), 5), Text(QStringLiteral("ropPunctAfter"), 5),
          Cut(QStringLiteral("ropSegPattern"))}},
    };
    return tables;
}

bool ReadPatternRows(const QString& fileName, const TPatternTable& table, TTableRows& rows, QString& error)
{
    // After a failure rows still holds the lines accepted before the bad one; use it only when the
    // result is true.
    rows.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: cannot be read").arg(QDir::toNativeSeparators(fileName));
        return false;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        // Splitting at the line feed leaves the carriage return of a CRLF file, which would
        // otherwise become part of the last field.
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Trimming serves only this test. The line itself keeps its outer spaces and tabs, since a
        // leading or trailing tab marks an empty field.
        if (line.trimmed().isEmpty() || line.startsWith(QStringLiteral("//")))
            continue;
        const QStringList values = line.split(u'\t');
        QString problem;
        // The count is checked first because the loop below uses one index for both lists; any
        // problem found keeps the loop from starting or going on.
        if (values.size() != table.Fields.size())
            problem = QStringLiteral("%1 fields instead of %2").arg(values.size()).arg(table.Fields.size());
        for (qsizetype f = 0; problem.isEmpty() && f < values.size(); ++f)
            problem = CheckValue(table.Fields[f], values[f]);
        if (!problem.isEmpty()) {
            // n counts from 0 and runs over comments and blank lines too, so n + 1 is the line
            // number an editor shows.
            error = QStringLiteral("%1, line %2: %3").arg(QDir::toNativeSeparators(fileName)).arg(n + 1).arg(problem);
            return false;
        }
        rows.append(TableRow(values));
    }
    return true;
}

bool BuildPatternFiles(const QString& sourceFolder, const QString& targetFolder, QString& error)
{
    if (!QDir().mkpath(targetFolder)) {
        error = QStringLiteral("%1: cannot be created").arg(QDir::toNativeSeparators(targetFolder));
        return false;
    }
    const QDir source(sourceFolder);
    const QDir target(targetFolder);
    for (const TPatternTable& table : PatternTables()) {
        TTableRows rows;
        // A target is written only after its whole source has passed. If the second table fails,
        // the first one's file has already been written.
        if (!ReadPatternRows(source.filePath(table.Source), table, rows, error)
            || !WriteEncryptedTables(target.filePath(table.Target), {rows}, error))
            return false;
    }
    return true;
}
