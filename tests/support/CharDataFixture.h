#pragma once
// Character data files for tests, made by the data builder (bw-chardata's
// library) from a few authored lines of each source, so no test needs the
// real data or committed binaries.
//
// The sample sources under tests/data/chardata/ hold about thirty
// characters: 中 一 人 亻 行 地, the pairs 后/後, 干/乾/幹, 们/們, 儿/兒,
// 银/銀, 纟/糹, the syllable hòu with seven characters in picker order, and
// one example of each input the builder rejects. Their files are named and
// shaped like the real sources (CharDataFiles.md beside the builder says
// what each table holds).
//
//   TScopedDataFolders folders;                 // tests/dictionary
//   QString error;
//   ASSERT_TRUE(WriteCharDataFixture(SharedFolder, SampleCharDataSources(), error)) << error.toStdString();
//
// To vary the data, change the texts first:
//
//   TCharDataSourceTexts sources = SampleCharDataSources();
//   sources.Cedict += "xxx xxx [...] /.../\n";
//
// or keep the files out of reach with TCharDataFolder, which makes them in
// a temporary folder of its own:
//
//   TCharDataFolder data;                       // the sample sources
//   ASSERT_TRUE(data.IsValid()) << data.Error().toStdString();
//   SharedFolder = data.Path();
#include <QString>
#include <QTemporaryDir>

#include "tools/chardata/CharDataInputs.h"

// The authored sample sources (tests/data/chardata/). Empty texts when the
// folder cannot be found.
TCharDataSourceTexts SampleCharDataSources();

// The folder of the sample sources, with a trailing '/'.
QString SampleCharDataFolder();

// Builds the tables from sources and writes MandChar.bw2, CantChar.bw2,
// Radicals.bw1 and CharInfo.bw1 into folder, even when some table comes
// out empty (tests of missing data need that). False, with error set, only
// when a file cannot be written.
bool WriteCharDataFixture(const QString& folder, const TCharDataSourceTexts& sources, QString& error);

// A temporary folder holding the four files, removed with the object.
class TCharDataFolder {
public:
    explicit TCharDataFolder(const TCharDataSourceTexts& sources = SampleCharDataSources());

    bool IsValid() const { return m_error.isEmpty(); }
    const QString& Error() const { return m_error; }
    // The folder, with a trailing '/' (the form SharedFolder takes).
    QString Path() const { return m_dir.path() + u'/'; }

private:
    QTemporaryDir m_dir;
    QString m_error;
};
