#pragma once
// Runs a piece of code in a forked child whose address space may grow by
// only a little, so that a test can show that a size read from hostile
// input is never allocated at once. Without the limit such an allocation
// would simply succeed on most machines and prove nothing.
#include <QFile>

#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The result of Body in a child allowed ExtraBytes of address space beyond
// what this process maps now: 1 true, 0 false, -1 when the child threw
// (for example std::bad_alloc), died or could not be started.
inline int RunWithLimitedMemory(const std::function<bool()>& Body, qint64 ExtraBytes)
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const qint64 mappedPages = statm.readAll().split(' ').value(0).toLongLong();
    const qint64 limit = mappedPages * ::sysconf(_SC_PAGESIZE) + ExtraBytes;
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        const rlimit cap{rlim_t(limit), rlim_t(limit)};
        ::setrlimit(RLIMIT_AS, &cap);
        ::alarm(60);   // a child that hangs fails the test instead of stalling it
        // Nothing may leave the child but its exit: an escaping exception
        // would run the rest of the test program here.
        try {
            ::_exit(Body() ? 1 : 0);
        } catch (...) {
            ::_exit(2);
        }
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status) == 1 ? 1 : (WEXITSTATUS(status) == 0 ? 0 : -1);
}
