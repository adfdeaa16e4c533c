// tblCharInfo, tblRadicals and tblRadChars from the sample sources.
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"
#include "tests/tools/chardata/SampleTables.h"
#include "tools/chardata/CharInfoRows.h"
#include "tools/chardata/RadicalRows.h"

// Checks the rows that describe each character and the radicals it is filed under: script flags,
// stroke counts, the numbering of both tables, and the parsing of radical-stroke texts. All but
// the last test read the sample tables. CharInfo finds a row by character code and gives null when
// there is none. tblRadChars must hold the same characters as tblCharInfo with the same type, so a
// change to the flags affects both tables.
TEST(CharInfoRows, TypesFollowScriptsAndCantoneseRows)
{
    struct Case { const char* Char; int Type; int Strokes; };
    // The flags are compared for equality, so one too many fails just like one missing.
    const Case cases[] = {
        {"后", TypeSimplified | TypeTraditional | TypeCantonese | TypeChinese, 6},   // in both its own lists
        {"後", TypeTraditional | TypeCantonese | TypeChinese, 9},                    // traditional-only
        {"们", TypeSimplified | TypeChinese, 5},                                     // simplified-only
        {"丂", TypeSimplified | TypeTraditional | TypeChinese, 2},                   // no Cantonese reading
    };
    for (const Case& c : cases) {
        const TCharInfoRow* row = CharInfo(Ch(c.Char));
        // Stops the test before the row is dereferenced.
        ASSERT_NE(row, nullptr) << c.Char;
        EXPECT_EQ(row->CharType, c.Type) << c.Char;
        EXPECT_EQ(row->TotalStrokes, c.Strokes) << c.Char;
    }
    // Only characters with a reading row; nothing outside the range.
    EXPECT_EQ(CharInfo(Ch("王"))->CharType & TypeChinese, TypeChinese);
    // U+3400 is the character that the build report lists as outside the range.
    EXPECT_EQ(CharInfo(0x3400), nullptr);
    EXPECT_EQ(CharInfo(0x4C3E), nullptr);
}

TEST(CharInfoRows, IdsOrderByStrokesThenPickerOrder)
{
    // Works on a copy, so sorting leaves the sample tables as they are.
    QList<TCharInfoRow> rows = SampleTables().CharInfo;
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.ID < b.ID; });
    QString sixStrokes;
    for (int i = 0; i < rows.size(); ++i) {
        // The IDs must run from 1 without gaps, and in that order the stroke count may never fall.
        EXPECT_EQ(rows[i].ID, i + 1);
        if (i > 0)
            EXPECT_LE(rows[i - 1].TotalStrokes, rows[i].TotalStrokes);
        if (rows[i].TotalStrokes == 6)
            sixStrokes += QString::fromUcs4(&rows[i].CharCode, 1);
    }
    // Among characters with the same number of strokes the ID must follow the picker order.
    EXPECT_EQ(sixStrokes, QString::fromUtf8("后行地糸糹"));
}

TEST(RadicalRows, ListedFormsThenIdeographsWithoutResidualStrokes)
{
    // Each form is written as ID, character, radical number, strokes and type. Joining them all
    // into one string also catches an extra row or a changed order.
    QStringList forms;
    for (const TRadicalRow& row : SampleTables().Radicals)
        forms.append(QStringLiteral("%1:%2:%3:%4:%5")
                         .arg(row.ID)
                         .arg(QString::fromUcs4(&row.CharCode, 1))
                         .arg(row.RadCode)
                         .arg(row.Strokes)
                         .arg(row.CharType));
    // 亻, 干 and 糹 come from kRSUnicode; 王's residual is negative, not 0.
    EXPECT_EQ(forms.join(' '), QString::fromUtf8("1:一:1:1:15 2:人:9:2:15 3:亻:9:2:15 4:儿:10:2:15 5:干:51:3:15 "
                                                 "6:糸:120:6:15 7:糹:120:6:14 8:纟:120:3:9 9:行:144:6:15"));
}

TEST(RadicalRows, EveryCharacterUnderItsRadical)
{
    const TCharDataTables& t = SampleTables();
    // Each character is filed exactly once, so both tables have the same length.
    ASSERT_EQ(t.RadChars.size(), t.CharInfo.size());
    struct Case { const char* Char; int Radical; int Further; };
    // The source gives 王 as 96.-1, and the negative residual is stored as 0. 乾 is filed under
    // radical 5 although the sample has no form row for that radical.
    const Case cases[] = {{"們", 9, 8}, {"王", 96, 0}, {"乾", 5, 10}};
    for (const Case& c : cases) {
        const auto it = std::find_if(t.RadChars.begin(), t.RadChars.end(),
                                     [&](const TRadCharRow& r) { return r.CharCode == Ch(c.Char); });
        ASSERT_NE(it, t.RadChars.end()) << c.Char;
        EXPECT_EQ(it->RadicalCode, c.Radical) << c.Char;
        EXPECT_EQ(it->FurtherStrokes, c.Further) << c.Char;
        EXPECT_EQ(it->CharType, CharInfo(Ch(c.Char))->CharType) << c.Char;
    }
}

TEST(RadicalRows, RadicalStrokeTexts)
{
    // The text is a radical number, an optional apostrophe for the simplified form, a dot and the
    // residual strokes: "120'.3" is radical 120, simplified, with 3 more. A negative residual
    // still parses; judging it is left to the caller.
    struct Case { const char* Text; bool Ok; int Radical; bool Simplified; int Residual; };
    const Case cases[] = {{"9.0", true, 9, false, 0}, {"120'.3", true, 120, true, 3},
                          {"96.-1", true, 96, false, -1}, {"", false, 0, false, 0}, {"x.1", false, 0, false, 1}};
    for (const Case& c : cases) {
        int radical = 0, residual = 0;
        bool simplified = false;
        EXPECT_EQ(ParseRadicalStrokes(c.Text, radical, simplified, residual), c.Ok) << c.Text;
        // The outputs are compared only after a successful parse, so the values in the two failing
        // rows are not expectations.
        if (c.Ok) {
            EXPECT_EQ(radical, c.Radical);
            EXPECT_EQ(simplified, c.Simplified);
            EXPECT_EQ(residual, c.Residual);
        }
    }
}
