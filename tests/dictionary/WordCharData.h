#pragma once
// Character data for the tests of words built from characters: the tables
// the data builder makes from the sample sources (tests/support/
// CharDataFixture.h lists what they give), with a few characters more:
//   女  nǚ (a stored reading with v), Cantonese neoi5
//   什  shén; 麼 me (traditional-only) with its simplified form 么
//   爲  wèi, a variant form that the dictionary files under 為
//   好  has no row at all
// The files are written into a fresh shared data folder for each test and
// the character data is freed before and after, so GetCharData loads them.
#include <QString>
#include <gtest/gtest.h>

#include "dictionary/chardata/CharDataModule.h"
#include "tests/dictionary/ScopedDataFolders.h"
#include "tests/support/CharDataFixture.h"

inline TCharDataSourceTexts WordCharDataSources()
{
    TCharDataSourceTexts sources = SampleCharDataSources();
    sources.UnihanReadings += QStringLiteral(
        "U+5973\tkMandarin\tnǚ\nU+5973\tkCantonese\tneoi5\n"
        "U+4EC0\tkMandarin\tshén\nU+4EC0\tkCantonese\tsam6\n"
        "U+9EBC\tkMandarin\tme\nU+9EBC\tkCantonese\tmo1\n"
        "U+4E48\tkMandarin\tme\n"
        "U+7232\tkMandarin\twèi\nU+7232\tkCantonese\twai6\n");
    sources.UnihanVariants += QStringLiteral("U+4E48\tkTraditionalVariant\tU+9EBC\n"
                                             "U+9EBC\tkSimplifiedVariant\tU+4E48\n");
    sources.UnihanIRGSources += QStringLiteral(
        "U+5973\tkRSUnicode\t38.0\nU+5973\tkTotalStrokes\t3\n"
        "U+4EC0\tkRSUnicode\t9.2\nU+4EC0\tkTotalStrokes\t4\n"
        "U+9EBC\tkRSUnicode\t200.3\nU+9EBC\tkTotalStrokes\t14\n"
        "U+4E48\tkRSUnicode\t4.2\nU+4E48\tkTotalStrokes\t3\n"
        "U+7232\tkRSUnicode\t87.8\nU+7232\tkTotalStrokes\t12\n");
    return sources;
}

class TWordCharDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreeCharData();
        QString error;
        ASSERT_TRUE(WriteCharDataFixture(SharedFolder, WordCharDataSources(), error)) << error.toStdString();
        ASSERT_TRUE(GetCharData()->MissingFiles().isEmpty());
    }
    void TearDown() override { FreeCharData(); }

private:
    TScopedDataFolders m_folders;
};
