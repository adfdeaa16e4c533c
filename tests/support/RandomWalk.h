#pragma once
// A seeded random walk over a window's own commands: a walk runs steps
// chosen at random, checks after each what must always hold, and on a
// failure prints the seed and the steps, then shortens them to the fewest
// that still fail and prints those too.
//
// Each step draws its choices from its own seed, which the walk's
// generator gives it; a walk is replayed from the list of those seeds. So
// dropping a step while shortening leaves every other step's choices as
// they were.
//
// The run comes from the environment: BW_WALK_SEED (a number, or "random"),
// BW_WALK_STEPS, BW_WALK_MINUTES (walk after walk with new seeds until the
// time is up); without them, the test's fixed seeds and step count.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <random>

// The random choices of one step, from the step's own seed.
class TWalkDice {
public:
    explicit TWalkDice(quint32 seed) : m_generator(seed) {}
    // A number in 0 .. n-1 (0 when n < 1).
    int Pick(int n);
    // True with the given chance in percent.
    bool Chance(int percent) { return Pick(100) < percent; }
    // One of the items (an empty text from an empty list).
    QString PickOf(const QStringList& items) { return items.isEmpty() ? QString() : items.at(Pick(items.size())); }

private:
    std::mt19937 m_generator;
};

// A kind of step: its name, how often it is chosen against the others, and
// what it does. Run returns the words that tell its choices ("word 12",
// "OK"), printed after the name; it may throw to report a step that could
// not be done as a failure.
struct TWalkStep {
    QString Name;
    int Weight = 1;
    std::function<QString(TWalkDice&)> Run;
};

// What a walk is made of. Start opens a fresh subject (it is called before
// every walk and every replay); Check returns an empty text when all holds,
// else what failed: the failures that read alike up to their first quote,
// numbers aside, count as one when the steps are shortened.
struct TWalkSubject {
    std::function<void()> Start;
    QList<TWalkStep> Steps;
    std::function<QString()> Check;
};

// How many walks of how many steps: the fixed seeds, or those of the
// environment.
struct TWalkPlan {
    QList<quint32> Seeds;
    int Steps = 0;
    double Minutes = 0;   // > 0: new random seeds, walk after walk, until the time is up
};
TWalkPlan WalkPlanFromEnvironment(const QList<quint32>& fixedSeeds, int fixedSteps);

struct TWalkResult {
    bool Passed = true;
    int Walks = 0;
    int StepsRun = 0;
    QString Report;   // the seed, the steps that failed and the shortest list that still fails
};

// Runs the walks of the plan; stops at the first failure, which it
// shortens. A plan of minutes goes on with new walks after a failure and
// shortens the first failure of each kind.
TWalkResult RunRandomWalks(const TWalkSubject& subject, const TWalkPlan& plan);

// Replays recorded step seeds from a fresh start; returns the index of the
// step after which the check failed (or whose run threw), -1 when all held.
// failure gets what failed; names, when given, the steps' printed names.
int ReplayWalk(const TWalkSubject& subject, const QList<quint32>& stepSeeds, QString* failure = nullptr,
               QStringList* names = nullptr);
