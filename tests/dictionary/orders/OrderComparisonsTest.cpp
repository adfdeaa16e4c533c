// The comparisons by which searches find texts in the orders.
#include <gtest/gtest.h>

#include <QLocale>

#include "dictionary/orders/OrderComparisons.h"

TEST(OrderComparisons, HeadwordsCompareByCodeUnits)
{
    struct TCase {
        const char16_t* A;
        const char16_t* B;
        int Result;
    };
    for (const TCase& c : {TCase{u"丁", u"中", -1}, TCase{u"中", u"中国", -1}, TCase{u"中国人", u"中国", 1},
                           TCase{u"中", u"中", 0}, TCase{u"", u"丁", -1}, TCase{u"Ａ", u"a", 1},
                           TCase{u"\U00020000", u"\uFFFD", -1}})   // a surrogate below U+FFFD, as code units
        EXPECT_EQ(CompareHeadwords(QString::fromUtf16(c.A), QString::fromUtf16(c.B)), c.Result)
            << QString::fromUtf16(c.A).toStdString();
}

TEST(OrderComparisons, ReadingLettersFoldAsTheRomanizedOrders)
{
    EXPECT_EQ(RomanizedOrderLetters(u"Lüe"), QStringLiteral("lue"));
    EXPECT_EQ(RomanizedOrderLetters(u"nV'er2"), QStringLiteral("nuer2"));
    EXPECT_EQ(RomanizedOrderLetters(u"a·b c"), QStringLiteral("abc"));
    struct TCase {
        const char* Row;
        const char* Typed;
        int Result;
    };
    for (const TCase& c : {TCase{"ni", "nih", -1}, TCase{"nihao", "nih", 0}, TCase{"nu", "nu", 0},
                           TCase{"o", "nih", 1}, TCase{"", "zzz", 1}, TCase{"", "", 0}})
        EXPECT_EQ(CompareRomanizedPrefix(QString::fromLatin1(c.Row), QString::fromLatin1(c.Typed)), c.Result)
            << c.Row << " / " << c.Typed;
}

// The order keys are lower-cased in A-Z, a capitalised one followed by a
// space; a text typed in capitals finds them in the C locale and in a real
// one, and sorts where they sort.
TEST(OrderComparisons, DefinitionKeysWithoutRegardToCase)
{
    const QLocale saved;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        const std::string where = locale.name().toStdString();
        TDefinitionKeyComparison paris(QStringLiteral("PARIS"));
        EXPECT_EQ(paris.Compare(u"paris"), 0) << where;
        EXPECT_GT(paris.Compare(u"paris "), 0) << where;
        EXPECT_LT(paris.Compare(u"par"), 0) << where;
        EXPECT_GT(paris.Compare(u"pas"), 0) << where;
        EXPECT_TRUE(paris.KeyEquals(u"paris ")) << where;
        EXPECT_TRUE(paris.KeyEquals(u"paris")) << where;
        EXPECT_FALSE(paris.KeyEquals(u"parish")) << where;
        TDefinitionKeyComparison accented(u"Émile"_qs);
        EXPECT_TRUE(accented.KeyEquals(u"Émile ")) << where;
    }
    // The locale decides where accented letters go.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_LT(TDefinitionKeyComparison(QStringLiteral("f")).Compare(u"émile"), 0);
    QLocale::setDefault(QLocale::c());
    EXPECT_GT(TDefinitionKeyComparison(QStringLiteral("f")).Compare(u"émile"), 0);
    QLocale::setDefault(saved);
}
