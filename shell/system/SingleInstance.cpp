#include "shell/system/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>
#include <memory>
#include <unistd.h>

#include "shell/system/HandOverMessage.h"

namespace {

constexpr int kConnectMs = 1000;
constexpr int kWriteMs = 5000;
// A start that waits longer for the lock goes on as the first instance.
constexpr int kLockWaitMs = 10000;
// A connection that sends no whole message in this time is dropped.
constexpr int kReceiveMs = 5000;

bool WriteAll(QLocalSocket& socket, const QByteArray& message)
{
    if (socket.write(message) != message.size())
        return false;
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(kWriteMs))
            return false;
    return true;
}

}  // namespace

QString InstanceServerName(const QString& userFolder)
{
    const QByteArray hash =
        QCryptographicHash::hash(QDir::cleanPath(userFolder).toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("brushwell-%1-%2").arg(getuid()).arg(QString::fromLatin1(hash));
}

QStringList AbsoluteArguments(const QStringList& arguments)
{
    const QDir current = QDir::current();
    QStringList absolute;
    for (const QString& argument : arguments)
        absolute.append(QDir::cleanPath(current.absoluteFilePath(argument)));
    return absolute;
}

TLocalInstance::TLocalInstance(const QString& userFolder)
    : m_folder(userFolder), m_name(InstanceServerName(userFolder))
{
}

TLocalInstance::~TLocalInstance() = default;

bool TLocalInstance::HandOverToRunningInstance(const QStringList& arguments)
{
    const QStringList absolute = AbsoluteArguments(arguments);
    if (SendToRunningInstance(absolute))
        return true;
    // Of several starts that found nobody, the one holding the lock listens
    // first; the others then find it.
    std::unique_ptr<QLockFile> lock;
    if (!m_folder.isEmpty() && QDir().mkpath(m_folder)) {
        lock = std::make_unique<QLockFile>(QDir(m_folder).filePath(QStringLiteral("Brushwell.instance.lock")));
        if (lock->tryLock(kLockWaitMs) && SendToRunningInstance(absolute))
            return true;
    }
    Listen();
    return false;
}

bool TLocalInstance::SendToRunningInstance(const QStringList& absolute)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kConnectMs))
        return false;
    const bool sent = WriteAll(socket, EncodeHandOver(absolute));
    socket.disconnectFromServer();
    return sent;
}

void TLocalInstance::Listen()
{
    auto server = std::make_unique<QLocalServer>(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Nobody answered under the name: what is left of it is a crashed
    // instance's.
    QLocalServer::removeServer(m_name);
    if (server->listen(m_name))
        m_server = server.release();
}

bool TLocalInstance::IsListening() const
{
    return m_server && m_server->isListening();
}

void TLocalInstance::StartReceiving()
{
    if (!m_server || m_receiving)
        return;
    m_receiving = true;
    connect(m_server, &QLocalServer::newConnection, this, &TLocalInstance::AcceptPending);
    AcceptPending();
}

void TLocalInstance::StopReceiving()
{
    // Closing the server removes its name: a later start finds nobody.
    if (m_server)
        m_server->close();
}

void TLocalInstance::AcceptPending()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection())
        Receive(socket);
}

void TLocalInstance::Receive(QLocalSocket* socket)
{
    auto reader = std::make_shared<THandOverReader>();
    QTimer::singleShot(kReceiveMs, socket, [socket] { socket->abort(); });
    auto read = [this, socket, reader] {
        if (reader->State() != THandOverReader::hrIncomplete)
            return;
        const THandOverReader::TState state = reader->Add(socket->read(reader->Room()));
        if (state == THandOverReader::hrIncomplete)
            return;
        // Whole or refused, the connection has served.
        socket->abort();
        if (state == THandOverReader::hrComplete)
            Q_EMIT CmdLineReceived(reader->Arguments());
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    // What came with the end of the connection is read before it goes.
    connect(socket, &QLocalSocket::disconnected, this, [socket, read] {
        read();
        socket->deleteLater();
    });
    read();
}
