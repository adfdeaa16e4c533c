// A later start of the real program hands over to the running instance:
// build/shell/brushwell, started with a text file and a relative document
// path, exits 0 before any window, and the instance this test owns (for a
// temporary user folder) receives the paths made absolute. Several first
// starts at the same moment end with exactly one running instance, which
// receives the others' arguments (InstanceChild runs the check alone).
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "shell/system/SingleInstance.h"
#include "tests/support/QtPrinters.h"

namespace {

const QString Program = QStringLiteral(BW_TEST_BINARY_DIR "/../shell/brushwell");
const QString InstanceChild = QStringLiteral(BW_TEST_BINARY_DIR "/InstanceChild");

// Lets events run until the process ended or the time is up; a process
// still running then is ended (its own PID only).
bool FinishWithEvents(QProcess& process, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (process.state() == QProcess::NotRunning)
        return true;
    process.kill();
    process.waitForFinished(5000);
    return false;
}

class HandOver : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_user = m_root.filePath(QStringLiteral("user"));
        m_environment.insert(QStringLiteral("BRUSHWELL_DATA_HOME"), m_user);
    }

    QTemporaryDir m_root;
    QString m_user;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(HandOver, ALaterStartOfTheProgramHandsOverAbsolutePathsAndEnds)
{
    ASSERT_TRUE(QFileInfo(Program).isExecutable()) << "build the brushwell target first: " << Program.toStdString();
    TLocalInstance running(m_user);
    ASSERT_FALSE(running.HandOverToRunningInstance({}));
    QList<QStringList> received;
    QObject::connect(&running, &TSingleInstance::CmdLineReceived,
                     [&](const QStringList& arguments) { received.append(arguments); });
    running.StartReceiving();

    QProcess later;
    m_environment.insert(QStringLiteral("BRUSHWELL_STARTUP_TIME"), QStringLiteral("1"));
    later.setProcessEnvironment(m_environment);
    later.setWorkingDirectory(m_root.path());
    later.start(Program, {QStringLiteral("notes.txt"), QStringLiteral("docs/a.bwdoc")});
    ASSERT_TRUE(later.waitForStarted(10000)) << later.errorString().toStdString();
    ASSERT_TRUE(FinishWithEvents(later, 30000)) << "the later start kept running (PID ended)";
    EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later.exitCode(), 0);
    // The program prints this once its main window shows.
    EXPECT_FALSE(later.readAllStandardError().contains("main window shown"));
    // The hand-over of a start that already ended still arrives.
    const QDeadlineTimer deadline(5000);
    while (received.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(received, (QList<QStringList>{{m_root.filePath(QStringLiteral("notes.txt")),
                                             m_root.filePath(QStringLiteral("docs/a.bwdoc"))}}));
}

TEST_F(HandOver, SimultaneousFirstStartsEndWithOneRunningInstance)
{
    ASSERT_TRUE(QFileInfo(InstanceChild).isExecutable()) << InstanceChild.toStdString();
    constexpr int starts = 4;
    // Every start waits for the same moment before its check.
    const QString moment = QString::number(QDateTime::currentMSecsSinceEpoch() + 1500);
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < starts; ++i) {
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->setProcessEnvironment(m_environment);
        processes.back()->start(InstanceChild, {m_user, QString::number(starts - 1), moment,
                                                QStringLiteral("/start/%1").arg(i)});
        ASSERT_TRUE(processes.back()->waitForStarted(10000)) << processes.back()->errorString().toStdString();
    }
    int firsts = 0;
    QStringList received;
    for (const auto& process : processes) {
        EXPECT_TRUE(FinishWithEvents(*process, 30000)) << "an instance check kept running (PID ended)";
        EXPECT_EQ(process->exitCode(), 0);
        const QStringList lines = QString::fromUtf8(process->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        if (lines.value(0) == QStringLiteral("first")) {
            ++firsts;
            received = lines.mid(1);
        }
    }
    EXPECT_EQ(firsts, 1);
    EXPECT_EQ(received.size(), starts - 1);
    for (const QString& line : received)
        EXPECT_TRUE(line.startsWith(QStringLiteral("/start/"))) << line.toStdString();
}

}  // namespace
