#pragma once
// Starting LibreOffice so that it listens for our UNO connection. For the
// user the office is started detached, with its window and a new Writer
// document for the words, with the user's profile, and never ended by us
// (a running office takes the --accept over and opens the document). For
// tests and benchmarks it is a child process with a private profile,
// headless on a free local port or shown as for the user on a display the
// test owns; both its process ids are recorded (the started oosplash and
// its soffice.bin child) and it is ended by those ids only, never by name.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

// The soffice program on the PATH, empty when missing.
QString OfficeProgram();
// The message for a missing soffice, naming its Debian package.
QString OfficeMissingMessage();

// Whether an office answers at the UNO address (a UNO connection is made
// and dropped). Without the UNO layer: never.
bool OfficeAnswers(const QString& UnoUrl);

class TOfficeProcess {
public:
    TOfficeProcess() = default;
    ~TOfficeProcess();
    TOfficeProcess(const TOfficeProcess&) = delete;
    TOfficeProcess& operator=(const TOfficeProcess&) = delete;

    // The user's office, visible with a new Writer document (--nologo
    // --norestore --writer), listening at UnoUrl. False with the reason
    // when soffice is missing or does not start.
    static bool StartForUser(const QString& UnoUrl, QString& Error);
    // Its arguments.
    static QStringList UserArguments(const QString& UnoUrl);
    // Replaces how StartForUser starts the office; an empty function
    // restores soffice. Test programs put one in place that starts nothing,
    // so that no test ever leaves a detached office behind.
    using TUserStarter = std::function<bool(const QString& UnoUrl, QString& Error)>;
    static void SetUserStarter(TUserStarter Starter);

    // A headless child office with its profile in ProfileFolder, listening
    // on a free port of 127.0.0.1; waits (polling every 100 ms, up to
    // TimeoutMs) until it answers, and starts once more on a new port when
    // it quit before answering. A given UnoUrl is listened at instead (an
    // office started again at the same address), without a second try.
    // False with the reason.
    bool StartHeadless(const QString& ProfileFolder, QString& Error, int TimeoutMs = 60000,
                       const QString& UnoUrl = QString());
    // A child office started as StartForUser starts the user's, but with
    // its profile in ProfileFolder and on the X display Display; it is not
    // waited for. False with the reason.
    bool StartShown(const QString& ProfileFolder, const QString& Display, const QString& UnoUrl, QString& Error);
    // The address to connect to, once started.
    QString Url() const { return m_url; }
    // The started process and the office's own process, 0 when not known.
    qint64 Pid() const { return m_pid; }
    qint64 OfficePid() const { return m_officePid; }
    // Ends the recorded processes: SIGTERM, up to 10 s for both to go,
    // then SIGKILL to whichever remains. Both ids are forgotten.
    void End();

    // Whether a process of that id still runs (a zombie counts as gone).
    static bool ProcessRuns(qint64 Pid);
    // The ids of the children of Pid, read over all its threads.
    static QList<qint64> ChildPids(qint64 Pid);

private:
    // The child process with the arguments, its profile in ProfileFolder;
    // False with the reason.
    bool StartChild(QStringList Arguments, const QString& ProfileFolder, const QProcessEnvironment& Environment,
                    QString& Error);
    bool StartOnce(const QString& ProfileFolder, const QString& UnoUrl, QString& Error, int TimeoutMs,
                   bool& QuitEarly);

    class QProcess* m_process = nullptr;
    QString m_url;
    qint64 m_pid = 0;
    qint64 m_officePid = 0;
};
