// The controls of a multi-item dialog filled item by item, and what OK
// writes back: each kind of control through the same table of items.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/widgets/BlankableSpin.h"
#include "platform/widgets/ControlMerge.h"
#include "platform/widgets/TriStateCheckBox.h"

using namespace Qt::StringLiterals;

namespace {

// One control of each kind, filled from the same item values (each kind
// makes its own value of a number).
struct TControls {
    TControls()
    {
        Spin.setRange(0, 100);
        DoubleSpin.setRange(0, 100);
        DoubleSpin.setDecimals(2);
        Combo.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    }

    void Merge(const QList<int>& items)
    {
        for (qsizetype i = 0; i < items.size(); ++i) {
            const int v = items[i];
            const bool first = i == 0;
            MergeValue(&Spin, v, first);
            MergeValue(&DoubleSpin, v + 0.25, first);
            MergeValue(&Check, v % 2 == 1, first);
            MergeValue(&Combo, v % 3, first);
            MergeValue(&Text, QStringLiteral("text %1").arg(v), first);
        }
    }

    // Which controls have a value to write ("spin double check combo
    // text"), with the value each writes.
    QString Written() const
    {
        QStringList written;
        int spin = 0;
        double number = 0;
        bool checked = false;
        int index = 0;
        QString text;
        if (ValueToWrite(&Spin, spin))
            written << QStringLiteral("spin=%1").arg(spin);
        if (ValueToWrite(&DoubleSpin, number))
            written << QStringLiteral("double=%1").arg(number);
        if (ValueToWrite(&Check, checked))
            written << QStringLiteral("check=%1").arg(int(checked));
        if (ValueToWrite(&Combo, index))
            written << QStringLiteral("combo=%1").arg(index);
        if (ValueToWrite(&Text, text))
            written << QStringLiteral("text=%1").arg(text);
        return written.join(u' ');
    }

    TBlankableSpin Spin;
    TBlankableDoubleSpin DoubleSpin;
    TTriStateCheckBox Check;
    QComboBox Combo;
    QLineEdit Text;
};

TEST(ControlMerge, TheFirstItemIsShownAndADifferenceBlanksForGood)
{
    struct TCase {
        const char* What;
        QList<int> Items;
        const char* Written;
    };
    const TCase cases[] = {
        {"one item", {7}, "spin=7 double=7.25 check=1 combo=1 text=text 7"},
        {"all alike", {4, 4, 4}, "spin=4 double=4.25 check=0 combo=1 text=text 4"},
        {"the last differs", {4, 4, 5}, ""},
        {"blank stays blank when the first value comes again", {4, 5, 4}, ""},
        // 1 and 3: odd both, so the tick agrees while the rest differ.
        {"some controls agree", {1, 3}, "check=1"},
    };
    for (const TCase& c : cases) {
        TControls controls;
        controls.Merge(c.Items);
        EXPECT_EQ(controls.Written(), QString::fromLatin1(c.Written)) << c.What;
    }
}

// What a blank control looks like, and that the user's edit of it makes a
// value to write.
TEST(ControlMerge, ABlankControlShowsNothingUntilTheUserSetsIt)
{
    TControls controls;
    controls.Merge({4, 5});
    controls.Spin.show();
    controls.DoubleSpin.show();
    controls.Text.show();
    EXPECT_EQ(controls.Spin.text(), QString());
    EXPECT_EQ(controls.DoubleSpin.text(), QString());
    EXPECT_EQ(controls.Check.checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(controls.Combo.currentIndex(), -1);
    EXPECT_EQ(controls.Text.text(), QString());

    QTest::keyClicks(&controls.Spin, QStringLiteral("12"));
    QTest::keyClick(&controls.DoubleSpin, Qt::Key_Up);
    controls.Check.click();
    controls.Combo.setCurrentIndex(2);
    QTest::keyClicks(&controls.Text, QStringLiteral("new"));
    EXPECT_EQ(controls.Written(), QStringLiteral("spin=12 double=1 check=1 combo=2 text=new"));
}

// An empty text that every item has is a value; the doubles compare at the
// box's decimals.
TEST(ControlMerge, EmptyTextsAndNearlyEqualNumbers)
{
    QLineEdit text;
    MergeValue(&text, QString(), true);
    MergeValue(&text, QString(), false);
    QString written = QStringLiteral("unset");
    EXPECT_TRUE(ValueToWrite(&text, written));
    EXPECT_EQ(written, QString());
    // The same box used again for other items starts afresh.
    MergeValue(&text, QStringLiteral("a"), false);
    EXPECT_FALSE(ValueToWrite(&text, written));
    MergeValue(&text, QStringLiteral("b"), true);
    EXPECT_TRUE(ValueToWrite(&text, written));
    EXPECT_EQ(written, QStringLiteral("b"));

    TBlankableDoubleSpin spin;
    spin.setDecimals(1);
    MergeValue(&spin, 10.5, true);
    MergeValue(&spin, 10.54, false);
    EXPECT_FALSE(spin.IsBlank());
    MergeValue(&spin, 10.56, false);
    EXPECT_TRUE(spin.IsBlank());
}

// Items merged apart from the controls: an empty value blanks each kind of
// control and writes nothing; a value is shown and written back.
TEST(ControlMerge, ValuesMergedElsewhereAreShownAndWrittenBack)
{
    std::optional<int> merged = 2;
    MergeOptional(merged, 2);
    EXPECT_EQ(merged, 2);
    MergeOptional(merged, 3);
    MergeOptional(merged, 2);
    EXPECT_FALSE(merged.has_value());

    TControls controls;
    for (const std::optional<int>& value : {std::optional<int>(1), std::optional<int>()}) {
        ShowMerged(&controls.Spin, value);
        ShowMerged(&controls.DoubleSpin, value ? std::optional<double>(*value + 0.25) : std::nullopt);
        ShowMerged(&controls.Check, value ? std::optional<bool>(true) : std::nullopt);
        ShowMerged(&controls.Combo, value);
        EXPECT_EQ(MergedToWrite<int>(&controls.Spin), value);
        EXPECT_EQ(MergedToWrite<int>(&controls.Combo), value);
        EXPECT_EQ(MergedToWrite<bool>(&controls.Check).has_value(), value.has_value());
        EXPECT_EQ(controls.Written(), value ? u"spin=1 double=1.25 check=1 combo=1 text="_s : u"text="_s);   // the text box untouched
    }
}

}  // namespace
