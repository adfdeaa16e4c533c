// The clipboard watch on a real X server: another X client (xclip) owns
// the clipboard, and the change reaches the main window through the X
// server. Suites named *OnX11 run only under xvfb-run with the xcb
// platform (tests/CMakeLists.txt registers them so).
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QClipboard>
#include <QMimeData>
#include <QDialog>
#include <QTest>

#include "shell/clipboard/X11ClipboardText.h"
#include "shell/results/ResultListModel.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/CharDataFixture.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WaitFor.h"

namespace {

class ClipboardWatchOnX11 : public ShellTest {
protected:
    void TearDown() override
    {
        if (m_copier.state() != QProcess::NotRunning) {
            m_copier.kill();
            m_copier.waitForFinished(5000);
        }
        ShellTest::TearDown();
    }

    // xclip owns the clipboard with the text and serves it until ended.
    void CopyInAnotherProgram(const QByteArray& text)
    {
        const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
        ASSERT_FALSE(xclip.isEmpty()) << "xclip is missing (Debian package xclip)";
        // -quiet keeps xclip in the foreground, serving the clipboard, so
        // that the process started here is the one ended.
        m_copier.start(xclip, {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
        ASSERT_TRUE(m_copier.waitForStarted(5000)) << m_copier.errorString().toStdString();
        m_copier.write(text);
        m_copier.closeWriteChannel();
        ASSERT_TRUE(m_copier.waitForBytesWritten(30000));
    }

    // The main window shown and activated once over the sample character
    // data, on an X server.
    TMainForm& StartShown()
    {
        EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "this test needs an X server: run it under xvfb-run with QT_QPA_PLATFORM=xcb";
        QString error;
        EXPECT_TRUE(WriteCharDataFixture(m_shared, SampleCharDataSources(), error)) << error.toStdString();
        TMainForm& form = Start();
        form.show();
        form.FirstFormActivate();
        return form;
    }

    QProcess m_copier;
};

TEST_F(ClipboardWatchOnX11, AWordCopiedInAnotherProgramIsListed)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "this test needs an X server: run it under xvfb-run with QT_QPA_PLATFORM=xcb";
    const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    ASSERT_FALSE(xclip.isEmpty()) << "xclip is missing (Debian package xclip)";

    QString error;
    ASSERT_TRUE(WriteCharDataFixture(m_shared, SampleCharDataSources(), error)) << error.toStdString();
    TMainForm& form = Start();
    form.show();
    form.FirstFormActivate();
    form.findChild<QAction*>(QStringLiteral("actToolsWatchClipBd"))->trigger();
    ASSERT_TRUE(GetOptions()->WatchClipboard);

    // -quiet keeps xclip in the foreground, serving the clipboard, so that
    // the process started here is the one ended below.
    QProcess copier;
    copier.start(xclip, {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    ASSERT_TRUE(copier.waitForStarted(5000)) << copier.errorString().toStdString();
    copier.write(QStringLiteral("中國").toUtf8());
    copier.closeWriteChannel();

    const QDeadlineTimer deadline(15000);
    while (form.ResultCount() == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    copier.kill();
    copier.waitForFinished(5000);

    ASSERT_EQ(form.ResultCount(), 1);
    EXPECT_EQ(GetDictionary()->GetSimplified(form.SelectedResult()->Id), QStringLiteral("中国"));
    EXPECT_EQ(form.StatusText().trimmed(), QStringLiteral("Clipboard text found - converted from Traditional Chinese"));
}

// A copy far longer than the watch's cut, sent in pieces: only its start is
// kept, and the lookup reports the text as truncated. The word is in the
// simplified script: the sample character data do not know 國, so 中國
// would be cut into two characters.
TEST_F(ClipboardWatchOnX11, OnlyTheStartOfALongCopyIsRead)
{
    TMainForm& form = StartShown();
    const QByteArray copied = QStringLiteral("中国").toUtf8() + QByteArray(20 * 1024 * 1024, 'a');
    CopyInAnotherProgram(copied);
    WaitFor([] { return QGuiApplication::clipboard()->mimeData()->hasText(); }, 5000);

    QByteArray start;
    ASSERT_TRUE(ReadX11ClipboardText(4096, start));
    EXPECT_GE(start.size(), 4096);
    EXPECT_LE(start.size(), 4100);
    EXPECT_EQ(start, copied.left(start.size()));

    form.findChild<QAction*>(QStringLiteral("actToolsWatchClipBd"))->trigger();
    ASSERT_EQ(form.ResultCount(), 1);
    EXPECT_EQ(GetDictionary()->GetSimplified(form.SelectedResult()->Id), QStringLiteral("中国"));
    EXPECT_EQ(form.StatusText().trimmed(), QStringLiteral("Clipboard text truncated"));
}

// A copy another program makes while Options is open is looked up once
// Options is closed with Escape.
TEST_F(ClipboardWatchOnX11, ACopyMadeWhileOptionsIsOpenIsLookedUpWhenItCloses)
{
    TMainForm& form = StartShown();
    form.findChild<QAction*>(QStringLiteral("actToolsWatchClipBd"))->trigger();
    ASSERT_TRUE(GetOptions()->WatchClipboard);
    ASSERT_EQ(form.ResultCount(), 0);

    bool copied = false;
    AnswerNextModal(QDialog::staticMetaObject, [&](QWidget* dialog) {
        CopyInAnotherProgram(QStringLiteral("中国").toUtf8());
        copied = WaitFor([] { return QGuiApplication::clipboard()->text() == QStringLiteral("中国"); }, 10000);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    form.findChild<QAction*>(QStringLiteral("actToolsOptions"))->trigger();
    ASSERT_TRUE(copied) << "the copy did not reach the program while Options was open";
    EXPECT_TRUE(WaitFor([&] { return form.ResultCount() == 1; }, 5000)) << "the copy was not looked up";
    ASSERT_EQ(form.ResultCount(), 1);
    EXPECT_EQ(GetDictionary()->GetSimplified(form.SelectedResult()->Id), QStringLiteral("中国"));
}

}  // namespace
