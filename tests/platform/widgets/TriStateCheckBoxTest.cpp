// The grey state is the program's: the user's clicks and the space bar
// leave it for checked and never come back to it.
#include <QTest>
#include <gtest/gtest.h>

#include "platform/widgets/TriStateCheckBox.h"

namespace {

class TriStateCheckBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        box.setText(QStringLiteral("Italic"));
        // The box is never shown, so no window or layout sizes it; a mouseClick without a position
        // aims at the centre of the size set here.
        box.adjustSize();
    }
    // The states after each of count user actions.
    QList<Qt::CheckState> StatesAfter(int count, const std::function<void()>& act)
    {
        QList<Qt::CheckState> states;
        for (int i = 0; i < count; ++i) {
            act();
            states.append(box.checkState());
        }
        return states;
    }

    // googletest builds a new fixture for each test, so no check state carries over from one to
    // the next.
    TTriStateCheckBox box;
};

// The third step tells the difference: Qt's own three-state cycle from grey gives checked,
// unchecked, then grey again, where this list wants checked.
const QList<Qt::CheckState> CheckedThenToggling = {Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Unchecked};

TEST_F(TriStateCheckBox, ClicksTurnGreyIntoCheckedAndNeverBackToGrey)
{
    box.setCheckState(Qt::PartiallyChecked);
    EXPECT_TRUE(box.IsGrey());
    EXPECT_EQ(StatesAfter(4, [this] { QTest::mouseClick(&box, Qt::LeftButton); }), CheckedThenToggling);
}

TEST_F(TriStateCheckBox, TheSpaceBarStepsAsAClickDoes)
{
    box.setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(StatesAfter(4, [this] { QTest::keyClick(&box, Qt::Key_Space); }), CheckedThenToggling);
}

TEST_F(TriStateCheckBox, TheProgramMakesItGreyFromEitherStateAndIsTold)
{
    QList<int> told;
    QObject::connect(&box, &QCheckBox::stateChanged, [&told](int state) { told.append(state); });
    // Each of the four calls changes the state, as stateChanged is silent when the same state is
    // set again; grey is entered once from checked and once from unchecked.
    box.setCheckState(Qt::Checked);
    box.setCheckState(Qt::PartiallyChecked);
    box.setCheckState(Qt::Unchecked);
    box.setCheckState(Qt::PartiallyChecked);
    EXPECT_TRUE(box.IsGrey());
    EXPECT_EQ(told, (QList<int>{Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked, Qt::PartiallyChecked}));
}

} // namespace
