// F1 in the main window when the desktop's browser cannot show the help
// page, on a real X server, where Qt hands a page to the desktop's
// launcher (xdg-open). The launcher reports success as soon as it starts, so
// the launcher is watched: one that ends with an error at once (a browser
// that refuses to run as root) leaves the page to the program's own help
// window; one that opens the page, or is still busy starting the browser,
// does not. A launcher of the test's own, first on the PATH, stands for
// the desktop's; the desktop has a program for web pages.
#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QTextBrowser>

#include "platform/desktop/DesktopOpener.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/widgets/HelpWindow.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/DesktopEntries.h"
#include "tests/support/WaitFor.h"

namespace {

class HelpWithoutBrowserOnX11 : public ShellTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "this test needs an X server: run it under tests/support/on-xvfb.sh with QT_QPA_PLATFORM=xcb";
        ShellTest::SetUp();
        // The desktop's own ways, not the recorders of the fixture.
        SetHelpPageOpener(nullptr);
        SetDesktopOpener({});
        m_desktop.InstallEntry(QStringLiteral("browser"), "MimeType=text/html;\n");
        m_bin = m_desktop.FilePath(QStringLiteral("bin"));
        QDir().mkpath(m_bin);
        m_path = qgetenv("PATH");
        qputenv("PATH", m_bin.toLocal8Bit() + ':' + m_path);
    }
    void TearDown() override
    {
        // Only the launchers this test started.
        for (QProcess* launcher : QCoreApplication::instance()->findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
            if (!launcher->program().startsWith(m_bin))
                continue;
            launcher->kill();
            launcher->waitForFinished();
            delete launcher;
        }
        qputenv("PATH", m_path);
        FreeHelpWindow();
        ShellTest::TearDown();
    }

    // The test's launcher: Body after a line that notes its argument.
    QString WriteLauncher(const QByteArray& Body)
    {
        const QString noted = m_desktop.FilePath(QStringLiteral("launched.txt"));
        TTestDesktop::Write(m_bin + QStringLiteral("/xdg-open"),
                            "#!/bin/sh\necho \"$1\" >> '" + noted.toUtf8() + "'\n" + Body);
        QFile::setPermissions(m_bin + QStringLiteral("/xdg-open"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return noted;
    }

    TTestDesktop m_desktop;
    QString m_bin;
    QByteArray m_path;
};

TEST_F(HelpWithoutBrowserOnX11, F1ShowsTheHelpWindowWhenTheBrowserDoesNotStart)
{
    struct TCase {
        const char* Launcher;
        QByteArray Body;
        bool HelpWindow;
    };
    const TCase cases[] = {
        {"the browser refuses to run", "echo 'Running as root is not supported.' >&2\nexit 1\n", true},
        {"the browser shows the page", "exit 0\n", false},
        {"the browser is still starting", "exec sleep 20\n", false},
    };
    TMainForm& form = Start();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QString index = QDir(HelpFolder()).filePath(QStringLiteral("index.html"));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Launcher);
        FreeHelpWindow();
        const QString noted = WriteLauncher(c.Body);
        QFile::remove(noted);

        QTest::keyClick(&form, Qt::Key_F1);
        EXPECT_TRUE(WaitFor([&] { return QFileInfo::exists(noted); }, 5000)) << "the launcher was not started";
        THelpWindow* window = ExistingHelpWindow();
        EXPECT_EQ(window && window->isVisible(), c.HelpWindow);
        if (c.HelpWindow && window)
            EXPECT_EQ(window->Browser()->source(), QUrl::fromLocalFile(index));
    }
}

}  // namespace
