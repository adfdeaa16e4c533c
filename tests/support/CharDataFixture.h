#pragma once
// Character data files for tests, made by the data builder (bw-chardata's
// library) from a few authored lines of each source, so no test needs the
// real data or committed binaries.
//
// The sample sources under tests/data/chardata/ hold about thirty
// characters, shaped and named like the real sources
// (tools/chardata/CharDataSources.md says what each table takes from them). What they give:
//   中  zhōng, zhòng; Cantonese jung1 (linked to zhōng), jung3
//   地  de first in simplified text, dì first in traditional text
//   行  xíng, háng, héng; Cantonese haang4, hang4 (linked to xíng),
//       hong4 (linked to háng)
//   后  hòu with traditional forms 後 then 后; 後 is traditional-only
//   干  gàn -> 幹; gān -> 乾 then 干; 乾 reads qián, gān; 幹 is
//       traditional-only
//   们  simplified-only, men and mén -> 們 (traditional-only, mun4)
//   儿  ér -> 兒; 兒 also reads ní (paired with 儿), Cantonese yi4, ngai4
//   银  simplified-only -> 銀; 纟 simplified-only -> 糹
//   hòu has 后 厚 候 逅 堠 垕 郈 in picker order
// and one example of each input the builder rejects (㐀 outside the
// range, 欸's ê, 估's gwu2, 王's negative residual, 鲃 without a
// traditional form in the range).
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
