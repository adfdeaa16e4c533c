/*
 * Starts soffice in one of two ways. The user's office is launched detached and no process id is
 * kept, while a child office goes through StartChild, which records its id for End. StartHeadless
 * also polls OfficeAnswers until the office responds and then looks up the office's own process,
 * whereas StartShown returns as soon as the child has started. One object holds one child at a
 * time, so both starts call End first, as does the destructor. Process states and children are
 * read from /proc, which ties this code to Linux.
 */
#include "targets/writer/OfficeProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>
#include <QUrl>

#include <signal.h>

#include "targets/writer/WriterRules.h"

namespace {

// A port nobody listens on now; another process may take it before the
// office does, which StartHeadless survives by starting once more.
int FreeLocalPort()
{
    // Port 0 lets the system pick a free port, which closing the server releases again for the
    // office.
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    const int port = server.serverPort();
    server.close();
    return port;
}

// The processes are checked before the clock, so even a timeout of 0 reports those already gone.
// An empty list returns true at once.
bool WaitUntilGone(const QList<qint64>& pids, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        bool any = false;
        for (qint64 pid : pids)
            any = any || TOfficeProcess::ProcessRuns(pid);
        if (!any)
            return true;
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(50);
    }
}

}  // namespace

QString OfficeProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

QString OfficeMissingMessage()
{
    return QStringLiteral("soffice is missing (Debian package libreoffice-writer)");
}

TOfficeProcess::~TOfficeProcess()
{
    End();
}

namespace {

TOfficeProcess::TUserStarter& UserStarter()
{
    // A local static is built on first use, so a starter can be set at any time, even during
    // static initialization.
    static TOfficeProcess::TUserStarter starter;
    return starter;
}

}  // namespace

void TOfficeProcess::SetUserStarter(TUserStarter Starter)
{
    UserStarter() = std::move(Starter);
}

bool TOfficeProcess::StartForUser(const QString& UnoUrl, QString& Error)
{
    // A replaced starter takes over completely: soffice is not even looked for.
    if (UserStarter())
        return UserStarter()(UnoUrl, Error);
    const QString program = OfficeProgram();
    if (program.isEmpty()) {
        Error = OfficeMissingMessage();
        return false;
    }
    // Success means only that the program was launched, not that it already listens at UnoUrl.
    if (!QProcess::startDetached(program, UserArguments(UnoUrl))) {
        Error = QStringLiteral("soffice could not be started");
        return false;
    }
    return true;
}

QStringList TOfficeProcess::UserArguments(const QString& UnoUrl)
{
    return {QStringLiteral("--nologo"), QStringLiteral("--norestore"), QStringLiteral("--writer"),
            OfficeAcceptArgument(UnoUrl)};
}

bool TOfficeProcess::StartShown(const QString& ProfileFolder, const QString& Display, const QString& UnoUrl,
                                QString& Error)
{
    // Ends an earlier child first, as its process object and ids would otherwise be overwritten
    // and lost.
    End();
    m_url = UnoUrl;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), Display);
    // Without this a toolkit plugin could open its windows on the session's Wayland compositor
    // instead of on Display.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return StartChild(UserArguments(UnoUrl), ProfileFolder, environment, Error);
}

bool TOfficeProcess::StartChild(QStringList Arguments, const QString& ProfileFolder,
                                const QProcessEnvironment& Environment, QString& Error)
{
    const QString program = OfficeProgram();
    if (program.isEmpty()) {
        Error = OfficeMissingMessage();
        return false;
    }
    // The office expects its profile as a file URL, which needs an absolute path.
    Arguments.prepend(QStringLiteral("-env:UserInstallation=")
                      + QUrl::fromLocalFile(QDir(ProfileFolder).absolutePath()).toString());
    m_process = new QProcess;
    m_process->setProcessEnvironment(Environment);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->start(program, Arguments);
    if (!m_process->waitForStarted()) {
        Error = QStringLiteral("soffice could not be started: ") + m_process->errorString();
        delete m_process;
        m_process = nullptr;
        return false;
    }
    // Recorded only after a successful start; on failure both the pointer and the id stay empty,
    // so End has nothing to do.
    m_pid = m_process->processId();
    return true;
}

bool TOfficeProcess::StartHeadless(const QString& ProfileFolder, QString& Error, int TimeoutMs, const QString& UnoUrl)
{
    bool quitEarly = false;
    if (StartOnce(ProfileFolder, UnoUrl, Error, TimeoutMs, quitEarly))
        return true;
    // Only an early quit on a port chosen here is worth a second try, since StartOnce then picks a
    // new port. A timeout or a given address fails at once.
    if (!quitEarly || !UnoUrl.isEmpty())
        return false;
    return StartOnce(ProfileFolder, UnoUrl, Error, TimeoutMs, quitEarly);
}

bool TOfficeProcess::StartOnce(const QString& ProfileFolder, const QString& UnoUrl, QString& Error, int TimeoutMs,
                               bool& QuitEarly)
{
    End();
    QuitEarly = false;
    m_url = UnoUrl.isEmpty()
                ? QStringLiteral("uno:socket,host=127.0.0.1,port=%1;urp;StarOffice.ComponentContext").arg(FreeLocalPort())
                : UnoUrl;
    if (!StartChild({QStringLiteral("--headless"), QStringLiteral("--invisible"), QStringLiteral("--nologo"),
                     QStringLiteral("--norestore"), QStringLiteral("--nodefault"), QStringLiteral("--nolockcheck"),
                     OfficeAcceptArgument(m_url)},
                    ProfileFolder, QProcessEnvironment::systemEnvironment(), Error))
        return false;
    QElapsedTimer timer;
    timer.start();
    while (!OfficeAnswers(m_url)) {
        // No event loop runs during this polling, so state() alone would not notice the exit;
        // waitForFinished(0) makes QProcess look without blocking.
        if (m_process->state() == QProcess::NotRunning || m_process->waitForFinished(0)) {
            QuitEarly = true;
            // The message must be built before End, which resets m_pid to 0.
            Error = QStringLiteral("soffice (pid %1) quit before it answered at %2").arg(m_pid).arg(m_url);
            End();
            return false;
        }
        // Checked only between probes, so a slow probe can stretch the wait beyond TimeoutMs.
        if (timer.elapsed() > TimeoutMs) {
            Error = QStringLiteral("soffice (pid %1) did not answer at %2 in %3 s")
                        .arg(m_pid)
                        .arg(m_url)
                        .arg(TimeoutMs / 1000);
            End();
            return false;
        }
        QThread::msleep(100);
    }
    // oosplash starts soffice.bin from a second thread: its children are
    // listed under that thread.
    const QList<qint64> children = ChildPids(m_pid);
    // 0 means that no child was found; End then looks once more.
    m_officePid = children.isEmpty() ? 0 : children.first();
    return true;
}

void TOfficeProcess::End()
{
    // Nothing was started or it has already been ended, so repeated calls do no harm.
    if (m_pid == 0 && !m_process)
        return;
    // An office not waited for may not have been looked for yet.
    if (m_officePid == 0 && m_pid > 0)
        m_officePid = ChildPids(m_pid).value(0);
    QList<qint64> pids;
    for (qint64 pid : {m_pid, m_officePid})
        if (pid > 0)
            pids.append(pid);
    // The id must be positive: kill with 0 would signal our own process group.
    if (m_pid > 0)
        ::kill(pid_t(m_pid), SIGTERM);
    // The started process is our child: reap it while waiting, so that it
    // does not stay as a zombie.
    QElapsedTimer timer;
    timer.start();
    if (m_process)
        m_process->waitForFinished(10000);
    // Both waits share one budget of 10 s: if the child took 3 s to finish, the office's own
    // process gets the remaining 7 s. The lower bound of 0 still allows one check.
    if (!WaitUntilGone(pids, int(qMax<qint64>(0, 10000 - timer.elapsed()))))
        for (qint64 pid : pids)
            if (ProcessRuns(pid))
                ::kill(pid_t(pid), SIGKILL);
    if (m_process) {
        // Reaps the child after a possible SIGKILL, before its process object is deleted.
        m_process->waitForFinished(5000);
        delete m_process;
        m_process = nullptr;
    }
    // The office's own process is not our child and cannot be reaped here, so its end is watched
    // through /proc before the ids are forgotten.
    WaitUntilGone(pids, 5000);
    m_pid = 0;
    m_officePid = 0;
}

bool TOfficeProcess::ProcessRuns(qint64 Pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(Pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // The state follows the closing parenthesis of the command name.
    const QByteArray line = stat.readAll();
    // The last parenthesis counts, because the command name may contain some itself. In "12 (a) S
    // 1" it is at index 5 and the state S at index 7.
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() && line.at(close + 2) != 'Z' && line.at(close + 2) != 'X';
}

// A process that is gone has no task folder and yields an empty list.
QList<qint64> TOfficeProcess::ChildPids(qint64 Pid)
{
    QList<qint64> pids;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(Pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        // A thread may end between the listing and this open; it is then skipped.
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& id : children.readAll().simplified().split(' '))
            if (!id.isEmpty())
                pids.append(id.toLongLong());
    }
    return pids;
}
