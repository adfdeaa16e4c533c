/*
 * Checks how numbers are read from text that may hold full-width digits, signs or a "$" for
 * hexadecimal, and how a percentage is worked out in integers. The readers differ in what they
 * accept and in what they return on failure: a flag, a default from the caller, or a fixed 0 or
 * -1. Much of the tables is therefore about refused input.
 */
#include "foundation/text/NumberHelpers.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <limits>

#include "tests/support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(NumberHelpers, TryStrToIntAcceptsSignDecimalAndDollarHex)
{
    struct TCase {
        QString text;
        bool ok;
        int value;
    };
    // Hexadecimal may use the sign bit, so $FF000000 gives -16777216, while $100000000 needs a
    // 33rd bit and is refused. Decimal stops at the limits of int.
    const TCase cases[] = {
        {u"0"_s, true, 0},
        {u"123"_s, true, 123},
        {u"-5"_s, true, -5},
        {u"+7"_s, true, 7},
        {u"$ff"_s, true, 255},
        {u"$FF000000"_s, true, int(0xFF000000u)},   // hexadecimal fills 32 bits
        {u"-$10"_s, true, -16},
        {u"2147483647"_s, true, std::numeric_limits<int>::max()},
        {u"-2147483648"_s, true, std::numeric_limits<int>::min()},
        {u"2147483648"_s, false, 0},
        {u"$100000000"_s, false, 0},
        {QString(), false, 0},
        {u"-"_s, false, 0},
        {u"$"_s, false, 0},
        {u" 1"_s, false, 0},
        {u"1 "_s, false, 0},
        {u"0x10"_s, false, 0},
        {u"1a"_s, false, 0},
        {u"$1G"_s, false, 0},
        {u"１２"_s, false, 0},   // full-width digits need folding first
    };
    for (const auto& c : cases) {
        int value = 0;
        EXPECT_EQ(TryStrToInt(c.text, value), c.ok) << c.text.toStdString();
        // The value is compared only on success; the 0 in the refused rows is a filler and says
        // nothing about the output then.
        if (c.ok)
            EXPECT_EQ(value, c.value) << c.text.toStdString();
    }
}

TEST(NumberHelpers, FullWidthIntegers)
{
    const std::pair<QString, int> cases[] = {
        {u"１２"_s, 12},          {u"1a"_s, -9},     {u"\uFF0B5"_s, -9},   // full-width plus is refused
        {u"\uFE625"_s, 5},        {u"\uFE631"_s, -1}, {u"-１2"_s, -12},
        {QString(), -9},          {u"+"_s, -9},       {u"$10"_s, -9},       {u"1$"_s, -9},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(StrToIntFullWidth(text, -9), expected) << text.toStdString();

    EXPECT_EQ(FoldedStrToIntDef(u"＄ＦＦ"_s, -9), 255);
    EXPECT_EQ(FoldedStrToIntDef(u"ab"_s, -9), -9);

    // Values outside 0 to 255 give 0 and are not cut to their low byte or clamped, so 0 alone does
    // not tell a failure from a real zero.
    const std::pair<QString, int> bytes[] = {
        {u"256"_s, 0}, {u"-1"_s, 0}, {u"255"_s, 255}, {u"０"_s, 0}, {u"x"_s, 0}, {u"１７"_s, 17}};
    for (const auto& [text, expected] : bytes)
        EXPECT_EQ(StrToByteDef(text), expected) << text.toStdString();
}

TEST(NumberHelpers, NumbersInsideText)
{
    const QString page = u"page １２ to 15"_s;
    EXPECT_EQ(FirstNumberIn(page), 12);
    EXPECT_EQ(LastNumberIn(page), 15);
    EXPECT_EQ(LeadingInteger(page), -1);

    // Without a usable number, FirstNumberIn and LastNumberIn give 0 but LeadingInteger gives -1.
    EXPECT_EQ(FirstNumberIn(u"abc"_s), 0);
    EXPECT_EQ(LastNumberIn(QString()), 0);
    EXPECT_EQ(FirstNumberIn(u"x３5y7"_s), 35);   // one run may mix the widths
    EXPECT_EQ(LastNumberIn(u"x３5y7"_s), 7);
    EXPECT_EQ(LeadingInteger(u"12ab"_s), 12);
    EXPECT_EQ(LeadingInteger(QString()), -1);
    EXPECT_EQ(FirstNumberIn(u"x99999999999"_s), 0);   // too large for an integer
    EXPECT_EQ(LeadingInteger(u"99999999999"_s), -1);
}

// Sets the default locale for one test and puts the old one back.
class LocaleTest : public ::testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(m_saved); }
    // A default-constructed QLocale takes the default locale of that moment. The fixture is built
    // before the test body runs, so this holds the old one.
    QLocale m_saved;
};

TEST_F(LocaleTest, FloatsUseTheUserDecimalSeparator)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_DOUBLE_EQ(StrToDoubleDef(u"1,5"_s, -1), 1.5);
    // The point is not the German decimal separator, so this falls back to -1 instead of reading
    // 1.5 or 15.
    EXPECT_DOUBLE_EQ(StrToDoubleDef(u"1.5"_s, -1), -1);
    EXPECT_FLOAT_EQ(StrToSingleDef(u"0,25"_s, -1), 0.25f);

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_DOUBLE_EQ(StrToDoubleDef(u"2.25"_s, -1), 2.25);
    EXPECT_DOUBLE_EQ(StrToDoubleDef(u"1e3"_s, -1), 1000);
    EXPECT_DOUBLE_EQ(StrToDoubleDef(u"1,000"_s, -1), -1);   // no group separators
    EXPECT_DOUBLE_EQ(StrToDoubleDef(u"abc"_s, -1), -1);
    EXPECT_DOUBLE_EQ(StrToDoubleDef(QString(), -1), -1);
    EXPECT_FLOAT_EQ(StrToSingleDef(u"1e60"_s, -1), -1);      // beyond a 32-bit float
}

TEST(NumberHelpers, PercentOfTruncatesAndClamps)
{
    const qint64 big = std::numeric_limits<qint64>::max();
    // 3 of 7 is 42.86 and gives 42. A zero total or unlike signs give 0. With big, multiplying the
    // part by 100 first would overflow qint64, and the result must still be 99, not rounded up to
    // 100.
    const std::tuple<qint64, qint64, int> cases[] = {
        {3, 7, 42},    {9, 7, 100},  {7, 7, 100},      {0, 7, 0},   {1, 3, 33},
        {29, 100, 29},   // exact, where a floating-point product gives 28.999...
        {5, 0, 0},     {0, 0, 0},    {-1, 7, 0},       {1, -7, 0},  {-3, -7, 42},
        {big - 1, big, 99},         {big / 2, big, 49},
    };
    for (const auto& [part, total, expected] : cases)
        EXPECT_EQ(PercentOf(part, total), expected) << part << " of " << total;
}

} // namespace
