#pragma once
// The real program on a virtual X server the test starts (and a window
// manager where a test asks for one): instances over user folders of their
// own, their main windows found and focused through xdotool. The test
// starts and ends every process (Xvfb, openbox, the instances) by its id.
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "platform/files/TextFile.h"
#include "tests/support/XSession.h"

class ProgramOnX11Test : public ::testing::Test {
protected:
    static inline const QString Program = QStringLiteral(BW_TEST_BINARY_DIR "/../shell/brushwell");

    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(Program).isExecutable()) << "build the brushwell target first: " << Program.toStdString();
        QString error;
        ASSERT_TRUE(TXSession::Require(QStringLiteral("xdotool"), QStringLiteral("xdotool"), error))
            << error.toStdString();
        ASSERT_TRUE(m_x.Start(error)) << error.toStdString();
    }

    void TearDown() override
    {
        for (const auto& instance : m_instances) {
            if (instance->state() == QProcess::NotRunning)
                continue;
            instance->terminate();
            if (!instance->waitForFinished(10000)) {
                instance->kill();
                instance->waitForFinished(5000);
            }
        }
        m_x.End();
    }

    QString UserFolder(const QString& name) const { return m_root.filePath(name); }

    virtual QProcessEnvironment EnvironmentOf(const QString& name) const
    {
        QProcessEnvironment environment = m_x.Environment();
        environment.insert(QStringLiteral("BRUSHWELL_DATA_HOME"), UserFolder(name));
        return environment;
    }

    // Starts an instance over a user folder of its own, its settings these
    // lines after the usual ones (the target chosen, no welcome window);
    // the id of its main window once it shows (the splash has the same
    // caption and is narrower), 0 when none shows in 30 s.
    quint32 StartInstance(const QString& name, const QStringList& moreSettings = {})
    {
        QDir().mkpath(UserFolder(name));
        const QStringList settings = QStringList{QStringLiteral("[Target Application]"),
                                                 QStringLiteral("TargetAppPrompted=1"),
                                                 QStringLiteral("Application=3"), QStringLiteral("[Help]"),
                                                 QStringLiteral("ShowWelcomeScreen=0"), QStringLiteral("[Data]"),
                                                 QStringLiteral("SaveToShared=0")}
                                     + moreSettings;
        EXPECT_TRUE(WriteTextFileLines(UserFolder(name) + QStringLiteral("/Brushwell.ini"), settings));
        m_instances.push_back(std::make_unique<QProcess>());
        QProcess& process = *m_instances.back();
        process.setProcessEnvironment(EnvironmentOf(name));
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(Program, {});
        if (!process.waitForStarted(10000))
            return 0;
        const QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            for (const QString& window : WindowsOf(process, QStringLiteral("^Brushwell$"))) {
                const QString geometry = m_x.Xdotool({QStringLiteral("getwindowgeometry"), window});
                const int width = geometry.section(QStringLiteral("Geometry: "), 1).section(u'x', 0, 0).toInt();
                if (width > 300)
                    return window.toUInt();
            }
            QThread::msleep(200);
        }
        return 0;
    }

    // The shown windows of the process whose title matches the pattern.
    QStringList WindowsOf(const QProcess& process, const QString& title) const
    {
        QStringList windows;
        const QString found =
            m_x.Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title});
        for (const QString& window : found.split(u'\n', Qt::SkipEmptyParts))
            if (m_x.Xdotool({QStringLiteral("getwindowpid"), window}).toLongLong() == process.processId())
                windows.append(window);
        return windows;
    }

    quint32 Focus() const { return m_x.Xdotool({QStringLiteral("getwindowfocus")}).toUInt(); }

    // Whether the condition holds within the time.
    static bool Within(const std::function<bool()>& condition, int ms = 5000)
    {
        const QDeadlineTimer deadline(ms);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    // Puts the window in front with the focus, as a click into it would
    // (through the window manager where one runs).
    void FocusOn(quint32 window)
    {
        const QString id = QString::number(window);
        if (m_x.ManagerPid() > 0)
            m_x.Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
        m_x.Xdotool({QStringLiteral("windowraise"), id});
        m_x.Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id});
        ASSERT_TRUE(Within([&] { return Focus() == window; })) << "the test could not focus " << window;
    }

    QTemporaryDir m_root;
    TXSession m_x;
    std::vector<std::unique_ptr<QProcess>> m_instances;
};
