// The picker's list fillers on a small fixture, through a recording grid.
#include <gtest/gtest.h>

#include "dictionary/chardata/CharDataModule.h"
#include "dictionary/chardata/PickerLists.h"
#include "dictionary/chardata/SyllableTexts.h"
#include "tests/dictionary/chardata/PickerDataRows.h"
#include "tests/dictionary/chardata/RecordingGrid.h"
#include "tests/support/QtPrinters.h"

namespace {

// Google Test makes a new fixture object for each test, so the files are written again and no test
// sees data loaded by another.
class PickerLists : public TPickerDataTest {};

// Cells left to right, '|' between columns, one string per row.
QStringList Cells(std::initializer_list<const char16_t*> rows)
{
    QStringList list;
    for (const char16_t* row : rows)
        list.append(QString::fromUtf16(row));
    return list;
}

// The characters of text laid out in rows of colCount, from column first.
QStringList Laid(const QString& text, int colCount, int first = 0)
{
    QStringList rows;
    // The entries start out empty, and joining them still gives all the bars: nine columns without
    // text become eight bars, the same as a blank grid row.
    QStringList cells(colCount);
    int col = first;
    for (QChar ch : text) {
        // The row is closed when the next character arrives, not when the last cell is filled.
        // Eight characters in eight columns therefore make one row, with no blank one after it.
        if (col == colCount) {
            rows.append(cells.join(u'|'));
            cells = QStringList(colCount);
            col = first;
        }
        cells[col++] = ch;
    }
    // Runs for an empty text too, giving one blank row, which is what the fillers show when there
    // is nothing to list.
    rows.append(cells.join(u'|'));
    return rows;
}

// Texts is keyed by cell, so its size counts the different cells written. Together with no write
// outside the grid, a size of columns times rows means that no cell kept old content. A depth of 0
// means that each begun update was ended.
void ExpectWrittenWhole(const TRecordingGrid& grid)
{
    EXPECT_FALSE(grid.WroteOutsideGrid);
    EXPECT_FALSE(grid.WroteOutsideUpdate);
    EXPECT_EQ(grid.UpdateDepth, 0);
    EXPECT_EQ(grid.Texts.size(), grid.ColCount() * grid.RowCount()) << "every cell is written";
}

}  // namespace

// A Cantonese scheme overrides sets 1 and 2 with the Cantonese bit, but set 4 gives the Chinese
// bit under either language. Set 0 with a Pinyin scheme falls back to simplified.
TEST(PickerListsFilter, OneTypeBitPerSetAndScheme)
{
    struct {
        TCharacterSet CharSet;
        TRomanizationScheme Scheme;
        int Bit;
    } const cases[] = {
        {1, rsPinyinMarks, ctSimplified}, {2, rsPinyinMarks, ctTraditional}, {4, rsPinyinMarks, ctChinese},
        {1, rsJyutping, ctCantonese},     {2, rsYaleMarks, ctCantonese},     {4, rsYaleMarks, ctChinese},
        {0, rsPinyinDigits, ctSimplified},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CharTypeFilter(c.CharSet, c.Scheme), c.Bit) << int(c.CharSet) << " " << int(c.Scheme);
}

TEST_F(PickerLists, SyllablesWithCharactersInEachScheme)
{
    // The syllables the fixture gives characters, in id order.
    QList<quint16> mandarin, cantonese;
    // Reads the expected ids from the loaded tables instead of a fixed list, so rows added to the
    // fixture need no change here. The loop bounds are the full table sizes, 424 * 5 and 695 * 6.
    for (quint16 id = 1; id <= 2120; ++id) {
        if (GetCharData()->MandSyllables().HasChars(id))
            mandarin.append(id);
    }
    for (quint16 id = 1; id <= 4170; ++id) {
        if (GetCharData()->CantSyllables().HasChars(id))
            cantonese.append(id);
    }
    // With empty lists the comparisons below would hold for an empty grid as well, so a fixture
    // that failed to load has to stop the test here.
    ASSERT_GT(mandarin.size(), 10);
    ASSERT_GT(cantonese.size(), 5);

    struct {
        TRomanizationScheme Scheme;
        bool OwnOrder;            // in the order of the spelling, not the id
        bool SearchColumn;        // the numbered spelling in column 2
    } const cases[] = {
        {rsPinyinMarks, false, true}, {rsPinyinDigits, false, false}, {rsYaleMarks, false, true},
        {rsYaleDigits, false, false}, {rsSidneyLau, true, false},     {rsJyutping, true, false},
    };
    // The grid has three columns: the id as text, the spelling in the scheme, and a search text
    // that only the schemes with tone marks fill.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Scheme));
        TRecordingGrid grid(3);
        FillSyllableGrid(c.Scheme, grid);
        ExpectWrittenWhole(grid);
        const QList<quint16>& ids = IsMandarinScheme(c.Scheme) ? mandarin : cantonese;
        ASSERT_EQ(grid.RowCount(), ids.size());
        QList<quint16> listed;
        QStringList texts;
        for (int row = 0; row < grid.RowCount(); ++row) {
            // Column 0 links a row back to its syllable, so the spelling beside it can be checked
            // against the same id even when the scheme has its own order.
            const quint16 id = quint16(grid.Texts[QPoint(0, row)].toUInt());
            listed.append(id);
            texts.append(grid.Texts[QPoint(1, row)]);
            QString expected;
            SyllableText(id, c.Scheme, expected);
            if (c.Scheme == rsPinyinDigits)
                expected = GetCharData()->MandSyllables().Text(id, mscPinNum);   // ü as it is stored
            EXPECT_EQ(grid.Texts[QPoint(1, row)], expected);
            QString search;
            if (c.SearchColumn)
                search = IsMandarinScheme(c.Scheme) ? GetCharData()->MandSyllables().Text(id, mscPinNum)
                                                    : GetCharData()->CantSyllables().Text(id, cscYaleNum);
            // For schemes without a search column the expected text is empty, but the cell still
            // has to be written, as ExpectWrittenWhole demands.
            EXPECT_EQ(grid.Texts[QPoint(2, row)], search);
        }
        // Sidney Lau and Jyutping spellings do not follow id order, so their texts are checked for
        // being sorted. Sorting listed afterwards turns the comparison with ids into a check for
        // completeness; for the other schemes that comparison also checks the order.
        if (c.OwnOrder) {
            QStringList sorted = texts;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(texts, sorted);
            std::sort(listed.begin(), listed.end());
        }
        EXPECT_EQ(listed, ids);
        EXPECT_TRUE(grid.CellsWithBackground(clSilver).isEmpty());
    }
}

TEST_F(PickerLists, CharactersOfASyllablePerSetAndScheme)
{
    const quint16 hou4 = PinyinId("hou4");
    // 后 has two reading rows for hou4 but appears once in the simplified list. 堠 has no simplified
    // form, so it is absent from set 1 and leaves the first cell blank in set 4. Of the nine forms
    // of 之, eight fill columns 1 to 8 and 乡 continues in column 1 of the next row.
    struct {
        TRomanizationScheme Scheme;
        TCharacterSet CharSet;
        quint16 Syllable;
        QStringList Rows;
        // Set 4 makes pairs only with a Mandarin scheme; the Jyutping case with the same set is a
        // plain list.
        bool Pairs;   // simplified form, then its traditional forms
    } const cases[] = {
        {rsPinyinMarks, 1, hou4, Cells({u"后|厚|候||||||"}), false},
        {rsPinyinDigits, 2, hou4, Cells({u"后|後|厚|候|堠||||"}), false},
        {rsPinyinMarks, 4, hou4, Cells({u"后|后|後||||||", u"厚|厚|||||||", u"候|候|||||||", u"|堠|||||||"}), true},
        {rsYaleMarks, 1, YaleId("hau6"), Cells({u"后|後|候|厚|||||"}), false},
        {rsJyutping, 4, YaleId("hau6"), Cells({u"后|後|候|厚|||||"}), false},
        {rsPinyinMarks, 1, PinyinId("yi1"), Laid(YiChars(), 9), false},
        {rsPinyinMarks, 4, PinyinId("zhi1"), Cells({u"之|乙|乚|乛|乜|九|乞|也|习", u"|乡|||||||"}), true},
        // Nothing to list: one empty row.
        {rsPinyinMarks, 1, PinyinId("hao1"), Cells({u"||||||||"}), false},
        {rsPinyinMarks, 4, PinyinId("hao1"), Cells({u"||||||||"}), true},
        {rsNone, 1, hou4, Cells({u"||||||||"}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Scheme) << " set " << int(c.CharSet) << " " << c.Syllable);
        TRecordingGrid grid(9);
        FillSyllableCharsGrid(c.Scheme, c.CharSet, c.Syllable, grid);
        ExpectWrittenWhole(grid);
        EXPECT_EQ(grid.Rows(), c.Rows);
        EXPECT_EQ(grid.GridLines, c.Pairs);
        // Traditional forms in maroon, everything else in the window's colours.
        const int maroon = int(grid.CellsWithTextColor(clMaroon).size());
        // Columns 1 to 8 are coloured whether they hold text or not. The four paired rows of hou4
        // give 32 maroon cells out of 36, leaving column 0 in the window's colour.
        EXPECT_EQ(maroon, c.Pairs ? 8 * grid.RowCount() : 0);
        EXPECT_EQ(grid.CellsWithTextColor(clGridWindowText).size(), grid.Texts.size() - maroon);
        EXPECT_EQ(grid.CellsWithBackground(clGridWindow).size(), grid.Texts.size());
        for (const TGridFont& font : grid.Fonts)
            EXPECT_EQ(font, TGridFont());
    }
}

// Counts the row changes a fill makes, then checks that keeping the rows does not keep their
// content.
TEST_F(PickerLists, RowsAreRebuiltOnlyWhenTheirNumberChanges)
{
    TRecordingGrid grid(9);
    FillSyllableCharsGrid(rsPinyinMarks, 1, PinyinId("yi1"), grid);
    // Twelve characters in nine columns need two rows, so the first fill changes the count once.
    EXPECT_EQ(grid.RowCountChanges, 1);
    FillSyllableCharsGrid(rsPinyinMarks, 1, PinyinId("zhi1"), grid);   // 之 alone: one row
    EXPECT_EQ(grid.RowCountChanges, 2);
    EXPECT_EQ(grid.Rows(), Cells({u"之||||||||"}));
    FillSyllableCharsGrid(rsPinyinMarks, 1, PinyinId("hou4"), grid);   // one row again
    EXPECT_EQ(grid.RowCountChanges, 2);
    // The row count stayed at one, so the cells have to be overwritten in place and 之 must be
    // gone.
    EXPECT_EQ(grid.Rows(), Cells({u"后|厚|候||||||"}));
    // A plain fill after a paired one takes the colours and lines back.
    FillSyllableCharsGrid(rsPinyinMarks, 4, PinyinId("hou4"), grid);
    // The paired list had four rows and this one has two, so cells that were maroon before are
    // used again.
    FillSyllableCharsGrid(rsPinyinMarks, 1, PinyinId("yi1"), grid);
    EXPECT_TRUE(grid.CellsWithTextColor(clMaroon).isEmpty());
    EXPECT_FALSE(grid.GridLines);
}

TEST_F(PickerLists, RadicalsByStrokesAndSet)
{
    // The radical stored under PlaceholderRadicalCode is shown as this text, whose leading blank
    // is part of the expected cells below.
    const QString placeholder = PlaceholderRadicalText();
    EXPECT_EQ(placeholder, QStringLiteral(" 阝"));
    // With stroke count 0, column 0 of a group's first row holds the count and leaves two cells
    // for forms; the rest go on from column 0 of the next row. The five forms of 2 strokes thus
    // take two rows. A given count has no such cell, and a count without matching forms gets no
    // row, as 7 in the simplified set.
    struct {
        int Strokes;
        TCharacterSet CharSet;
        TRomanizationScheme Scheme;
        QStringList Rows;
        QList<QPoint> Silver;   // the stroke-count cells (col, row)
    } const cases[] = {
        // All strokes: each count starts a row; further rows from column 0.
        {0, 1, rsPinyinMarks, Cells({u"1|一|丨", u"2|人|亻", u"儿| 阝|讠"}), {{0, 0}, {0, 1}}},
        {0, 2, rsPinyinMarks, Cells({u"1|一|丨", u"2|人|亻", u"儿| 阝|", u"7|言|"}), {{0, 0}, {0, 1}, {0, 3}}},
        // Cantonese lists the forms with the Cantonese bit: not 讠.
        {0, 1, rsJyutping, Cells({u"1|一|丨", u"2|人|亻", u"儿| 阝|", u"7|言|"}), {{0, 0}, {0, 1}, {0, 3}}},
        {2, 1, rsPinyinMarks, Cells({u"人|亻|儿", u" 阝|讠|"}), {}},
        {2, 4, rsPinyinMarks, Cells({u"人|亻|儿", u" 阝|讠|"}), {}},
        {7, 2, rsPinyinMarks, Cells({u"言||"}), {}},
        {7, 1, rsPinyinMarks, Cells({u"||"}), {}},
        {17, 4, rsPinyinMarks, Cells({u"||"}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Strokes << " set " << int(c.CharSet) << " " << int(c.Scheme));
        TRecordingGrid grid(3);
        FillRadicalGrid(c.Strokes, c.CharSet, c.Scheme, grid);
        ExpectWrittenWhole(grid);
        EXPECT_EQ(grid.Rows(), c.Rows);
        // Only rows that open a group are silver, so a continuation row such as 儿 must not appear
        // here.
        EXPECT_EQ(grid.CellsWithBackground(clSilver), c.Silver);
        EXPECT_EQ(grid.CellsWithTextColor(clGridWindowText).size(), grid.Texts.size());
    }
}

TEST_F(PickerLists, CharactersOfARadical)
{
    const QString four = RadicalFourStrokeChars();
    // Further -1 asks for all counts, which puts the count in column 0 and leaves seven cells per
    // row. The eight characters of 4 strokes then wrap, with 伙 in column 1 of a second row, while
    // the same eight fill a single row when Further is 4.
    struct {
        QChar Radical;
        int Further;
        TCharacterSet CharSet;
        QStringList Rows;
    } const cases[] = {
        // Grouped by further strokes, counts in column 0, characters from
        // column 1, on further rows too. 亻 is a form of the same radical.
        {u'人', -1, 4,
         Cells({u"2|今||||||", u"3|们|他|||||", u"4|仿|伊|伍|伎|伏|伐|休", u"|伙||||||", u"5|你||||||",
                u"8|們||||||"})},
        {u'亻', -1, 1,
         Cells({u"2|今||||||", u"3|们|他|||||", u"4|仿|伊|伍|伎|伏|伐|休", u"|伙||||||", u"5|你||||||"})},
        {u'人', -1, 2,
         Cells({u"2|今||||||", u"3|他||||||", u"4|仿|伊|伍|伎|伏|伐|休", u"|伙||||||", u"5|你||||||",
                u"8|們||||||"})},
        // One count: characters from column 0.
        {u'人', 3, 1, Cells({u"们|他||||||"})},
        {u'人', 4, 4, Laid(four, 8)},
        {u'人', 6, 4, Cells({u"|||||||"})},
        {u'言', -1, 2, Cells({u"5|词||||||"})},
        // A character that is no radical form lists nothing.
        {u'好', -1, 4, Cells({u"|||||||"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << QString(c.Radical).toStdString() << " " << c.Further << " set "
                                        << int(c.CharSet));
        // Every column starts 36 wide, so a changed width of column 0 must come from the filler.
        TRecordingGrid grid(8, 36);
        FillRadicalCharsGrid(c.Radical, c.Further, c.CharSet, grid, rsPinyinMarks);
        ExpectWrittenWhole(grid);
        EXPECT_EQ(grid.Rows(), c.Rows);
        const bool grouped = c.Further < 0;
        // Grouping narrows the count column to 25. Without groups column 0 holds characters and
        // keeps the full width.
        EXPECT_EQ(grid.ColWidth(0), grouped ? 25 : 36);
        EXPECT_EQ(grid.ColWidth(1), 36);
        for (int row = 0; row < grid.RowCount(); ++row) {
            // The whole of column 0 is silver in a grouped list, on continuation rows without a
            // number and on the single blank row of 好 as well. This differs from the radical grid,
            // where only rows with a count are silver.
            EXPECT_EQ(grid.Backgrounds[QPoint(0, row)], grouped ? clSilver : clGridWindow);
            const TGridFont countFont{QStringLiteral("Arial"), 14};
            EXPECT_EQ(grid.Fonts[QPoint(0, row)], grouped ? countFont : TGridFont());
            EXPECT_EQ(grid.Backgrounds[QPoint(1, row)], clGridWindow);
            EXPECT_EQ(grid.Fonts[QPoint(1, row)], TGridFont());
        }
    }
}

TEST_F(PickerLists, CharactersOfAStrokeCount)
{
    // The characters come in the order of their info rows. With 5 strokes, 发 and 们 have only the
    // simplified and Chinese bits, so sets 1 and 4 find them under Pinyin while set 2 and the Yale
    // scheme find nothing.
    struct {
        int Strokes;
        TCharacterSet CharSet;
        TRomanizationScheme Scheme;
        QString Chars;
    } const cases[] = {
        {4, 1, rsPinyinMarks, QStringLiteral("了中行")},
        {5, 1, rsPinyinMarks, QStringLiteral("发们")},
        {5, 2, rsPinyinMarks, QString()},
        {5, 4, rsPinyinMarks, QStringLiteral("发们")},
        {5, 1, rsYaleMarks, QString()},   // 发 and 们 lack the Cantonese bit
        {1, 4, rsPinyinMarks, QString()},   // 〇 is no Chinese character
        {48, 4, rsPinyinMarks, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Strokes << " set " << int(c.CharSet) << " " << int(c.Scheme));
        TRecordingGrid grid(11);
        FillStrokeCharsGrid(c.Strokes, c.CharSet, c.Scheme, grid);
        ExpectWrittenWhole(grid);
        // An empty Chars lays out as one blank row of eleven cells, so the cases without a match
        // also check that the grid is cleared and not left without rows.
        EXPECT_EQ(grid.Rows(), Laid(c.Chars, 11));
    }
}
