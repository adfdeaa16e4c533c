// Opening a file with the desktop's program on a real X server, where Qt
// hands it to the desktop's launcher (xdg-open), which starts for any
// file and says nothing when no program takes it. A launcher of the
// test's own, first on the PATH, notes what it was given; the desktop's
// programs are the test's own.
#include <QFile>
#include <QGuiApplication>
#include <QUrl>
#include <gtest/gtest.h>

#include "platform/desktop/DesktopOpener.h"
#include "tests/support/DesktopEntries.h"
#include "tests/support/WaitFor.h"

namespace {

TEST(DesktopOpenerOnX11, AFileNoProgramOpensIsNotHandedToTheLauncher)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "this test needs an X server: run it under tests/support/on-xvfb.sh with QT_QPA_PLATFORM=xcb";
    const TTestDesktop desktop;
    const QString bin = desktop.FilePath(QStringLiteral("bin"));
    const QString noted = desktop.FilePath(QStringLiteral("launched.txt"));
    ASSERT_TRUE(QDir().mkpath(bin));
    TTestDesktop::Write(bin + QStringLiteral("/xdg-open"),
                        "#!/bin/sh\necho \"$1\" >> '" + noted.toUtf8() + "'\n");
    QFile::setPermissions(bin + QStringLiteral("/xdg-open"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.toLocal8Bit() + ':' + path);
    const QString pdf = desktop.FilePath(QStringLiteral("export.pdf"));
    TTestDesktop::Write(pdf, "%PDF-1.4\n");
    const auto launched = [&] {
        QFile file(noted);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    };

    // No program for a PDF: the opener says so, and nothing starts.
    EXPECT_FALSE(OpenDesktopUrl(QUrl::fromLocalFile(pdf)));
    EXPECT_FALSE(WaitFor([&] { return !launched().isEmpty(); }, 1000)) << "the launcher was started";
    // A viewer installed: the launcher gets the file.
    desktop.InstallEntry(QStringLiteral("viewer"), "MimeType=application/pdf;\n");
    EXPECT_TRUE(OpenDesktopUrl(QUrl::fromLocalFile(pdf)));
    EXPECT_TRUE(WaitFor([&] { return !launched().isEmpty(); }, 5000));
    EXPECT_EQ(QUrl(launched()).toLocalFile(), pdf);
    qputenv("PATH", path);
}

}  // namespace
