/*
 * Drives the progress window and checks its bar, title, Cancel button and the global
 * ProgressCancelled flag. GetProgressForm hands out one shared window until FreeProgressForm
 * releases it, so the fixture clears the flag before each test and finalizes the window after it.
 * Cancelling is tried both as a queued click and as a direct call of the handler.
 */
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "dictionary/dialogs/ProgressForm.h"
#include "foundation/Global.h"

namespace {

class ProgressFormTest : public ::testing::Test {
protected:
    void SetUp() override { ProgressCancelled = false; }
    void TearDown() override { FinalizeProgressForm(); }
};

TEST_F(ProgressFormTest, SetProgressTakesOnlyNewValuesFromOneToHundred)
{
    TfrmProgress* form = GetProgressForm();
    int changes = 0;
    QObject::connect(form->prbProgress, &QProgressBar::valueChanged, [&changes] { ++changes; });
    form->SetProgress(40, false);
    EXPECT_EQ(form->prbProgress->value(), 40);
    EXPECT_EQ(form->lblProgress->text(), "40%");
    for (int ignored : {0, 101, -5, 40}) {
        form->SetProgress(ignored, false);
        EXPECT_EQ(form->prbProgress->value(), 40) << ignored;
        EXPECT_EQ(form->lblProgress->text(), "40%") << ignored;
    }
    form->SetProgress(100, false);
    form->SetProgress(100, false);
    EXPECT_EQ(form->lblProgress->text(), "100%");
    // One signal for 40 and one for 100; the ignored values and the repeated 100 send none.
    EXPECT_EQ(changes, 2);
}

TEST_F(ProgressFormTest, ProcessingMessagesLetsCancelBePressed)
{
    TfrmProgress* form = GetProgressForm();
    form->ShowProgressCentered(0, 0, 800, 600);
    // The click waits in the event queue and runs only because SetProgress is told to process
    // messages.
    QTimer::singleShot(0, form->btnCancel, &QPushButton::click);
    form->SetProgress(5, true);
    EXPECT_TRUE(ProgressCancelled);
    EXPECT_EQ(form->windowTitle(), "Cancelling...");
    EXPECT_FALSE(form->btnCancel->isEnabled());
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ProgressFormTest, ANewWindowAfterFreeStartsAfresh)
{
    TfrmProgress* first = GetProgressForm();
    EXPECT_EQ(GetProgressForm(), first);
    EXPECT_FALSE(first->isVisible());
    first->btnCancelClick();
    QPointer<TfrmProgress> released(first);
    FreeProgressForm();
    FreeProgressForm();   // nothing left to release

    TfrmProgress* second = GetProgressForm();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->windowTitle(), "Progress...");
    EXPECT_TRUE(second->btnCancel->isEnabled());
    // The release is a deferred delete, carried out only here. Until then the first window still
    // occupies its memory, so the second cannot get the same address.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(released.isNull());
}

TEST_F(ProgressFormTest, ShowingAgainEnablesCancel)
{
    TfrmProgress* form = GetProgressForm();
    form->ShowProgressCentered(0, 0, 800, 600);
    form->btnCancelClick();
    form->ShowProgressCentered(0, 0, 800, 600);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->btnCancel->isEnabled());
}

TEST_F(ProgressFormTest, ShowCentresOverTheRectangleButNeverOffScreen)
{
    TfrmProgress* form = GetProgressForm();
    form->ShowProgressCentered(100, 50, 1001, 801);
    const QSize size = form->size();
    EXPECT_EQ(form->x(), 100 + (1001 - size.width()) / 2);
    EXPECT_EQ(form->y(), 50 + (801 - size.height()) / 2);

    // The window is larger than this rectangle, so centring gives negative coordinates, which are
    // raised to 0.
    form->ShowProgressCentered(10, 10, 20, 20);
    EXPECT_EQ(form->pos(), QPoint(0, 0));
    EXPECT_EQ(form->size(), size);   // keeps the size it took on first show
}

} // namespace
