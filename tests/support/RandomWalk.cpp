#include "tests/support/RandomWalk.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSet>
#include <csignal>
#include <cstdio>
#include <exception>
#include <gtest/gtest-spi.h>
#include <string>
#include <unistd.h>

int TWalkDice::Pick(int n)
{
    if (n < 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(m_generator);
}

namespace {

// What a crash prints: the walk's seed and the steps run so far, kept
// ready as bytes because the signal handler may not build them.
std::string walkCrashLog;

void PrintWalkOnCrash(int signal)
{
    const std::string text = "\nThe random walk crashed; its steps so far:\n" + walkCrashLog;
    (void)!::write(STDERR_FILENO, text.data(), text.size());
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Installs the crash printer for the life of the object.
class TWalkCrashPrinter {
public:
    TWalkCrashPrinter()
    {
        m_segv = std::signal(SIGSEGV, PrintWalkOnCrash);
        m_abort = std::signal(SIGABRT, PrintWalkOnCrash);
        m_fpe = std::signal(SIGFPE, PrintWalkOnCrash);
    }
    ~TWalkCrashPrinter()
    {
        std::signal(SIGSEGV, m_segv);
        std::signal(SIGABRT, m_abort);
        std::signal(SIGFPE, m_fpe);
    }

private:
    void (*m_segv)(int);
    void (*m_abort)(int);
    void (*m_fpe)(int);
};

quint32 WalkRandomSeed()
{
    return std::random_device()();
}

int WalkEnvironmentInt(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariable(name).toInt(&ok);
    return ok && value > 0 ? value : fallback;
}

// Runs one step from its seed: the kind of step by weight, then its own
// choices. Returns its printed name.
QString RunWalkStep(const TWalkSubject& subject, quint32 stepSeed)
{
    TWalkDice dice(stepSeed);
    int total = 0;
    for (const TWalkStep& step : subject.Steps)
        total += qMax(step.Weight, 0);
    int pick = dice.Pick(total);
    for (const TWalkStep& step : subject.Steps) {
        pick -= qMax(step.Weight, 0);
        if (pick < 0) {
            const QString detail = step.Run(dice);
            return detail.isEmpty() ? step.Name : step.Name + QLatin1String(": ") + detail;
        }
    }
    return QString();
}

// Runs a step and the checks after it; returns what failed, or an empty
// text. A test failure the step or the check reports (an unscripted
// message box, an unanswered dialog) counts as the step's failure.
QString RunCheckedStep(const TWalkSubject& subject, quint32 stepSeed, QString& name)
{
    ::testing::TestPartResultArray reported;
    QString failure;
    {
        ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reported);
        try {
            name = RunWalkStep(subject, stepSeed);
            failure = subject.Check();
        } catch (const std::exception& error) {
            failure = QLatin1String("escaped error: ") + QString::fromLocal8Bit(error.what());
        } catch (...) {
            failure = QLatin1String("escaped error: an unknown exception");
        }
    }
    for (int i = 0; i < reported.size() && failure.isEmpty(); ++i) {
        const ::testing::TestPartResult& part = reported.GetTestPartResult(i);
        if (part.failed())
            failure = QStringLiteral("test failure: %1 (%2:%3)")
                          .arg(QString::fromUtf8(part.message()).simplified(), QString::fromUtf8(part.file_name()))
                          .arg(part.line_number());
    }
    return failure;
}

// A failure's kind: its text up to the first quote, numbers aside (a line
// or a word number moves as steps are dropped; the quoted texts are the
// values found). Shortening keeps only the step lists that fail the same
// way.
QString WalkFailureKind(const QString& failure)
{
    QString kind = failure.section(QLatin1Char('"'), 0, 0);
    kind.removeIf([](QChar ch) { return ch.isDigit(); });
    return kind;
}

QString NumberedWalkSteps(const QStringList& names)
{
    QString text;
    for (int i = 0; i < names.size(); ++i)
        text += QStringLiteral("  %1. %2\n").arg(i + 1).arg(names.at(i));
    return text;
}

QString WalkSeedList(const QList<quint32>& seeds)
{
    QStringList numbers;
    for (quint32 seed : seeds)
        numbers << QString::number(seed) + QLatin1Char('u');
    return QLatin1Char('{') + numbers.join(QLatin1String(", ")) + QLatin1Char('}');
}

// Delta debugging over the recorded step seeds: drops chunks of steps while
// the replay still fails the same way, halving the chunks when none can go,
// until single steps cannot go or the time is up.
QList<quint32> ShortenWalk(const TWalkSubject& subject, QList<quint32> failing, const QString& kind,
                           const QDeadlineTimer& deadline)
{
    int parts = 2;
    while (failing.size() >= 2 && !deadline.hasExpired()) {
        const int chunk = (failing.size() + parts - 1) / parts;
        bool dropped = false;
        for (int start = 0; start < failing.size() && !deadline.hasExpired(); start += chunk) {
            QList<quint32> rest = failing.mid(0, start) + failing.mid(start + chunk);
            QString failure;
            const int failedAt = ReplayWalk(subject, rest, &failure);
            if (failedAt >= 0 && WalkFailureKind(failure) == kind) {
                failing = rest.mid(0, failedAt + 1);
                parts = qMax(parts - 1, 2);
                dropped = true;
                break;
            }
        }
        if (!dropped) {
            if (parts >= failing.size())
                break;
            parts = qMin(failing.size(), parts * 2);
        }
    }
    return failing;
}

QString WalkFailureReport(const TWalkSubject& subject, quint32 seed, const QList<quint32>& stepSeeds,
                          const QStringList& names, const QString& failure)
{
    QString report = QStringLiteral("Random walk with seed %1 failed after step %2: %3\n")
                         .arg(seed)
                         .arg(names.size())
                         .arg(failure);
    report += NumberedWalkSteps(names);
    const double shortenMinutes = qEnvironmentVariable("BW_WALK_SHORTEN_MINUTES", QStringLiteral("5")).toDouble();
    const QList<quint32> shortest = ShortenWalk(subject, stepSeeds, WalkFailureKind(failure),
                                                QDeadlineTimer(qint64(shortenMinutes * 60000)));
    QString shortFailure;
    QStringList shortNames;
    ReplayWalk(subject, shortest, &shortFailure, &shortNames);
    report += QStringLiteral("Shortened to %1 steps, which fail with: %2\n").arg(shortNames.size()).arg(shortFailure);
    report += NumberedWalkSteps(shortNames);
    report += QStringLiteral("Their step seeds, for ReplayWalk: %1\n").arg(WalkSeedList(shortest));
    return report;
}

}   // namespace

TWalkPlan WalkPlanFromEnvironment(const QList<quint32>& fixedSeeds, int fixedSteps)
{
    TWalkPlan plan;
    plan.Seeds = fixedSeeds;
    plan.Steps = WalkEnvironmentInt("BW_WALK_STEPS", fixedSteps);
    plan.Minutes = qEnvironmentVariable("BW_WALK_MINUTES").toDouble();
    const QString seed = qEnvironmentVariable("BW_WALK_SEED");
    bool isNumber = false;
    const quint32 number = seed.toUInt(&isNumber);
    if (isNumber)
        plan.Seeds = {number};
    else if (seed == QLatin1String("random"))
        plan.Seeds = {WalkRandomSeed()};
    return plan;
}

int ReplayWalk(const TWalkSubject& subject, const QList<quint32>& stepSeeds, QString* failure, QStringList* names)
{
    subject.Start();
    for (int i = 0; i < stepSeeds.size(); ++i) {
        QString name;
        const QString failed = RunCheckedStep(subject, stepSeeds.at(i), name);
        if (names)
            names->append(name);
        if (!failed.isEmpty()) {
            if (failure)
                *failure = failed;
            return i;
        }
    }
    return -1;
}

// One walk of the plan's steps from seed; the failure's report, or an
// empty text when every check held. A failure of a kind already reported
// is told in a line, not shortened again.
static QString RunOneRandomWalk(const TWalkSubject& subject, quint32 seed, int steps, TWalkResult& result,
                                QSet<QString>& kinds)
{
    std::printf("Random walk: seed %u, %d steps\n", seed, steps);
    std::fflush(stdout);
    walkCrashLog = "seed " + std::to_string(seed) + "\n";
    std::mt19937 walkGenerator(seed);
    QList<quint32> stepSeeds;
    QStringList names;
    subject.Start();
    ++result.Walks;
    for (int step = 0; step < steps; ++step) {
        stepSeeds.append(walkGenerator());
        walkCrashLog += "  " + std::to_string(step + 1) + ". step seed " + std::to_string(stepSeeds.last()) + "\n";
        QString name;
        const QString failure = RunCheckedStep(subject, stepSeeds.last(), name);
        names.append(name);
        walkCrashLog += "     " + name.toStdString() + "\n";
        ++result.StepsRun;
        if (failure.isEmpty())
            continue;
        const QString kind = WalkFailureKind(failure);
        if (kinds.contains(kind))
            return QStringLiteral("Random walk with seed %1 failed after step %2 as before: %3\n")
                .arg(seed)
                .arg(names.size())
                .arg(failure);
        kinds.insert(kind);
        return WalkFailureReport(subject, seed, stepSeeds, names, failure);
    }
    return QString();
}

TWalkResult RunRandomWalks(const TWalkSubject& subject, const TWalkPlan& plan)
{
    TWalkResult result;
    TWalkCrashPrinter crashPrinter;
    QElapsedTimer clock;
    clock.start();
    QSet<QString> kinds;
    int failures = 0;
    QList<quint32> seeds = plan.Seeds;
    for (int walk = 0; walk < seeds.size(); ++walk) {
        const QString failure = RunOneRandomWalk(subject, seeds.at(walk), plan.Steps, result, kinds);
        if (!failure.isEmpty()) {
            result.Passed = false;
            result.Report += failure;
            ++failures;
            std::printf("%s", qPrintable(failure));
            std::fflush(stdout);
            // A long run goes on with new walks; a fixed one stops at its
            // first failure.
            if (plan.Minutes <= 0)
                return result;
        }
        if (plan.Minutes > 0 && walk + 1 == seeds.size() && clock.elapsed() < plan.Minutes * 60000)
            seeds.append(WalkRandomSeed());
    }
    const QString summary = QStringLiteral("%1 walks, %2 steps in %3 s, %4")
                                .arg(result.Walks)
                                .arg(result.StepsRun)
                                .arg(clock.elapsed() / 1000)
                                .arg(failures == 0 ? QStringLiteral("all held")
                                                   : QStringLiteral("%1 failed, %2 kinds of failure")
                                                         .arg(failures)
                                                         .arg(kinds.size()));
    result.Report += summary;
    std::printf("Random walk: %s\n", qPrintable(summary));
    return result;
}
