#pragma once
// A virtual X server of the test's own, and on request a window manager on
// it (openbox): child processes started here and ended by their process
// ids, never by name. The programs the test starts on that display get
// its environment (the display, the xcb platform, scratch folders for the
// desktop's caches and settings); the X tools (xdotool, import) run there
// too. A missing tool fails with the name of its Debian package.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

class TXSession {
public:
    TXSession() = default;
    ~TXSession() { End(); }
    TXSession(const TXSession&) = delete;
    TXSession& operator=(const TXSession&) = delete;

    // Xvfb on a display number it picks itself (-displayfd: it writes the
    // number once it takes connections). False with the reason.
    bool Start(QString& Error)
    {
        if (!Require(QStringLiteral("Xvfb"), QStringLiteral("xvfb"), Error))
            return false;
        m_xvfb.setProgram(QStandardPaths::findExecutable(QStringLiteral("Xvfb")));
        m_xvfb.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("1280x900x24")});
        m_xvfb.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_xvfb.start();
        if (!m_xvfb.waitForStarted(10000)) {
            Error = QStringLiteral("Xvfb could not be started: ") + m_xvfb.errorString();
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        while (!m_xvfb.canReadLine() && timer.elapsed() < 20000 && m_xvfb.state() == QProcess::Running)
            m_xvfb.waitForReadyRead(100);
        const QString number = QString::fromLatin1(m_xvfb.readLine()).trimmed();
        if (number.isEmpty()) {
            Error = QStringLiteral("Xvfb (pid %1) named no display").arg(m_xvfb.processId());
            return false;
        }
        m_display = u':' + number;
        return true;
    }

    // openbox on the display; returns once it manages windows (its
    // --startup command has run).
    bool StartWindowManager(QString& Error)
    {
        if (!Require(QStringLiteral("openbox"), QStringLiteral("openbox"), Error))
            return false;
        const QString ready = m_dir.filePath(QStringLiteral("openbox-ready"));
        m_manager.setProcessEnvironment(Environment());
        m_manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_manager.start(QStandardPaths::findExecutable(QStringLiteral("openbox")),
                        {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                         QStringLiteral("touch %1").arg(ready)});
        if (!m_manager.waitForStarted(10000)) {
            Error = QStringLiteral("openbox could not be started: ") + m_manager.errorString();
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        while (!QFile::exists(ready)) {
            if (timer.elapsed() > 20000 || m_manager.state() != QProcess::Running) {
                Error = QStringLiteral("openbox (pid %1) did not start managing").arg(m_manager.processId());
                return false;
            }
            QThread::msleep(50);
        }
        return true;
    }

    QString Display() const { return m_display; }
    qint64 ServerPid() const { return m_xvfb.processId(); }
    qint64 ManagerPid() const { return m_manager.processId(); }

    // The environment of a program on this display.
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        for (const char* folder : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            environment.insert(QString::fromLatin1(folder), m_dir.filePath(QString::fromLatin1(folder)));
        return environment;
    }

    // Runs an X tool on the display; its standard output, trimmed. False
    // when it fails or hangs (then ended by its id).
    bool Run(const QString& Tool, const QStringList& Arguments, QString& Output, int TimeoutMs = 15000) const
    {
        Output.clear();
        const QString program = QStandardPaths::findExecutable(Tool);
        if (program.isEmpty()) {
            Output = Tool + QStringLiteral(" is missing");
            return false;
        }
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.start(program, Arguments);
        if (!process.waitForStarted(5000))
            return false;
        if (!process.waitForFinished(TimeoutMs)) {
            process.kill();
            process.waitForFinished(5000);
            return false;
        }
        Output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    QString Xdotool(const QStringList& Arguments) const
    {
        QString output;
        return Run(QStringLiteral("xdotool"), Arguments, output) ? output : QString();
    }

    // The whole screen into Path (imagemagick's import).
    bool Screenshot(const QString& Path) const
    {
        QDir().mkpath(QFileInfo(Path).path());
        QString output;
        return Run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), Path}, output);
    }

    // Ends the window manager, then the server: each by its id.
    void End()
    {
        for (QProcess* process : {&m_manager, &m_xvfb}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(10000)) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    // Whether the tools the X tests use are installed; the missing one by
    // its Debian package.
    static bool Require(const QString& Tool, const QString& Package, QString& Error)
    {
        if (!QStandardPaths::findExecutable(Tool).isEmpty())
            return true;
        Error = QStringLiteral("%1 is missing (Debian package %2)").arg(Tool, Package);
        return false;
    }

private:
    QTemporaryDir m_dir;
    QProcess m_xvfb;
    QProcess m_manager;
    QString m_display;
};
