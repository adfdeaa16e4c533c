// The stored form of a header or footer's three parts: joined as the page
// painter and the exports split it, every part coming back whole.
#include <gtest/gtest.h>

#include "document/layout/PageTextParts.h"
#include "tests/support/QtPrinters.h"

using namespace Qt::StringLiterals;

TEST(PageTextPartsTest, JoinedPartsSplitBackIntoTheSameParts)
{
    const QString joiner(QChar(0x2060));
    const struct {
        const char* Left;
        const char* Centre;
        const char* Right;
        QString Stored;
    } cases[] = {
        {"", "", "", u""_s},
        {"L", "", "", u"L"_s},
        {"L", "C", "", u"L|C"_s},
        {"", "C", "", u"|C"_s},
        {"", "", "R", u"||R"_s},
        {"L", "", "R", u"L||R"_s},
        {"L", "C", "R", u"L|C|R"_s},
        // A bar inside a part is escaped, and "%|" typed stays itself.
        {"a|b", "", "c|", u"a%|b||c%|"_s},
        {"x%|y", "", "", u"x%%|y"_s},
        // A part ending in "%" keeps its separator apart.
        {"50%", "x", "", u"50%"_s + joiner + u"|x"_s},
        {"", "100%", "p", u"|100%"_s + joiner + u"|p"_s},
        {"", "", "5%", u"||5%"_s},
    };
    for (const auto& c : cases) {
        const QString left = QString::fromUtf8(c.Left);
        const QString centre = QString::fromUtf8(c.Centre);
        const QString right = QString::fromUtf8(c.Right);
        const QString stored = JoinPageTextParts(left, centre, right);
        EXPECT_EQ(stored, c.Stored) << c.Left << "/" << c.Centre << "/" << c.Right;
        const QStringList parts = SplitPageTextParts(stored);
        // The joiner draws as nothing; the parts are otherwise the same.
        EXPECT_EQ(parts.value(0).remove(joiner), left) << stored.toStdString();
        EXPECT_EQ(parts.value(1).remove(joiner), centre) << stored.toStdString();
        EXPECT_EQ(parts.value(2), right) << stored.toStdString();
        EXPECT_LE(parts.size(), 3) << stored.toStdString();
    }
}
