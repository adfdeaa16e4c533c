#include <gtest/gtest.h>

#include "foundation/text/VariantChars.h"

using namespace Qt::StringLiterals;

namespace {

struct TNormalizeCase
{
    QString Text;
    QString Expected;
    bool Replaced;
};

TEST(NormalizeVariantChars, ReplacesVariantsOnce)
{
    const TNormalizeCase cases[] = {
        {u""_s, u""_s, false},
        {u"耙"_s, u"耙"_s, false},
        {QString(QChar(0xE83C)), u"耙"_s, true},          // private-use variant
        {QString(QChar(0xE85A)), u"漁"_s, true},          // last entry of the table
        {u"亱"_s, u"夜"_s, true},                         // first entry of the table
        {u"亲"_s, u"亲"_s, false},                        // right after the first entry
        {u"堿"_s, u"碱"_s, true},                         // no chain on to 鹼
        {u"鹻"_s, u"碱"_s, true},
        {u"碱"_s, u"鹼"_s, true},
        {u"刦刧刼"_s, u"劫劫劫"_s, true},
        {u"什麼"_s, u"甚麼"_s, false},                    // rewrite without a variant
        {u"什麽"_s, u"什麼"_s, true},                     // 麽 is a variant; no 什麼 yet
        {u"為什麼說"_s, u"為甚麼說"_s, false},
        {u"他説什麼兑換"_s, u"他說甚麼兌換"_s, true},
    };
    for (const TNormalizeCase& c : cases) {
        QString text = c.Text;
        EXPECT_EQ(NormalizeVariantChars(text), c.Replaced) << qPrintable(c.Text);
        EXPECT_EQ(text, c.Expected) << qPrintable(c.Text);
    }
}

// Every code unit of the plane in one text: exactly the table's variants
// change, each on its own, and normalising again touches only the one
// standard form that is itself a variant (碱).
TEST(NormalizeVariantChars, ChangesExactlyTheTablesVariants)
{
    QString all;
    for (char16_t u = 1; u != 0; ++u)
        all += QChar(u);
    QString text = all;
    EXPECT_TRUE(NormalizeVariantChars(text));
    ASSERT_EQ(text.size(), all.size());
    int changed = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (text[i] != all[i])
            ++changed;
    }
    EXPECT_EQ(changed, 534);

    QString standards;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (text[i] != all[i])
            standards += text[i];
    }
    QString again = standards;
    NormalizeVariantChars(again);
    EXPECT_EQ(standards.count(u'碱'), 2);   // from 堿 and 鹻
    EXPECT_EQ(again.count(u'碱'), 0);
    EXPECT_EQ(again.count(u'鹼'), standards.count(u'鹼') + 2);
    standards.replace(u'碱', u'鹼');
    EXPECT_EQ(again, standards);
}

TEST(NormalizeMeParticle, FixesTheParticle)
{
    const std::pair<QString, QString> cases[] = {
        {u""_s, u""_s},
        {u"麼"_s, u"麼"_s},
        {u"那麽"_s, u"那么"_s},
        {u"什麼"_s, u"什么"_s},
        {u"怎麽"_s, u"怎么"_s},
        {u"这麼"_s, u"这么"_s},
        {u"恁麽"_s, u"恁么"_s},
        {u"他麼"_s, u"他麼"_s},
        {u"甚么"_s, u"什么"_s},
        {u"甚麼"_s, u"甚麼"_s},
        {u"要麼多麽好"_s, u"要么多么好"_s},
        {u"甚什麼"_s, u"甚什么"_s},
        {u"么甚"_s, u"么甚"_s},
    };
    for (const auto& [input, expected] : cases) {
        QString text = input;
        NormalizeMeParticle(text);
        EXPECT_EQ(text, expected) << qPrintable(input);
    }
}

} // namespace
