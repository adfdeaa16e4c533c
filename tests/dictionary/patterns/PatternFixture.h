#pragma once
// Pattern tables for a test: writes CustSgmt.bw2 and RomPatts.bw2 from
// rows given in the test into fresh data folders, so that GetChinesePatterns
// (or a TdmChinesePatterns made by the test) loads them; the process-wide
// pattern module is freed on both ends so no test sees another's rows.
//
//   TScopedPatterns patterns({{"南京市长江", "南京市長江", "32"}},
//                            {{"^们", "^們", "", "", "*", "*", "11"}});
#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

#include "dictionary/patterns/ChinesePatterns.h"
#include "foundation/datafiles/TableWriter.h"
#include "tests/dictionary/ScopedDataFolders.h"

using TPatternRows = QList<QStringList>;

class TScopedPatterns {
public:
    // Custom segment rows: simplified, traditional, cut. Romanization rows:
    // simplified, traditional, Mandarin, Cantonese, before, after, cut.
    // A table without rows gets no file at all.
    TScopedPatterns(const TPatternRows& customSegments, const TPatternRows& romPatterns)
    {
        FreeChinesePatterns();
        Write(QStringLiteral("CustSgmt.bw2"), customSegments);
        Write(QStringLiteral("RomPatts.bw2"), romPatterns);
    }
    ~TScopedPatterns() { FreeChinesePatterns(); }

    const TScopedDataFolders& Folders() const { return m_folders; }

private:
    void Write(const QString& name, const TPatternRows& rows)
    {
        if (rows.isEmpty())
            return;
        TTableRows lines;
        for (const QStringList& row : rows)
            lines.append(TableRow(row));
        QString error;
        ASSERT_TRUE(WriteEncryptedTables(SharedFolder + name, {lines}, error)) << error.toStdString();
    }

    TScopedDataFolders m_folders;
};
