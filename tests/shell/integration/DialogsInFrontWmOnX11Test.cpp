// Under a window manager that stacks windows (openbox, which the suite's
// command starts and ends: suites named *WmOnX11), the dialogs a
// stay-on-top main window opens are stacked above it, in the full view
// with Always On Top and in the mini view's strip. Saves build/screenshots/mini-view-dialog.png, the screen
// with the About window over the strip, for a person to look at.
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>

#include "tests/shell/ShellFixture.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/WaitFor.h"

namespace {

class DialogsInFrontWmOnX11 : public ShellTest {
protected:
    // The root window's property, as xprop prints it.
    QString RootProperty(const char* name) const
    {
        QProcess xprop;
        xprop.start(m_xprop, {QStringLiteral("-root"), QString::fromLatin1(name)});
        xprop.waitForFinished(5000);
        return QString::fromLatin1(xprop.readAllStandardOutput());
    }

    // The client windows from the bottom of the stack to its top.
    QList<WId> Stacking() const
    {
        QList<WId> windows;
        const QString text = RootProperty("_NET_CLIENT_LIST_STACKING");
        for (const QString& item : text.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            windows << item.trimmed().toULongLong(nullptr, 16);
        return windows;
    }

    // Opens the command's dialog and answers whether the window manager
    // stacked it above the main window.
    bool OpensAbove(TMainForm& form, const char* command, const QString& screenshot = {})
    {
        bool above = false;
        AnswerNextModal(QDialog::staticMetaObject, [&](QWidget* dialog) {
            const auto stackedAbove = [&] {
                const QList<WId> stack = Stacking();
                const qsizetype own = stack.indexOf(dialog->windowHandle()->winId());
                return own >= 0 && own > stack.indexOf(form.windowHandle()->winId());
            };
            // The window manager stacks a new window when it maps it.
            WaitFor([&] { return Stacking().contains(dialog->windowHandle()->winId()); }, 5000);
            WaitFor([] { return false; }, 300);
            above = stackedAbove();
            if (!screenshot.isEmpty())
                EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(screenshot));
            static_cast<QDialog*>(dialog)->reject();
        });
        form.findChild<QAction*>(QString::fromLatin1(command))->trigger();
        return above;
    }

    static bool Exposed(QWidget& window)
    {
        return WaitFor([&window] { return window.windowHandle() && window.windowHandle()->isExposed(); }, 5000);
    }

    QString m_xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
};

TEST_F(DialogsInFrontWmOnX11, DialogsAreStackedAboveTheStayOnTopWindow)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "this test needs an X server: run it under xvfb-run with QT_QPA_PLATFORM=xcb";
    ASSERT_FALSE(m_xprop.isEmpty()) << "xprop is missing (Debian package x11-utils)";
    ASSERT_TRUE(RootProperty("_NET_SUPPORTING_WM_CHECK").contains(QStringLiteral("window id")))
        << "no window manager: run this suite with openbox (support/on-xvfb.sh --wm)";
    TMainForm& form = Start();
    form.show();
    ASSERT_TRUE(Exposed(form));
    form.SetAlwaysOnTop(true);
    ASSERT_TRUE(Exposed(form));
    for (const char* command : {"actToolbarCustomize", "actToolsOptions", "actHelpAboutBW"})
        EXPECT_TRUE(OpensAbove(form, command)) << "always on top: " << command;

    form.SetMiniView(true);
    ASSERT_TRUE(Exposed(form));
    for (const char* command : {"actToolbarCustomize", "actToolsOptions"})
        EXPECT_TRUE(OpensAbove(form, command)) << "mini view: " << command;
    const QString folder = QDir::cleanPath(QStringLiteral(BW_TEST_BINARY_DIR "/../screenshots"));
    QDir().mkpath(folder);
    EXPECT_TRUE(OpensAbove(form, "actHelpAboutBW", folder + QStringLiteral("/mini-view-dialog.png")));
}

}  // namespace
