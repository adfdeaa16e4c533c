#pragma once
// Builds the seven character tables from the parsed sources and writes
// them as the four data files the program loads from its shared data
// folder (dictionary/chardata/CharDataFiles.md; where each table comes
// from: tools/chardata/CharDataSources.md).
#include <QList>
#include <QString>

#include "foundation/datafiles/TableWriter.h"
#include "tools/chardata/BuildReport.h"
#include "tools/chardata/CharDataInputs.h"
#include "tools/chardata/CharDataTables.h"

inline const QString MandCharFileName = QStringLiteral("MandChar.bw2");
inline const QString CantCharFileName = QStringLiteral("CantChar.bw2");
inline const QString RadicalsFileName = QStringLiteral("Radicals.bw1");
inline const QString CharInfoFileName = QStringLiteral("CharInfo.bw1");

// The tables, with the report's counts, rejects and rows per table; an
// empty table is also named in the report's errors.
TCharDataTables BuildCharDataTables(const TCharDataInputs& inputs, TBuildReport& report);

// The text blocks of one file, in the order the file holds them.
QList<TTableRows> MandCharBlocks(const TCharDataTables& tables);
QList<TTableRows> CantCharBlocks(const TCharDataTables& tables);
QList<TTableRows> RadicalsBlocks(const TCharDataTables& tables);
QList<TTableRows> CharInfoBlocks(const TCharDataTables& tables);

// Writes the four files into folder (created when missing). False, with
// error set, when one cannot be written.
bool WriteCharDataFiles(const QString& folder, const TCharDataTables& tables, QString& error);

// Parse, build and write in one step, for the command and for test
// fixtures.
bool BuildCharDataFiles(const QString& folder, const TCharDataSourceTexts& texts, TBuildReport& report,
                        QString& error);
