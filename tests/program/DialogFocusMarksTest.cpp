// Every dialog of the program by keyboard: each stop of Tab, on each page
// of its tabs, shows that it has the focus (the Options' font grid drew
// its cells alike with the focus and without).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "tests/program/ProgramDialogs.h"
#include "tests/shell/results/ResultsFixture.h"
#include "tests/support/FocusMarkCheck.h"

namespace {

class DialogFocusMarksTest : public ResultsTest {};

TEST_F(DialogFocusMarksTest, EveryTabStopShowsThatItHasTheFocus)
{
    // A caret that blinks would make a picture differ by itself.
    QApplication::setCursorFlashTime(0);
    StartResults();
    for (const DialogRow& row : EveryProgramDialog()) {
        std::unique_ptr<QWidget> dialog(row.Make());
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get())) << row.Name;
        QWidget* first = QApplication::focusWidget();
        ASSERT_NE(first, nullptr) << row.Name;
        // From the first Tab on, the window shows where the focus is.
        QTest::keyClick(first, Qt::Key_Tab);
        VisitEveryPage(*dialog, row.Name, [&](const std::string& where) {
            // A list that keeps Tab for itself is stepped over: that Tab
            // leaves every list is checked with the lists.
            QList<QWidget*> stops;
            EXPECT_EQ(UnmarkedTabStops(dialog.get(), stops, tkStepOver).join(QStringLiteral(", ")).toStdString(), "")
                << where;
        });
    }
    QApplication::setCursorFlashTime(1000);
}

}  // namespace
