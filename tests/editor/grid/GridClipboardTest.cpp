// The word grid's clipboard texts: the copy of cells, the copy of whole
// columns, the reading of a paste and where its fields go.
#include <gtest/gtest.h>

#include "editor/grid/GridClipboard.h"

namespace {

using Lines = QList<QStringList>;

// A TAB stands between fields and a carriage return closes each row, the last one too. The empty
// second field of row two still gets its TAB, hence "b\t\r", and no rows give an empty text.
TEST(GridClipboardTest, ACopyEndsEachRowWithACarriageReturn)
{
    EXPECT_EQ(FormatGridCopy({{"a", "ni3"}, {"b", ""}}), "a\tni3\rb\t\r");
    EXPECT_EQ(FormatGridCopy({}), "");
}

TEST(GridClipboardTest, ACopyOfColumnsHasItsHeaderLineAndLineFeeds)
{
    // The last argument is the number of columns copied. In the quote case below, the quote right
    // after the TAB goes while the closing one stays.
    EXPECT_EQ(FormatGridColumns({"ID", "CHS"}, {{"1", "a"}, {"2", "b"}}, 2), "ID\tCHS\n1\ta\n2\tb\n");
    // One column: an empty first line.
    EXPECT_EQ(FormatGridColumns({"CHS"}, {{"a"}}, 1), "\na\n");
    // A TAB before a quote loses the quote.
    EXPECT_EQ(FormatGridColumns({"ID", "English"}, {{"1", "\"said\""}}, 2), "ID\tEnglish\n1\tsaid\"\n");
}

TEST(GridClipboardTest, APasteIsCutIntoLinesAndFields)
{
    const struct {
        const char* Name;
        QString Text;
        Lines Expected;
    } cases[] = {
        {"LF", "a\tb\nc\td\n", {{"a", "b"}, {"c", "d"}}},
        {"CR", "a\tb\rc\td\r", {{"a", "b"}, {"c", "d"}}},
        {"CR LF", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        {"no end", "a", {{"a"}}},
        {"an empty line between", "a\n\nb", {{"a"}, {""}, {"b"}}},
        {"a last empty line dropped", "a\r\r", {{"a"}}},
        {"empty fields", "\ta\t", {{"", "a", ""}}},
        {"nothing", "", {}},
    };
    // A line break closes a line and opens no new one after it, so "a\tb\r\n" is one line. An
    // empty line between two others stays as one empty field.
    for (const auto& c : cases)
        EXPECT_EQ(ParseGridPaste(c.Text), c.Expected) << c.Name;
}

TEST(GridClipboardTest, EachCutKeepsAtMost9999CharactersAfterIt)
{
    // Starts as true, so the check below proves that the call itself writes false when nothing was
    // lost.
    bool shortened = true;
    ParseGridPaste("a\nb", &shortened);
    EXPECT_FALSE(shortened);
    const QString tail(12000, u'x');
    // The line break is the cut: of the 12000 characters after it 9999 stay and 2001 are lost.
    const Lines lines = ParseGridPaste("first\n" + tail, &shortened);
    EXPECT_TRUE(shortened);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1][0].size(), 9999);
    ParseGridPaste("a\t" + tail, &shortened);
    EXPECT_TRUE(shortened);
}

TEST(GridClipboardTest, ThePastedLinesGoIntoTheVisibleRowsFromTheSelection)
{
    const auto all = [](int) { return true; };
    const auto odd = [](int row) { return row % 2 == 1; };
    const struct {
        const char* Name;
        Lines Pasted;
        int Top, Bottom, Left;
        std::function<bool(int)> Visible;
        QList<TGridPasteCell> Expected;
    } cases[] = {
        {"one line repeats over three rows",
         {{"x", "y"}},
         2, 4, 1, all,
         {{2, 1, "x"}, {2, 2, "y"}, {3, 1, "x"}, {3, 2, "y"}, {4, 1, "x"}, {4, 2, "y"}}},
        {"more lines than rows go on below", {{"a"}, {"b"}, {"c"}}, 5, 5, 2, all, {{5, 2, "a"}, {6, 2, "b"}, {7, 2, "c"}}},
        {"hidden rows skipped but counted", {{"a"}, {"b"}, {"c"}}, 1, 1, 2, odd, {{1, 2, "a"}, {3, 2, "b"}}},
        {"past the last row and column", {{"a", "b", "c"}, {"d"}}, 9, 9, 3, all, {{9, 3, "a"}, {9, 4, "b"}}},
        {"nothing pasted", {}, 1, 2, 1, all, {}},
    };
    // The grid has 10 rows and 5 columns here. In the hidden-row case three lines span rows 1 to
    // 3; hidden row 2 uses up a row but no line, so "b" lands in row 3 and "c" nowhere.
    for (const auto& c : cases)
        EXPECT_EQ(PlaceGridPaste(c.Pasted, c.Top, c.Bottom, c.Left, 10, 5, c.Visible), c.Expected) << c.Name;
}

}  // namespace
