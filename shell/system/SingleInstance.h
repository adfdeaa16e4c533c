#pragma once
// One running program per user and user data folder. A later start hands
// its command-line arguments to the running instance and ends; the running
// instance receives them. The interface is what main() and the main window
// use; tests install a fake in its place.
//
// The local form: a QLocalServer restricted to the user, named after the
// user id and a hash of the user folder (so that tests with their own
// folders never meet a real running program). A later start connects,
// sends its arguments made absolute against its own working directory and
// ends. When nobody answers, a lock file in the user folder lets exactly
// one of several simultaneous starts become the first; it removes a server
// name left by a crash and listens. Any failure here leaves a program that
// starts as usual, only without the hand-over.
#include <QObject>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // Hands the arguments to a running instance: true when it took them
    // (this process then ends with 0 before any window); false when this
    // is the first instance, which from now on listens.
    virtual bool HandOverToRunningInstance(const QStringList& arguments) = 0;
    // From now on later starts' arguments arrive as CmdLineReceived, the
    // ones that came during start-up first.
    virtual void StartReceiving() = 0;
    // The program is ending: later starts no longer reach it, and the
    // next one starts as the first instance.
    virtual void StopReceiving() = 0;

Q_SIGNALS:
    // The absolute paths a later start handed over.
    void CmdLineReceived(const QStringList& arguments);
};

// The server name for a user folder: "brushwell-<user id>-<hash>".
QString InstanceServerName(const QString& userFolder);
// The arguments made absolute against the current working directory.
QStringList AbsoluteArguments(const QStringList& arguments);

class TLocalInstance : public TSingleInstance {
    Q_OBJECT
public:
    // userFolder: the folder of the name and the lock file
    // (ChosenUserFolder before start-up).
    explicit TLocalInstance(const QString& userFolder);
    ~TLocalInstance() override;

    bool HandOverToRunningInstance(const QStringList& arguments) override;
    void StartReceiving() override;
    void StopReceiving() override;
    // Whether this instance listens for later starts.
    bool IsListening() const;

private:
    bool SendToRunningInstance(const QStringList& absolute);
    void Listen();
    void AcceptPending();
    void Receive(QLocalSocket* socket);

    QString m_folder;
    QString m_name;
    QLocalServer* m_server = nullptr;
    bool m_receiving = false;
};
