// The blankable spin box through QTest's keys: the program blanks it or
// sets a value without Edited; typing and arrow steps are the user's edits.
#include <QTest>
#include <gtest/gtest.h>

#include "platform/widgets/BlankableSpin.h"

namespace {

class BlankableSpin : public ::testing::Test {
protected:
    void SetUp() override
    {
        spin.setRange(-200, 200);
        QObject::connect(&spin, &TBlankableSpin::Edited, [this] { ++edited; });
        spin.show();
    }
    void Type(const QString& keys)
    {
        QTest::keyClicks(&spin, keys);
    }
    void Key(Qt::Key key)
    {
        QTest::keyClick(&spin, key);
    }

    TBlankableSpin spin;
    int edited = 0;
};

TEST_F(BlankableSpin, TheProgramBlanksAndSetsValuesWithoutEdited)
{
    spin.Blank();
    EXPECT_TRUE(spin.IsBlank());
    EXPECT_EQ(spin.text(), QString());
    spin.SetValue(500);
    EXPECT_FALSE(spin.IsBlank());
    EXPECT_EQ(spin.text(), QStringLiteral("200"));
    // The value it held behind the blank still shows when set again.
    spin.Blank();
    spin.SetValue(200);
    EXPECT_EQ(spin.text(), QStringLiteral("200"));
    EXPECT_EQ(edited, 0);
}

TEST_F(BlankableSpin, ABlankBoxStaysEmptyThroughRewritesOfItsText)
{
    spin.SetValue(12);
    spin.Blank();
    spin.hide();
    spin.show();
    spin.setRange(-100, 100);
    Key(Qt::Key_Return);   // editing finished without a change
    EXPECT_EQ(spin.text(), QString());
    EXPECT_TRUE(spin.IsBlank());
    EXPECT_EQ(edited, 0);
    // Measured as a box with its numbers, not as an empty one.
    TBlankableSpin filled;
    filled.setRange(-100, 100);
    EXPECT_EQ(spin.sizeHint(), filled.sizeHint());
}

TEST_F(BlankableSpin, TypingAValueUnblanksItAndIsReportedWhenEditingFinishes)
{
    spin.Blank();
    Type(QStringLiteral("-15"));
    EXPECT_FALSE(spin.IsBlank());
    EXPECT_EQ(edited, 0);
    Key(Qt::Key_Return);
    EXPECT_EQ(edited, 1);
    EXPECT_EQ(spin.value(), -15);
    Key(Qt::Key_Return);   // nothing changed since
    EXPECT_EQ(edited, 1);
}

TEST_F(BlankableSpin, EmptyingTheTextBlanksIt)
{
    spin.SetValue(12);
    spin.selectAll();
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Return);
    EXPECT_TRUE(spin.IsBlank());
    EXPECT_EQ(spin.text(), QString());
    EXPECT_EQ(edited, 1);
}

TEST_F(BlankableSpin, EachArrowStepIsAnEditAndABlankBoxStepsFromNought)
{
    spin.Blank();
    Key(Qt::Key_Up);
    EXPECT_EQ(spin.text(), QStringLiteral("1"));
    EXPECT_EQ(edited, 1);
    Key(Qt::Key_Up);
    EXPECT_EQ(spin.text(), QStringLiteral("2"));
    EXPECT_EQ(edited, 2);
    Key(Qt::Key_Return);   // the steps were reported already
    EXPECT_EQ(edited, 2);

    spin.SetValue(200);   // the top of the range, hidden behind a blank
    spin.Blank();
    Key(Qt::Key_Down);
    EXPECT_EQ(spin.text(), QStringLiteral("-1"));
    EXPECT_FALSE(spin.IsBlank());
}

TEST(BlankableRules, AStepFromBlankStartsAtNoughtOrTheNearerEnd)
{
    EXPECT_EQ(TBlankableRules::StepOrigin(-200, 200), 0);
    EXPECT_EQ(TBlankableRules::StepOrigin(5, 10), 5);
    EXPECT_DOUBLE_EQ(TBlankableRules::StepOrigin(-9.5, -2.5), -2.5);
}

} // namespace
