// The random walk's harness on a toy subject: a set of letters that fails
// its check once it holds both x and y. The failure is shortened to the two
// steps that added them, and the shortened steps replay alike.
#include <QSet>
#include <gtest/gtest.h>
#include <stdexcept>

#include "tests/support/RandomWalk.h"

namespace {

struct TLetterWalk {
    QSet<QChar> Letters;
    // What a step does on a letter it picked: add it, throw, or report a
    // test failure.
    std::function<void(QChar)> OnLetter;
    bool FailOnXY = true;

    TWalkSubject Subject()
    {
        TWalkSubject subject;
        subject.Start = [this] { Letters.clear(); };
        subject.Steps = {{QStringLiteral("Add a letter"), 3,
                          [this](TWalkDice& dice) {
                              const QChar letter(QLatin1Char(char('p' + dice.Pick(10))));
                              OnLetter(letter);
                              Letters.insert(letter);
                              return QString(letter);
                          }},
                         {QStringLiteral("Clear"), 1, [this](TWalkDice&) {
                              Letters.clear();
                              return QString();
                          }}};
        subject.Check = [this] {
            return FailOnXY && Letters.contains(QLatin1Char('x')) && Letters.contains(QLatin1Char('y'))
                       ? QStringLiteral("both: x and y")
                       : QString();
        };
        return subject;
    }
};

}   // namespace

TEST(WalkShorteningTest, AFailureIsShortenedToTheStepsThatMakeIt)
{
    struct TCase {
        const char* name;
        std::function<void(QChar)> onLetter;
        const char* failure;   // the failure the report names
        int shortest;          // steps in the shortened list
    };
    const TCase cases[] = {
        {"a failed check", [](QChar) {}, "both: x and y", 2},
        {"an escaped error",
         [](QChar letter) {
             if (letter == QLatin1Char('w'))
                 throw std::runtime_error("no w");
         },
         "escaped error: no w", 1},
        {"a test failure in a step",
         [](QChar letter) {
             if (letter == QLatin1Char('w'))
                 ADD_FAILURE() << "w was seen";
         },
         "test failure: Failed w was seen", 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TLetterWalk walk;
        walk.OnLetter = c.onLetter;
        walk.FailOnXY = c.shortest == 2;
        const TWalkSubject subject = walk.Subject();
        TWalkPlan plan;
        plan.Seeds = {7, 8, 9};
        plan.Steps = 300;
        const TWalkResult result = RunRandomWalks(subject, plan);
        ASSERT_FALSE(result.Passed);
        EXPECT_TRUE(result.Report.contains(QLatin1String(c.failure))) << qPrintable(result.Report);
        EXPECT_TRUE(result.Report.contains(QStringLiteral("Shortened to %1 steps").arg(c.shortest)))
            << qPrintable(result.Report);
    }
}

TEST(WalkShorteningTest, StepsKeepTheirChoicesWhenOthersAreDropped)
{
    TLetterWalk walk;
    walk.OnLetter = [](QChar) {};
    const TWalkSubject subject = walk.Subject();
    const QList<quint32> seeds = {11, 22, 33, 44, 55, 66};
    QStringList all;
    ReplayWalk(subject, seeds, nullptr, &all);
    QStringList some;
    ReplayWalk(subject, {22, 55}, nullptr, &some);
    EXPECT_EQ(some, QStringList({all.at(1), all.at(4)}));
}
