// The word grid's filter conditions: whole-text wildcards, negation,
// blank cells, refused conditions and the filtered header's text.
#include <gtest/gtest.h>

#include "editor/grid/GridFilters.h"

namespace {

// "?" is one character, "*" any run of them, even empty, and a leading "!" negates. Case counts
// and brackets are plain text. A blank cell fails every condition here without "!", even "*", and
// passes the negated ones.
TEST(GridFiltersTest, ConditionsMatchTheWholeCellText)
{
    const struct {
        const char* Condition;
        const char* Text;   // nullptr: a blank cell
        bool Passes;
    } cases[] = {
        {"?*", "a", true},      {"?*", nullptr, false},    {"!?*", nullptr, true},   {"!?*", "a", false},
        {"*?", "a", true},      {"ni?", "ni3", true},      {"ni?", "ni", false},     {"ni*", "ni3 hao3", true},
        {"Ni*", "ni3", false},  {"ni", "ni3", false},      {"!ni*", "hao3", true},   {"!ni*", nullptr, true},
        {"a[b]", "a[b]", true}, {"a[b]", "ab", false},     {"*", "x", true},         {"*", nullptr, false},
    };
    for (const auto& c : cases) {
        const TGridCondition condition(QString::fromUtf8(c.Condition));
        // A blank cell is told by the flag as well as by its null text.
        const QString text = c.Text ? QString::fromUtf8(c.Text) : QString();
        EXPECT_EQ(condition.Passes(!c.Text, text), c.Passes) << c.Condition << " on " << (c.Text ? c.Text : "blank");
    }
}

TEST(GridFiltersTest, EmptyConditionsFilterNothingAndTooManyStarsAreRefused)
{
    for (const char* none : {"", "!"}) {
        EXPECT_FALSE(TGridCondition(QString::fromUtf8(none)).IsFilter()) << none;
        EXPECT_TRUE(TGridCondition(QString::fromUtf8(none)).Passes(true, QString())) << none;
    }
    // The limit is five stars: this has five, the next one a sixth at its end.
    EXPECT_TRUE(IsUsableGridCondition("a*b*c*d*e*f"));
    EXPECT_FALSE(IsUsableGridCondition("a*b*c*d*e*f*"));
    // A run of stars is one.
    EXPECT_TRUE(IsUsableGridCondition("******"));
    // Only the conditions that filter are filters.
    const QList<TGridFilter> filters = GridFiltersOf({"", "?*", "!", "!?*"});
    // A filter's column is its condition's place in the list. Places 0 and 2 filter nothing, so
    // the two filters belong to columns 1 and 3.
    ASSERT_EQ(filters.size(), 2);
    EXPECT_EQ(filters[0].Column, 1);
    EXPECT_EQ(filters[1].Condition, "!?*");
}

TEST(GridFiltersTest, AFilteredHeaderShowsTitleAndCondition)
{
    EXPECT_EQ(GridConditionCaption("!?*"), "Blanks");
    EXPECT_EQ(GridConditionCaption("?*"), "Non-Blanks");
    EXPECT_EQ(GridConditionCaption("ni*"), "ni*");
    // Two conditions have a caption in words, others appear as typed. Title and condition are both
    // escaped, so "<x>" shows as text and not as a tag.
    EXPECT_EQ(GridFilteredHeaderHtml("English", "!?*"),
              "<BODY bgcolor=\"clYellow\">English: <FONT color=\"clRed\">Blanks</FONT></BODY>");
    EXPECT_EQ(GridFilteredHeaderHtml("A&B", "<x>"),
              "<BODY bgcolor=\"clYellow\">A&amp;B: <FONT color=\"clRed\">&lt;x&gt;</FONT></BODY>");
}

}  // namespace
