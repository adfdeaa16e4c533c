// The answers to modal dialogs that the tests queue, and the watch of the
// shared test main that rejects a dialog nothing answers.
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/support/DialogAnswer.h"

namespace {

class TOuterDialog : public QDialog {
    Q_OBJECT
public:
    TOuterDialog() { edtName = new QLineEdit(this); }
    QLineEdit* edtName;
};

class TInnerDialog : public QDialog {
    Q_OBJECT
};

// The outer dialog's answer opens the inner one, as a dialog's button
// opens its sub-dialog.
TEST(DialogAnswer, EachAnswerGoesToTheFirstDialogOfItsClass)
{
    TOuterDialog outer;
    TInnerDialog inner;
    int innerResult = -1;
    // Queued inner first: the outer dialog, open first, still gets its own.
    AnswerNextDialog<TInnerDialog>([](TInnerDialog* dialog) { dialog->accept(); });
    AnswerNextDialog<TOuterDialog>([&](TOuterDialog* dialog) {
        dialog->edtName->setText(QStringLiteral("answered"));
        innerResult = inner.exec();
        dialog->accept();
    });
    EXPECT_EQ(outer.exec(), QDialog::Accepted);
    EXPECT_EQ(innerResult, QDialog::Accepted);
    EXPECT_EQ(outer.edtName->text(), QStringLiteral("answered"));
    EXPECT_EQ(PendingDialogAnswers(), 0);
}

TEST(DialogAnswer, AnUnansweredDialogIsRejectedAndFailsItsTest)
{
    TUnansweredDialogWatch watch(20);
    TOuterDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Nobody Answers"));
    int result = -1;
    EXPECT_NONFATAL_FAILURE(result = dialog.exec(), "TOuterDialog \"Nobody Answers\"");
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

// The watch leaves alone a dialog whose answer takes longer than its
// grace, and one with a dialog on top of it.
TEST(DialogAnswer, TheWatchWaitsForARunningAnswerAndADialogOnTop)
{
    TUnansweredDialogWatch watch(20);
    TOuterDialog outer;
    TInnerDialog inner;
    AnswerNextDialog<TOuterDialog>([&](TOuterDialog* dialog) {
        QTest::qWait(100);
        AnswerNextDialog<TInnerDialog>([](TInnerDialog* box) {
            QTest::qWait(100);
            box->accept();
        });
        inner.exec();
        dialog->accept();
    });
    EXPECT_EQ(outer.exec(), QDialog::Accepted);
}

TEST(DialogAnswer, AnAnswerLeftOverFailsItsTestAndIsDropped)
{
    AnswerNextDialog<TInnerDialog>([](TInnerDialog* dialog) { dialog->accept(); });
    TDialogAnswersLeftOver check;
    EXPECT_NONFATAL_FAILURE(check.OnTestEnd(*::testing::UnitTest::GetInstance()->current_test_info()),
                            "1 dialog answer(s) queued, but no such dialog opened");
    EXPECT_EQ(PendingDialogAnswers(), 0);
}

}  // namespace

#include "DialogAnswerTest.moc"
