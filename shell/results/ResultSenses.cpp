/*
 * Keeps the choice of senses as flags in the list and paints it into the HTML only on request.
 * Choosing by number or by place, and stepping to a neighbour, end in one routine that applies the
 * mode; ShowSenseChoices then rebuilds the marks from the flags.
 */
#include "shell/results/ResultSenses.h"

#include <QStringList>

namespace {

// An index of -1 stands for a sense that was not found: without KeepOthers it still clears every
// choice, with KeepOthers it changes nothing.
void ChooseAt(TResultSenses& senses, qsizetype index, TDefLinkBoldMode mode)
{
    // Read before the clearing below, which would otherwise make Toggle choose an already chosen
    // sense again instead of leaving none.
    const bool chosen = index >= 0 && senses[index].Chosen;
    if (!mode.KeepOthers) {
        ClearSenseChoices(senses);
        if (index >= 0 && ((mode.Toggle && !chosen) || (mode.SetBold && !mode.Toggle)))
            senses[index].Chosen = true;
    } else if (index < 0) {
        return;
    } else if (chosen) {
        if (mode.Toggle || !mode.SetBold)
            senses[index].Chosen = false;
    } else if (mode.Toggle || mode.SetBold) {
        senses[index].Chosen = true;
    }
}

void ChooseAlone(TResultSenses& senses, qsizetype index)
{
    ChooseAt(senses, index, {.KeepOthers = false, .Toggle = false, .SetBold = true});
}

}  // namespace

void ChooseSense(TResultSenses& senses, int number, TDefLinkBoldMode mode)
{
    if (senses.isEmpty())
        return;
    // The first sense with the number wins; without a match, -1 goes on to ChooseAt, so an unknown
    // number can still clear the row.
    qsizetype index = -1;
    for (qsizetype i = 0; i < senses.size() && index < 0; ++i)
        if (senses[i].Number == number)
            index = i;
    ChooseAt(senses, index, mode);
}

void ChooseNthSense(TResultSenses& senses, int n, TDefLinkBoldMode mode)
{
    if (n >= 1 && n <= senses.size())
        ChooseAt(senses, n - 1, mode);
}

void MoveSenseChoice(TResultSenses& senses, bool keepOthers, bool forward)
{
    const qsizetype count = senses.size();
    if (count == 0)
        return;
    if (count == 1) {
        if (keepOthers || !senses[0].Chosen)
            ChooseAlone(senses, 0);
        else
            ClearSenseChoices(senses);
        return;
    }
    // Forward from the last chosen sense, backward from the first.
    const qsizetype step = forward ? -1 : 1;
    const qsizetype edge = forward ? count - 1 : 0;
    // Of three senses with only the second chosen, forward starts at k = 2, stops at 1 and chooses
    // index 2; backward starts at 0, stops at 1 and chooses index 0.
    qsizetype k = edge;
    while (k >= 0 && k < count && !senses[k].Chosen)
        k += step;
    // The choice already touches the end in the direction of travel, so there is no wrap-around:
    // it is dropped, or left as it is with keepOthers.
    if (k == edge) {
        if (!keepOthers)
            ClearSenseChoices(senses);
    } else if (k < 0 || k == count) {
        // The search ran off the list, so nothing was chosen: forward enters at the first sense,
        // backward at the last.
        ChooseAlone(senses, forward ? 0 : count - 1);
    } else {
        ChooseAt(senses, forward ? k + 1 : k - 1, {.KeepOthers = keepOthers, .Toggle = false, .SetBold = true});
    }
}

void ClearSenseChoices(TResultSenses& senses)
{
    for (TResultSense& sense : senses)
        sense.Chosen = false;
}

QString ChosenSensesText(const TResultSenses& senses)
{
    QStringList chosen;
    for (const TResultSense& sense : senses)
        if (sense.Chosen)
            chosen << sense.Text;
    return chosen.join(u'/');
}

QString ShowSenseChoices(const QString& html, const TResultSenses& senses)
{
    QString shown;
    // Old marks go first, since the passes below only add marks and would leave stale ones
    // standing.
    RemoveDefLinkBold(html, shown);
    for (const TResultSense& sense : senses) {
        if (!sense.Chosen)
            continue;
        QString marked;
        SetDefLinkBold(shown, QString::number(sense.Number), {.KeepOthers = true, .Toggle = false, .SetBold = true},
                       marked);
        shown = marked;
    }
    return shown;
}
