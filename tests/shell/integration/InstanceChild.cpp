// The single-instance check of one start, on its own, for the hand-over
// tests. Arguments: the user folder, how many hand-overs the first
// instance waits for, the moment (ms since the epoch) at which to check,
// then the start's own arguments. Prints "first" and one line for each
// hand-over received (within 15 s), or nothing when it handed over.
#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "shell/system/SingleInstance.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4)
        return 2;
    const int expected = arguments[2].toInt();
    const qint64 wait = arguments[3].toLongLong() - QDateTime::currentMSecsSinceEpoch();
    if (wait > 0)
        QThread::msleep(wait);

    TLocalInstance instance(arguments[1]);
    if (instance.HandOverToRunningInstance(arguments.mid(4)))
        return 0;
    std::printf("first\n");
    std::fflush(stdout);
    int received = 0;
    QObject::connect(&instance, &TSingleInstance::CmdLineReceived, [&](const QStringList& handedOver) {
        std::printf("%s\n", qPrintable(handedOver.join(u' ')));
        std::fflush(stdout);
        if (++received == expected)
            QCoreApplication::quit();
    });
    QTimer::singleShot(15000, &app, &QCoreApplication::quit);
    instance.StartReceiving();
    return QCoreApplication::exec();
}
