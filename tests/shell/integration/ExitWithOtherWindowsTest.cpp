// File > Exit ends the real program whatever other windows of it are open:
// here the help window (the program's own, as the desktop opens no page:
// no browser on the path) and the welcome window. A later start then finds
// no instance to hand over to and shows its own main window. On a virtual
// X server the test starts; keys pressed through xdotool.
#include <QTemporaryDir>

#include "tests/shell/integration/ProgramOnX11.h"

namespace {

class ExitWithOtherWindows : public ProgramOnX11Test {
protected:
    QProcessEnvironment EnvironmentOf(const QString& name) const override
    {
        QProcessEnvironment environment = ProgramOnX11Test::EnvironmentOf(name);
        environment.insert(QStringLiteral("PATH"), m_noPrograms.path());
        environment.remove(QStringLiteral("BROWSER"));
        return environment;
    }

    QTemporaryDir m_noPrograms;
};

TEST_F(ExitWithOtherWindows, ExitEndsTheProgramAndALaterStartShowsItsWindow)
{
    const quint32 window = StartInstance(QStringLiteral("user"));
    ASSERT_NE(window, 0u) << "the main window did not show";
    QProcess& program = *m_instances.back();
    const struct {
        const char* Keys;
        const char* Title;
    } opened[] = {{"F1", "^Brushwell Help$"}, {"ctrl+alt+w", "^Welcome"}};
    for (const auto& open : opened) {
        FocusOn(window);
        m_x.Xdotool({QStringLiteral("key"), QString::fromLatin1(open.Keys)});
        ASSERT_TRUE(Within([&] { return !WindowsOf(program, QString::fromLatin1(open.Title)).isEmpty(); }, 10000))
            << open.Keys << " opened no window " << open.Title;
    }

    FocusOn(window);
    // Alt+F4 is the shortcut of File > Exit.
    m_x.Xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")});
    ASSERT_TRUE(Within([&] { return WindowsOf(program, QStringLiteral("^Brushwell$")).isEmpty(); }, 10000))
        << "the main window did not close";
    EXPECT_TRUE(program.waitForFinished(10000)) << "the program kept running after Exit";
    EXPECT_EQ(program.exitCode(), 0);

    EXPECT_NE(StartInstance(QStringLiteral("user")), 0u) << "a later start showed no window";
}

}  // namespace
