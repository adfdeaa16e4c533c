/*
 * Tests the status line from its text through its timer to its mouse click. StatusBarText runs
 * alone as a plain function, while the other tests start the main window and read back its label,
 * tmStatBar and ProgressCancelled. Shown text carries one leading space, so a cleared line reads
 * as a single space.
 */
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "shell/window/StatusMessages.h"
#include "tests/shell/ShellFixture.h"

TEST(StatusBarText, RemovesOnlyAsciiBlanksAndControlsAtTheEnds)
{
    struct TCase {
        QString Text;
        QString Shown;
    };
    // The \x01 row and the last one rule out QString::trimmed(), which would keep that control
    // character and strip U+3000 and U+00A0.
    const QList<TCase> cases = {
        {QStringLiteral("  found  "), QStringLiteral(" found")},
        {QStringLiteral("\t\r\nfound\x01"), QStringLiteral(" found")},
        {QStringLiteral("a  b"), QStringLiteral(" a  b")},
        {QString(), QStringLiteral(" ")},
        {QStringLiteral("   "), QStringLiteral(" ")},
        {u"\u3000中国\u00a0"_qs, u" \u3000中国\u00a0"_qs},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(StatusBarText(c.Text), c.Shown) << c.Text.toStdString();
}

TEST_F(ShellTest, StatusMessagesTimeOutWithTheirOwnTimeout)
{
    TMainForm& form = Start();
    form.ShowStatusMessage(QStringLiteral("  first  "), 5000);
    EXPECT_EQ(form.StatusText(), QStringLiteral(" first"));
    EXPECT_TRUE(form.tmStatBar->isActive());
    EXPECT_EQ(form.tmStatBar->interval(), 5000);

    form.ShowStatusMessage(QStringLiteral("second"), 30);   // restarts with its own timeout
    EXPECT_EQ(form.tmStatBar->interval(), 30);
    EXPECT_TRUE(form.tmStatBar->isActive());
    // The wait runs the event loop, which the 30 ms timer needs to fire; 2000 ms is only the upper
    // limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.StatusText() == QStringLiteral(" "); }, 2000));
    EXPECT_FALSE(form.tmStatBar->isActive());

    form.ShowStatusMessage(QStringLiteral("stays"), 0);
    EXPECT_FALSE(form.tmStatBar->isActive());
    // An empty text starts no timer despite its 1000 ms.
    form.ShowStatusMessage(QString(), 1000);
    EXPECT_EQ(form.StatusText(), QStringLiteral(" "));
    EXPECT_FALSE(form.tmStatBar->isActive());
}

TEST_F(ShellTest, AClickOnTheStatusBarCancelsTheLongOperation)
{
    TMainForm& form = Start();
    ProgressCancelled = false;
    QTest::mouseClick(form.lblStatus, Qt::LeftButton);
    EXPECT_TRUE(ProgressCancelled);
}
