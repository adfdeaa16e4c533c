#include <gtest/gtest.h>

#include "platform/text/CommaText.h"

TEST(CommaText, SplitsByTheStringListRules)
{
    const struct {
        QString text;
        QStringList items;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"a,b,c", {"a", "b", "c"}},
        {"  a , b", {"a", "b"}},
        {"bold italic", {"bold", "italic"}},          // a blank ends an unquoted item
        {"a,,b", {"a", "", "b"}},
        {"a, ,b", {"a", "", "b"}},
        {"a,", {"a", ""}},                             // a final comma adds an empty item
        {",", {"", ""}},
        {"\"Times New Roman\", 10", {"Times New Roman", "10"}},
        {"\"a,b\",c", {"a,b", "c"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"\"\",, Normal", {"", "", "Normal"}},
        {"\"open", {"open"}},                          // an unclosed quote runs to the end
        {"a\tb", {"a", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitCommaText(c.text), c.items) << c.text.toStdString();
}
