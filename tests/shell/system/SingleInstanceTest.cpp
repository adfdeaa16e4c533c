// The single instance over real local sockets in this process: the first
// listens, a later one hands over absolute paths, a crashed instance's name
// is taken over, what is not one well-formed message is dropped, and an
// ending instance is passed over. Each test names its own user folder, so
// nothing meets a running program.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "shell/system/HandOverMessage.h"
#include "shell/system/SingleInstance.h"
#include "tests/support/QtPrinters.h"

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    void TearDown() override { QDir::setCurrent(m_savedCurrent); }

    QString Folder() const { return m_root.path() + QStringLiteral("/user/"); }

    // Collects what the instance receives.
    void Collect(TSingleInstance& instance)
    {
        QObject::connect(&instance, &TSingleInstance::CmdLineReceived,
                         [this](const QStringList& arguments) { m_received.append(arguments); });
    }

    // Lets events run until the condition holds or the time is up.
    template <typename Condition>
    static bool RunUntil(Condition condition, int ms = 5000)
    {
        const QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }

    QTemporaryDir m_root;
    QString m_savedCurrent = QDir::currentPath();
    QList<QStringList> m_received;
};

TEST_F(SingleInstanceTest, ALaterStartHandsOverPathsMadeAbsoluteWhereItRan)
{
    TLocalInstance first(Folder());
    ASSERT_FALSE(first.HandOverToRunningInstance({}));
    ASSERT_TRUE(first.IsListening());
    Collect(first);

    QDir(m_root.path()).mkpath(QStringLiteral("later/docs"));
    QDir::setCurrent(m_root.filePath(QStringLiteral("later")));
    TLocalInstance later(Folder());
    ASSERT_TRUE(later.HandOverToRunningInstance({QStringLiteral("docs/a.bwdoc"), QStringLiteral("/tmp/b.txt")}));

    // What comes during the start-up waits for the main window.
    RunUntil([] { return false; }, 200);
    EXPECT_TRUE(m_received.isEmpty());
    first.StartReceiving();
    ASSERT_TRUE(RunUntil([this] { return !m_received.isEmpty(); }));
    EXPECT_EQ(m_received, (QList<QStringList>{
                              {m_root.filePath(QStringLiteral("later/docs/a.bwdoc")), QStringLiteral("/tmp/b.txt")}}));

    // Another user folder is another program.
    TLocalInstance elsewhere(m_root.filePath(QStringLiteral("other/")));
    EXPECT_FALSE(elsewhere.HandOverToRunningInstance({}));
    EXPECT_TRUE(elsewhere.IsListening());
}

TEST_F(SingleInstanceTest, TheNameOfACrashedInstanceIsTakenOver)
{
    // A crash leaves the socket file behind with nobody listening.
    const QString path = QDir::tempPath() + QLatin1Char('/') + InstanceServerName(Folder());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof(address.sun_path));
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    close(fd);
    ASSERT_TRUE(QFileInfo(path).exists());

    TLocalInstance first(Folder());
    EXPECT_FALSE(first.HandOverToRunningInstance({}));
    EXPECT_TRUE(first.IsListening());
}

TEST_F(SingleInstanceTest, TheRunningInstanceDropsWhatIsNotOneWellFormedMessage)
{
    TLocalInstance first(Folder());
    ASSERT_FALSE(first.HandOverToRunningInstance({}));
    Collect(first);
    first.StartReceiving();

    QByteArray framedGarbage(4, '\0');
    qToBigEndian(quint32(12), framedGarbage.data());
    framedGarbage += "not a stream";
    const QByteArray oversized = QByteArray(4, '\x7f') + QByteArray(70000, 'x');
    for (const QByteArray& message : {framedGarbage, oversized}) {
        QLocalSocket sender;
        sender.connectToServer(InstanceServerName(Folder()));
        ASSERT_TRUE(sender.waitForConnected(2000));
        sender.write(message);
        sender.flush();
        // The instance ends the connection without taking anything.
        EXPECT_TRUE(RunUntil([&] { return sender.state() == QLocalSocket::UnconnectedState; }));
    }
    EXPECT_TRUE(m_received.isEmpty());

    TLocalInstance later(Folder());
    ASSERT_TRUE(later.HandOverToRunningInstance({QStringLiteral("/a.bwdoc")}));
    ASSERT_TRUE(RunUntil([this] { return !m_received.isEmpty(); }));
    EXPECT_EQ(m_received, (QList<QStringList>{{QStringLiteral("/a.bwdoc")}}));
}

// An ending instance takes no hand-over: the next start is the first.
TEST_F(SingleInstanceTest, AnInstanceThatStoppedReceivingIsNoLongerFound)
{
    TLocalInstance ending(Folder());
    ASSERT_FALSE(ending.HandOverToRunningInstance({}));
    Collect(ending);
    ending.StartReceiving();
    ending.StopReceiving();
    EXPECT_FALSE(ending.IsListening());

    TLocalInstance next(Folder());
    EXPECT_FALSE(next.HandOverToRunningInstance({QStringLiteral("/a.bwdoc")}));
    EXPECT_TRUE(next.IsListening());
    RunUntil([] { return false; }, 200);
    EXPECT_TRUE(m_received.isEmpty());
}

}  // namespace
