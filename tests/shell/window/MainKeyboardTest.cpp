// The main window by keyboard: every stop of Tab shows that it has the
// focus, the result list's row too (Tab from the search box changed none
// of its pixels).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "tests/shell/results/ResultsFixture.h"
#include "tests/support/FocusMarkCheck.h"

namespace {

class MainKeyboardTest : public ResultsTest {};

// "hello" typed into the search box, then Tab round the window.
TEST_F(MainKeyboardTest, EveryTabStopShowsThatItHasTheFocus)
{
    // A caret that blinks would make a picture differ by itself.
    QApplication::setCursorFlashTime(0);
    TMainForm& form = StartResults();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.edtSearchText->setFocus();
    QTest::keyClicks(form.edtSearchText, QStringLiteral("hello"));
    QTRY_COMPARE(form.ResultCount(), 1);
    QList<QWidget*> stops;
    const QStringList unmarked = UnmarkedTabStops(&form, stops);
    QApplication::setCursorFlashTime(1000);
    EXPECT_EQ(unmarked.join(QStringLiteral(", ")).toStdString(), "");
    EXPECT_TRUE(stops.contains(form.sgChinWords));
    EXPECT_EQ(form.ResultCount(), 1);
}

}  // namespace
