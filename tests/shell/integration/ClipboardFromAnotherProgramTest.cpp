// The clipboard watch on a real X server: another X client (xclip) owns
// the clipboard, and the change reaches the main window through the X
// server. Suites named *OnX11 run only under xvfb-run with the xcb
// platform (tests/CMakeLists.txt registers them so).
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

#include "shell/results/ResultListModel.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/CharDataFixture.h"
#include "tests/support/QtPrinters.h"

namespace {

class ClipboardWatchOnX11 : public ShellTest {};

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

}  // namespace
