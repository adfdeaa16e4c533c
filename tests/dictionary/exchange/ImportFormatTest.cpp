// Recognising the format of an import file and reading the own format's
// header row.
#include <gtest/gtest.h>

#include "dictionary/exchange/ImportFormat.h"
#include "tests/support/QtPrinters.h"

using namespace Qt::StringLiterals;

// Tests the two decisions taken before a row is parsed: whether the file is CEDICT or the own
// tabbed format, and what each column of a tabbed header means. A single line is judged by its
// shape, and the file by counting lines of either shape. The header parser turns names into column
// codes, romanization schemes and plus marks, and accepts a header only with a Chinese column and
// a reading column.
TEST(ImportFormat, CedictLineShape)
{
    const struct {
        QString Line;
        bool Cedict;
    } cases[] = {
        {u"中國 中国 [Zhong1 guo2] /China/"_s, true},
        {u"A A [a1] /x/"_s, true},                         // " [" at position 4: the shortest headwords
        {u"A [a1] /x/"_s, false},                          // " [" before position 4
        {u"中國 中国 [Zhong1 guo2]/China/"_s, false},      // no "] "
        {u"中國 中国 [Zhong1 guo2] China"_s, false},       // no '/' after the reading
        {u"中國\t中国 [Zhong1 guo2] /China/"_s, false},    // a tab: the own format
        {u"中國 中国 [x] /"_s, true},
        {u"中國 中国 [x]"_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsCedictLine(c.Line), c.Cedict) << c.Line.toStdString();
}

TEST(ImportFormat, DetectionDecidesOnTheFirstElevenOfEither)
{
    const QString cedict = u"中國 中国 [Zhong1 guo2] /China/"_s;
    const QString tabbed = u"中國\t中国\tzhong1 guo2"_s;
    // Builds a list with all rows of one kind before the other, because the order matters when
    // counting stops early.
    const auto rows = [](const QString& first, int firstCount, const QString& second, int secondCount) {
        TStringList list;
        for (int i = 0; i < firstCount; ++i)
            list.Add(first);
        for (int i = 0; i < secondCount; ++i)
            list.Add(second);
        return list;
    };
    // Eleven CEDICT rows decide before the tabbed ones are looked at.
    EXPECT_TRUE(DetectImportFormat(rows(cedict, 11, tabbed, 50)));
    // Ten CEDICT rows are one short of deciding, so counting goes on and the tabbed rows reach
    // eleven first.
    EXPECT_FALSE(DetectImportFormat(rows(cedict, 10, tabbed, 50)));
    EXPECT_FALSE(DetectImportFormat(rows(cedict, 3, tabbed, 3)));   // a tie is the own format
    // Comments count for neither side, so the single CEDICT row wins by 1 to 0.
    EXPECT_TRUE(DetectImportFormat(rows(u"# comment"_s, 30, cedict, 1)));
    // An empty list is a tie of 0 to 0 and falls to the own format like the 3 to 3 case.
    EXPECT_FALSE(DetectImportFormat(TStringList()));
}

TEST(ImportFormat, HeaderColumns)
{
    TDictTextColumns columns;
    ASSERT_TRUE(ParseImportHeader(
        u"Traditional\tsimplified\tMandarin_2\t+Cantonese_4\tLevel\tRank\tFrequency\tSeg_Frequency\tSeg_Suffix\t"
        "Definitions (English)\tNotes"_s,
        columns));
    // Each code stands at its column's position. The unrecognised "Notes" still takes a place, as
    // dtfNone, so that the codes stay in step with the fields of a row.
    const decltype(columns.Codes) expected = {
        dtfTraditional, dtfSimplified, dtfMandarin,     dtfCantonese,  dtfLevel, dtfRank, dtfFrequency,
        dtfSegFrequency, dtfSegSuffix, dtfDefinitions, dtfNone};
    EXPECT_EQ(columns.Codes, expected);
    // The digit after the underscore picks the scheme for its own language: Mandarin_2 is Pinyin
    // with digits, Cantonese_4 is Jyutping.
    EXPECT_EQ(columns.MandarinScheme, rsPinyinDigits);
    EXPECT_EQ(columns.CantoneseScheme, rsJyutping);
    // The '+' marks the Cantonese values, not the Mandarin ones.
    EXPECT_EQ(columns.PlusCantonese, 1);
    EXPECT_EQ(columns.PlusMandarin, 0);
    EXPECT_EQ(columns.PlusTraditional + columns.PlusSimplified, 0);
}

TEST(ImportFormat, HeaderSchemesAndRejections)
{
    const struct {
        QString Header;
        bool Accepted;
        TRomanizationScheme Mandarin, Cantonese;
    } cases[] = {
        {u"Simplified\tMandarin_0"_s, true, rsNone, rsNone},
        {u"Simplified\tMandarin_1"_s, true, rsPinyinMarks, rsNone},
        {u"Traditional\tCantonese_1"_s, true, rsNone, rsYaleMarks},
        {u"Traditional\tCantonese_2"_s, true, rsNone, rsYaleDigits},
        {u"Traditional\tCantonese_3"_s, true, rsNone, rsSidneyLau},
        {u"Traditional\tMandarin"_s, false, rsNone, rsNone},     // no digit: an ignored column
        {u"Traditional\tMandarin_3"_s, false, rsNone, rsNone},
        {u"Mandarin_0\tCantonese_0"_s, false, rsNone, rsNone},   // no Chinese column
        {u"Traditional\tRank"_s, false, rsNone, rsNone},          // no reading column
        {u""_s, false, rsNone, rsNone},
    };
    for (const auto& c : cases) {
        // A new object for each header, so that a scheme set by one case cannot be taken for the
        // result of the next.
        TDictTextColumns columns;
        EXPECT_EQ(ParseImportHeader(c.Header, columns), c.Accepted) << c.Header.toStdString();
        // Checked for rejected headers too. Mandarin_0 and Mandarin_3 both leave rsNone, so the
        // scheme alone does not tell a usable reading column from an ignored one; the return value
        // does.
        EXPECT_EQ(columns.MandarinScheme, c.Mandarin) << c.Header.toStdString();
        EXPECT_EQ(columns.CantoneseScheme, c.Cantonese) << c.Header.toStdString();
    }
}

TEST(ImportFormat, ColumnsAfterTheFifteenthAreIgnored)
{
    QStringList names;
    // The fifteen Level columns take positions 0 to 14, which puts Traditional at 15 and
    // Mandarin_0 at 16, just past the limit.
    for (int i = 0; i < 15; ++i)
        names.append(u"Level"_s);
    names += {u"Traditional"_s, u"Mandarin_0"_s, u"x"_s, u"y"_s, u"z"_s};
    TDictTextColumns columns;
    EXPECT_FALSE(ParseImportHeader(names.join(u'\t'), columns));
    EXPECT_FALSE(columns.Has(dtfTraditional));
    // Swapping both needed columns into positions 0 and 1 makes the same twenty names acceptable,
    // so neither the repeated Level nor the surplus columns cause the rejection above.
    names.swapItemsAt(0, 15);
    names.swapItemsAt(1, 16);
    EXPECT_TRUE(ParseImportHeader(names.join(u'\t'), columns));
}
