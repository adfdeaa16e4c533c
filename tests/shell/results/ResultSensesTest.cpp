// The choice of a row's definitions, made on data, follows the rules the
// marks of the rendered row have always followed: every rule is compared
// with the same rule applied to the HTML, for every choice of up to three
// senses.
#include <QStringList>
#include <gtest/gtest.h>

#include "foundation/text/DefLinkMarkup.h"
#include "shell/results/ResultSenses.h"

namespace {

// A row of count senses numbered from 0 (numbers and places agree, as the
// HTML rules assume), chosen as the bits of choice say, and a tail.
TResultSenses Senses(int count, int choice)
{
    TResultSenses senses;
    for (int k = 0; k < count; ++k)
        senses.append({k, QStringLiteral("sense %1").arg(k), bool(choice & (1 << k))});
    return senses;
}

QString Plain(int count)
{
    QStringList links;
    for (int k = 0; k < count; ++k)
        links << QStringLiteral("<a href=\"%1\">sense %1</a></b>").arg(k);
    return links.join(QStringLiteral("/ ")) + QStringLiteral(" // <b><i>tail:</b></i> x");
}

QString Shown(int count, int choice)
{
    return ShowSenseChoices(Plain(count), Senses(count, choice));
}

const TDefLinkBoldMode Modes[] = {{false, false, false}, {false, false, true}, {false, true, false},
                                  {false, true, true},   {true, false, false}, {true, false, true},
                                  {true, true, false},   {true, true, true}};

}  // namespace

TEST(ResultSenses, EveryRuleChoosesAsTheMarksOfTheRowDo)
{
    for (int count = 0; count <= 3; ++count) {
        for (int choice = 0; choice < (1 << count); ++choice) {
            const QString html = Shown(count, choice);
            const std::string where = html.toStdString();
            for (int i = 0; i < int(std::size(Modes)); ++i) {
                for (int number = -1; number <= count; ++number) {
                    TResultSenses senses = Senses(count, choice);
                    ChooseSense(senses, number, Modes[i]);
                    QString expected;
                    SetDefLinkBold(html, QString::number(number), Modes[i], expected);
                    EXPECT_EQ(ShowSenseChoices(html, senses), expected) << where << " mode " << i << " number " << number;
                }
                for (int n = 0; n <= count + 1; ++n) {
                    TResultSenses senses = Senses(count, choice);
                    ChooseNthSense(senses, n, Modes[i]);
                    QString expected;
                    SetNthDefLinkBold(html, n, Modes[i], expected);
                    EXPECT_EQ(ShowSenseChoices(html, senses), expected) << where << " mode " << i << " n " << n;
                }
            }
            for (const bool keepOthers : {false, true}) {
                for (const bool forward : {false, true}) {
                    TResultSenses senses = Senses(count, choice);
                    MoveSenseChoice(senses, keepOthers, forward);
                    QString expected;
                    (forward ? BoldNextDefLink : BoldPrevDefLink)(html, keepOthers, expected);
                    EXPECT_EQ(ShowSenseChoices(html, senses), expected)
                        << where << " keepOthers " << keepOthers << " forward " << forward;
                }
            }
        }
    }
}

TEST(ResultSenses, TheChosenTextsAreTheDictionarysJoinedBySlashes)
{
    TResultSenses senses = {{0, QStringLiteral("R&D"), true}, {1, QStringLiteral("to beat"), false},
                            {2, QStringLiteral("a <b> tag"), true}};
    EXPECT_EQ(ChosenSensesText(senses), QStringLiteral("R&D/a <b> tag"));
    ClearSenseChoices(senses);
    EXPECT_EQ(ChosenSensesText(senses), QString());
}

// An entry whose first definitions are in another language numbers the
// row's senses from past them: the choice still moves by place.
TEST(ResultSenses, TheChoiceMovesByPlaceWhateverTheSenseNumbers)
{
    TResultSenses senses = {{2, QStringLiteral("a"), true}, {3, QStringLiteral("b"), false},
                            {4, QStringLiteral("c"), false}};
    MoveSenseChoice(senses, false, true);
    EXPECT_EQ(ChosenSensesText(senses), QStringLiteral("b"));
    MoveSenseChoice(senses, true, true);
    EXPECT_EQ(ChosenSensesText(senses), QStringLiteral("b/c"));
    MoveSenseChoice(senses, false, false);
    EXPECT_EQ(ChosenSensesText(senses), QStringLiteral("a"));
}
