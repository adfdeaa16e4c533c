/*
 * Turns the sample sources into data files: the folder is located, its files are read into memory,
 * and the builder writes its tables from those texts. The texts pass through the caller, so a test
 * can alter them before the build.
 */
#include "tests/support/CharDataFixture.h"

#include <QDir>

#include "tools/chardata/CharDataBuilder.h"

#ifndef BW_TESTS_SOURCE_DIR
#define BW_TESTS_SOURCE_DIR ""
#endif

QString SampleCharDataFolder()
{
    // The tests' data folder as CTest names it, else as the build knew it.
    QString data = qEnvironmentVariable("BRUSHWELL_TEST_DATA");
    if (data.isEmpty())
        data = QStringLiteral(BW_TESTS_SOURCE_DIR "/data");
    return QDir(data).filePath(QStringLiteral("chardata")) + u'/';
}

TCharDataSourceTexts SampleCharDataSources()
{
    const QString folder = SampleCharDataFolder();
    const TCharDataSourceFiles files{folder, folder + "CJKRadicals.txt", folder + "cedict_ts.u8",
                                     folder + "cantonese-words.txt", folder + "cantonese-chars.txt",
                                     folder + "dict.txt"};
    TCharDataSourceTexts texts;
    QStringList missing;
    // A failed read also drops whatever texts were already filled, so callers never build from a
    // partial set.
    if (!ReadSourceFiles(files, texts, missing))
        return TCharDataSourceTexts();
    return texts;
}

bool WriteCharDataFixture(const QString& folder, const TCharDataSourceTexts& sources, QString& error)
{
    TBuildReport report;
    return BuildCharDataFiles(folder, sources, report, error);
}

TCharDataFolder::TCharDataFolder(const TCharDataSourceTexts& sources)
{
    // The returned bool can be ignored because a failed write leaves its message in m_error, which
    // IsValid() tests.
    if (!m_dir.isValid())
        m_error = QStringLiteral("Cannot create a temporary folder");
    else
        WriteCharDataFixture(Path(), sources, m_error);
}
