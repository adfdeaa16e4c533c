// What the builder reports: the counts, each reject class with its
// examples, and the errors that make the command fail.
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"
#include "tests/tools/chardata/SampleTables.h"

// Checks the account a table build gives of itself: rejected source entries by class, row and
// script counts, and errors for tables without rows. The first two tests read the report of the
// sample build, so a change to the sample sources can move their expected values. The later ones
// fill a TRejectClass by hand, build from empty or extended texts, or read files of which two
// cannot be found.
TEST(BuildReport, EachRejectClassWithItsExamples)
{
    const TBuildReport& report = SampleBuild().Report;
    struct Case { TRejectKind Kind; QStringList Examples; };
    const Case cases[] = {
        {rjUnknownMandarinSyllable, {QString::fromUtf8("U+513F 儿 r"), QString::fromUtf8("U+6B38 欸 ê̄")}},
        {rjUnknownJyutping, {QString::fromUtf8("U+4F30 估 gwu2")}},
        {rjOutsideRange, {QString::fromUtf8("U+3400 㐀")}},
        {rjNegativeResidual, {QString::fromUtf8("U+738B 王 96.-1")}},
        {rjUnlinkedCedictLine, {QString::fromUtf8("丌 丌 qi2"), "A A A"}},
        {rjNoTraditionalForm, {QString::fromUtf8("U+9C83 鲃 ba1")}},
    };
    for (const Case& c : cases) {
        // Whole lists are compared, so the order of the examples matters too.
        EXPECT_EQ(report.Rejects[c.Kind].Examples, c.Examples) << report.Rejects[c.Kind].Name.toStdString();
        // This holds only while no class in the sample has more than five rejects, because a sixth
        // would be counted but not kept as an example.
        EXPECT_EQ(report.Rejects[c.Kind].Count, c.Examples.size());
    }
    EXPECT_TRUE(report.Errors.isEmpty());
}

TEST(BuildReport, CountsAndText)
{
    const TBuildReport& report = SampleBuild().Report;
    const TCharDataTables& t = SampleTables();
    EXPECT_EQ(report.RowsOf("tblMandChars"), t.MandChars.size());
    EXPECT_EQ(report.RowsOf("tblRadChars"), t.RadChars.size());
    EXPECT_EQ(report.SimplifiedOnly, 3);    // 们 银 纟
    EXPECT_EQ(report.TraditionalOnly, 6);   // 們 後 幹 兒 銀 糹
    const QString text = FormatBuildReport(report);
    EXPECT_TRUE(text.contains(QStringLiteral("tblCharInfo")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("(e.g. U+4F30 估 gwu2)")));
    // The counterpart is EmptyTablesAreErrors, where a failed table does put an "Error:" line in
    // the text.
    EXPECT_FALSE(text.contains(QStringLiteral("Error")));
}

TEST(BuildReport, ExamplesStopAtFiveButCountsGoOn)
{
    TRejectClass reject;
    // Of the entries 0 to 7 the first five are kept and the last three only raise the count.
    for (int i = 0; i < 8; ++i)
        reject.Add(QString::number(i));
    EXPECT_EQ(reject.Count, 8);
    EXPECT_EQ(reject.Examples, QStringList({"0", "1", "2", "3", "4"}));
}

TEST(BuildReport, EmptyTablesAreErrors)
{
    // Without character sources every character table comes out empty;
    // the syllable tables never do.
    TBuildReport report;
    BuildCharDataTables(ParseSourceTexts(TCharDataSourceTexts()), report);
    // Seven tables are built; the two syllable tables are filled without any source, which leaves
    // five.
    EXPECT_EQ(report.Errors.size(), 5);
    EXPECT_TRUE(report.Errors.contains("tblMandChars came out empty"));
    EXPECT_FALSE(report.Errors.contains("tblMandSyllables came out empty"));
    EXPECT_TRUE(FormatBuildReport(report).contains("Error: tblCharInfo came out empty"));
}

TEST(BuildReport, MissingSourcesAreNamed)
{
    const QString folder = SampleCharDataFolder();
    // Two of the six entries cannot be read, and they must be reported in the order in which they
    // stand here.
    const TCharDataSourceFiles files{folder, folder + "CJKRadicals.txt", folder + "no-such-cedict.u8",
                                     folder + "cantonese-words.txt", "", folder + "dict.txt"};
    TCharDataSourceTexts texts;
    QStringList missing;
    EXPECT_FALSE(ReadSourceFiles(files, texts, missing));
    ASSERT_EQ(missing.size(), 2);
    // The reported path starts with the sample folder, so only its end is compared.
    EXPECT_TRUE(missing[0].endsWith("no-such-cedict.u8"));
    EXPECT_EQ(missing[1], "");
}

TEST(BuildReport, SimplifiedFormOutsideTheTablesLeavesACharacterOfBothScripts)
{
    // 瑙's only simplified form is U+3087B: simplified text (多瑙河)
    // writes 瑙 itself. 鯰 has one inside the tables (鲶).
    TCharDataSourceTexts sources = SampleCharDataSources();
    // Records are appended as source lines, with tabs between the fields and a line break after
    // each, so they parse like the rest of the sample.
    sources.UnihanReadings += QString::fromUtf8("U+7459\tkMandarin\tnǎo\nU+9BF0\tkMandarin\tnián\n"
                                                "U+9CB6\tkMandarin\tnián\n");
    sources.UnihanVariants += QString::fromUtf8("U+7459\tkSimplifiedVariant\tU+3087B\n"
                                                "U+9BF0\tkSimplifiedVariant\tU+9CB6\n"
                                                "U+9CB6\tkTraditionalVariant\tU+9BF0\n");
    TBuildReport report;
    BuildCharDataTables(ParseSourceTexts(sources), report);
    // The count is taken relative to the plain sample; if 瑙 were also held to be traditional-only,
    // it would rise by 2.
    EXPECT_EQ(report.TraditionalOnly, SampleBuild().Report.TraditionalOnly + 1);   // 鯰, not 瑙
}
