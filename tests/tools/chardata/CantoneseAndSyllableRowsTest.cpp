// tblCantChars, tblMandSyllables and tblCantSyllables from the sample sources.
#include <gtest/gtest.h>

#include "foundation/romanization/CantoneseRendering.h"
#include "foundation/romanization/MandarinRendering.h"
#include "tests/support/QtPrinters.h"
#include "tests/tools/chardata/SampleTables.h"

namespace {

// Collects one character's rows in the order of its readings. CharSort gives that order, so the
// rows are sorted by it rather than taken as the table lists them. A character without Cantonese
// rows gives an empty list.
QList<TCantCharRow> CantRowsOf(const char* ch)
{
    QList<TCantCharRow> rows;
    for (const TCantCharRow& row : SampleTables().CantChars)
        if (row.CharCode == Ch(ch))
            rows.append(row);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.CharSort < b.CharSort; });
    return rows;
}

// Writes rows as text that a test can compare at once, for instance "haang4 hang4=xing2". A
// MandRomID of 0 means no Mandarin link, so nothing follows the reading; no rows give an empty
// string, as expected for 们.
QString Readings(const QList<TCantCharRow>& rows)
{
    QStringList texts;
    for (const TCantCharRow& row : rows)
        texts.append(CantoneseNumberedText(row.csID) + (row.MandRomID ? "=" + MandarinNumberedText(row.MandRomID) : ""));
    return texts.join(' ');
}

} // namespace

TEST(CantoneseCharRows, SourceOrderThenKCantoneseWithTheStrongestMandarinLink)
{
    struct Case { const char* Char; const char* Readings; };
    const Case cases[] = {
        {"行", "haang4 hang4=xing2 hong4=hang2"},   // candidates' order; links from headwords
        {"兒", "yi4=er2 ngai4"},                    // kCantonese adds ngai4 after the candidate
        {"中", "jung1=zhong1 jung3"},               // both zhōng and zhòng met jung1; the first reading wins
        {"估", "gu2=gu1"},                          // gwu2 has no Yale syllable; one reading links trivially
        {"們", "mun4=men5"},
        {"们", ""},                                 // simplified-only: no Cantonese rows
    };
    for (const Case& c : cases)
        EXPECT_EQ(Readings(CantRowsOf(c.Char)), QString::fromUtf8(c.Readings)) << c.Char;
}

TEST(CantoneseCharRows, IdsOrderTheCharactersOfASyllableForThePicker)
{
    QList<TCantCharRow> rows;
    // Here the rows of one syllable are gathered across characters, the other way round from
    // CantRowsOf, and it is the ID that has to put them in picker order.
    for (const TCantCharRow& row : SampleTables().CantChars)
        if (row.csID == Cant("hau6"))
            rows.append(row);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.ID < b.ID; });
    QString order;
    // CharCode holds a whole code point, so it is converted as UCS-4 with a length of one.
    for (const TCantCharRow& row : rows)
        order += QString::fromUcs4(&row.CharCode, 1);
    EXPECT_EQ(order, QString::fromUtf8("后後候逅堠郈"));
}

TEST(SyllableRows, EverySyllableWithTheProgramsOwnSpellings)
{
    const TCharDataTables& t = SampleTables();
    // The sizes are asserted because the lookups further down index these lists by syllable ID.
    ASSERT_EQ(t.MandSyllables.size(), 2120);
    ASSERT_EQ(t.CantSyllables.size(), 4170);
    for (const TMandSyllableRow& row : t.MandSyllables) {
        QString marks;
        // The stored spellings must equal what the program's own renderer makes of the numbered
        // form; otherwise the table and the rendered text would disagree on screen.
        RenderMandarinRomanization(row.PinNum, rsPinyinMarks, false, marks);
        EXPECT_EQ(row.PinAcc, marks) << row.ID;
        // The numbered text must also lead back to the same ID.
        EXPECT_EQ(MandarinIdFromNumbered(row.PinNum), row.ID);
        // The longest forms just fit: "zhuang1" has 7 characters and "zhuāng" 6.
        EXPECT_LE(row.PinNum.size(), 7);
        EXPECT_LE(row.PinAcc.size(), 6);
    }
    for (const TCantSyllableRow& row : t.CantSyllables) {
        // Naming std::pair in the first entry lets the compiler deduce the type of the list; the
        // other two braces convert to it.
        for (auto [scheme, text] : {std::pair{rsYaleMarks, row.YaleAcc}, {rsSidneyLau, row.Lau}, {rsJyutping, row.Jyut}}) {
            QString rendered;
            RenderCantoneseRomanization(row.YaleNum, scheme, rendered);
            EXPECT_EQ(text, rendered) << row.ID;
            EXPECT_LE(text.size(), 7);
        }
    }
    // IDs start at 1 and follow the list order, so a row stands at its ID minus 1. The syllable is
    // looked up as "lv" but stored with ü.
    const TMandSyllableRow& lv = t.MandSyllables[MandarinSyllableId("lv", 4) - 1];
    EXPECT_EQ(lv.PinNum, QString::fromUtf8("lü4"));
    EXPECT_EQ(lv.PinAcc, QString::fromUtf8("lǜ"));
    const TCantSyllableRow& jung = t.CantSyllables[Cant("jung1") - 1];
    EXPECT_EQ(jung.YaleNum, "jung1");
    EXPECT_EQ(jung.Jyut, "zung1");
}

TEST(SyllableRows, HasCharsMarksSyllablesWithCharacterRows)
{
    const TCharDataTables& t = SampleTables();
    EXPECT_TRUE(t.MandSyllables[Mand("zhong1") - 1].HasChars);
    // A syllable that no sample character uses keeps its row and only has the flag cleared.
    EXPECT_FALSE(t.MandSyllables[Mand("zhong3") - 1].HasChars);
    EXPECT_TRUE(t.CantSyllables[Cant("hau6") - 1].HasChars);
    EXPECT_FALSE(t.CantSyllables[Cant("hau1") - 1].HasChars);
}
