/*
 * Runs the whole build: character facts and dictionary evidence come first, the Mandarin and
 * Cantonese character rows are made from them and linked, and the remaining tables follow. The
 * finished tables are then flattened into text blocks, grouped by output file and written
 * encrypted. One report is passed through the build, so rejects, link counts and totals gather in
 * the same place.
 */
#include "tools/chardata/CharDataBuilder.h"

#include <QDir>
#include <QSet>

#include "tools/chardata/CantoneseCharRows.h"
#include "tools/chardata/CedictEvidence.h"
#include "tools/chardata/CharFacts.h"
#include "tools/chardata/CharInfoRows.h"
#include "tools/chardata/RadicalRows.h"
#include "tools/chardata/MandarinCharRows.h"
#include "tools/chardata/SyllableRows.h"

namespace {

// Taking qint64 lets int fields and char32_t codes share one function; a code is written in
// decimal, so 0x4E2D becomes "20013".
QString Number(qint64 value)
{
    return QString::number(value);
}

QString Boolean(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// The caller's fields function decides which columns a row has and in what order; the rows keep
// the order of the list.
template <typename Row, typename Fields>
TTableRows Block(const QList<Row>& rows, Fields fields)
{
    TTableRows block;
    block.reserve(rows.size());
    for (const Row& row : rows)
        block.append(TableRow(fields(row)));
    return block;
}

// An empty table only adds an error to the report and the build carries on, so a caller has to
// look at report.Errors as well as at the return value of BuildCharDataFiles.
void CountTableRows(const TCharDataTables& t, TBuildReport& report)
{
    report.TableRows = {
        {"tblMandSyllables", int(t.MandSyllables.size())}, {"tblMandChars", int(t.MandChars.size())},
        {"tblCantSyllables", int(t.CantSyllables.size())}, {"tblCantChars", int(t.CantChars.size())},
        {"tblRadicals", int(t.Radicals.size())},           {"tblRadChars", int(t.RadChars.size())},
        {"tblCharInfo", int(t.CharInfo.size())},
    };
    for (const auto& rows : report.TableRows)
        if (rows.second == 0)
            report.Errors.append(QStringLiteral("%1 came out empty").arg(rows.first));
}

void CountCharacters(const TCharDataTables& t, TBuildReport& report)
{
    // Sets are needed because a character has one row per reading, and a Mandarin row may name the
    // same character as both its simplified and its traditional form.
    QSet<char32_t> mandarin;
    for (const TMandCharRow& row : t.MandChars)
        for (char32_t code : {row.SimpCode, row.TradCode})
            if (code != 0)
                mandarin.insert(code);
    QSet<char32_t> cantonese;
    for (const TCantCharRow& row : t.CantChars)
        cantonese.insert(row.CharCode);
    report.MandarinChars = int(mandarin.size());
    report.CantoneseChars = int(cantonese.size());
    for (const TCharInfoRow& row : t.CharInfo) {
        // The mask drops other CharType bits. A character with both script bits set equals neither
        // constant below and so counts for neither total.
        const int scripts = row.CharType & (TypeSimplified | TypeTraditional);
        report.SimplifiedOnly += scripts == TypeSimplified;
        report.TraditionalOnly += scripts == TypeTraditional;
    }
}

} // namespace

TCharDataTables BuildCharDataTables(const TCharDataInputs& inputs, TBuildReport& report)
{
    // Built before the evidence and the rows; its constructor already reports rejected readings
    // and characters outside the table range.
    const TCharFactsTable facts(inputs, report);
    const TCedictEvidence cedict(inputs);
    TCharDataTables t;
    t.MandChars = BuildMandarinCharRows(facts, cedict, report);
    t.CantChars = BuildCantoneseCharRows(facts);
    // Fills CantRomID and MandRomID in place, so both character tables must exist by now.
    LinkCantoneseReadings(t.MandChars, t.CantChars, facts, cedict, report);
    t.MandSyllables = BuildMandarinSyllableRows(t.MandChars);
    t.CantSyllables = BuildCantoneseSyllableRows(t.CantChars);
    t.CharInfo = BuildCharInfoRows(t.MandChars, t.CantChars, facts);
    t.Radicals = BuildRadicalRows(inputs.Radicals, facts);
    // Takes the CharInfo rows as input, so it has to come after BuildCharInfoRows.
    t.RadChars = BuildRadCharRows(t.CharInfo, facts, report);
    // The two counts read the finished tables and must stay last.
    CountTableRows(t, report);
    CountCharacters(t, report);
    return t;
}

// Columns carry no names, only positions, so reordering the fields or the blocks changes the file
// format.
QList<TTableRows> MandCharBlocks(const TCharDataTables& t)
{
    return {
        Block(t.MandSyllables, [](const TMandSyllableRow& r) {
            return QStringList{Number(r.ID), r.PinNum, r.PinAcc, Boolean(r.HasChars)};
        }),
        Block(t.MandChars, [](const TMandCharRow& r) {
            return QStringList{Number(r.ID), Number(r.msID), Number(r.SimpCode), Number(r.TradCode),
                               Number(r.SimpTradSort), Number(r.TradSimpSort), Number(r.CantRomID),
                               Number(r.SimpRomTradSort)};
        }),
    };
}

QList<TTableRows> CantCharBlocks(const TCharDataTables& t)
{
    return {
        Block(t.CantSyllables, [](const TCantSyllableRow& r) {
            return QStringList{Number(r.ID), r.YaleNum, r.YaleAcc, r.Lau, r.Jyut, Boolean(r.HasChars)};
        }),
        Block(t.CantChars, [](const TCantCharRow& r) {
            return QStringList{Number(r.ID), Number(r.csID), Number(r.CharCode), Number(r.CharSort),
                               Number(r.MandRomID)};
        }),
    };
}

QList<TTableRows> RadicalsBlocks(const TCharDataTables& t)
{
    return {
        Block(t.Radicals, [](const TRadicalRow& r) {
            return QStringList{Number(r.ID), Number(r.Strokes), Number(r.CharType), Number(r.CharCode),
                               Number(r.RadCode)};
        }),
        Block(t.RadChars, [](const TRadCharRow& r) {
            return QStringList{Number(r.ID), Number(r.RadicalCode), Number(r.FurtherStrokes),
                               Number(r.CharType), Number(r.CharCode)};
        }),
    };
}

QList<TTableRows> CharInfoBlocks(const TCharDataTables& t)
{
    return {
        Block(t.CharInfo, [](const TCharInfoRow& r) {
            return QStringList{Number(r.ID), Number(r.CharCode), Number(r.TotalStrokes), Number(r.CharType)};
        }),
    };
}

bool WriteCharDataFiles(const QString& folder, const TCharDataTables& tables, QString& error)
{
    const QDir dir(folder);
    // Creates missing parent folders too, and succeeds when the folder already exists.
    if (!dir.mkpath(QStringLiteral("."))) {
        error = QStringLiteral("Cannot create %1").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // The chain stops at the first failure: files written before it stay in the folder, later ones
    // are not attempted, and error describes the one that failed.
    return WriteEncryptedTables(dir.filePath(MandCharFileName), MandCharBlocks(tables), error)
           && WriteEncryptedTables(dir.filePath(CantCharFileName), CantCharBlocks(tables), error)
           && WriteEncryptedTables(dir.filePath(RadicalsFileName), RadicalsBlocks(tables), error)
           && WriteEncryptedTables(dir.filePath(CharInfoFileName), CharInfoBlocks(tables), error);
}

bool BuildCharDataFiles(const QString& folder, const TCharDataSourceTexts& texts, TBuildReport& report,
                        QString& error)
{
    // The parsed inputs are a temporary that is gone after this statement; the tables hold their
    // own values and don't refer back to it.
    const TCharDataTables tables = BuildCharDataTables(ParseSourceTexts(texts), report);
    return WriteCharDataFiles(folder, tables, error);
}
