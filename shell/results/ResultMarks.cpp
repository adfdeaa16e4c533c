// Choosing definitions on the result rows: the row's senses that the
// insertion reads, shown as marks (bold links), chosen by the selection,
// the arrow keys, a click on a link and the Definitions submenu; and the
// final-tone amendment of the selected row.
#include <QAction>
#include <QMenu>
#include <QTableView>

#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/settings/Options.h"
#include "shell/Main.h"
#include "shell/results/ResultListModel.h"
#include "shell/results/ResultRowRender.h"

void TMainForm::ChooseResultSenses(int row, const std::function<void(TResultSenses&)>& choose)
{
    TResultRow* r = ResultRows->MutableRow(row);
    if (!r)
        return;
    choose(r->Senses);
    const QString shown = ShowSenseChoices(r->Main, r->Senses);
    if (shown == r->Main)
        return;
    r->Main = shown;
    ResultRows->RowsChanged(row, row);
}

void TMainForm::sgChinWordsBeforeSelect(int newRow, int selectedRow)
{
    ResultRowChanged = newRow != selectedRow;
}

void TMainForm::sgChinWordsSelectCell(int row)
{
    const TResultRow* r = ResultRows->Row(row);
    if (!r || !InsertDefinitionsTicked() || !ResultRowChanged)
        return;
    ChooseResultSenses(row, [](TResultSenses& senses) { ChooseNthSense(senses, 1, {false, false, true}); });
}

void TMainForm::sgChinWordsDeselectCell(int row)
{
    if (FinalToneOverride != NoFinalToneOverride) {
        FinalToneOverride = NoFinalToneOverride;
        RenderResultRow(row);
    }
    const TResultRow* r = ResultRows->Row(row);
    if (!r || !InsertDefinitionsTicked() || !ResultRowChanged)
        return;
    ChooseResultSenses(row, ClearSenseChoices);
}

void TMainForm::sgChinWordsMouseDown(Qt::KeyboardModifiers shift)
{
    ResultMouseShift = shift;
}

void TMainForm::col_MainClick(int row, const QString& link)
{
    const TResultRow* r = ResultRows->Row(row);
    if (!r || row != SelectedResultRow())
        return;
    const bool keepOthers = ResultMouseShift.testFlag(Qt::ControlModifier);
    // A link of the row is its sense number; anything else is none.
    bool isNumber = false;
    const int number = link.toInt(&isNumber);
    if (!isNumber)
        return;
    ChooseResultSenses(row, [&](TResultSenses& senses) { ChooseSense(senses, number, {keepOthers, true, false}); });
}

void TMainForm::SelectNextDefinition(bool keepOthers)
{
    ChooseResultSenses(SelectedResultRow(),
                       [=](TResultSenses& senses) { MoveSenseChoice(senses, keepOthers, true); });
}

void TMainForm::SelectPrevDefinition(bool keepOthers)
{
    ChooseResultSenses(SelectedResultRow(),
                       [=](TResultSenses& senses) { MoveSenseChoice(senses, keepOthers, false); });
}

void TMainForm::PopulateDefinitionsMenu(const TResultSenses& senses, QMenu* parent)
{
    parent->clear();
    for (int n = 1; n <= senses.size(); ++n) {
        const TResultSense& sense = senses[n - 1];
        // An '&' of the definition is shown, not taken for a shortcut.
        QAction* item = parent->addAction(QString(sense.Text).replace(u'&', QStringLiteral("&&")));
        item->setObjectName(QStringLiteral("pmiDef%1").arg(n));
        item->setCheckable(true);
        item->setChecked(sense.Chosen);
        item->setData(n);
        connect(item, &QAction::triggered, this, [this, item] { DefSelected(item); });
    }
}

// The item's tick has already flipped: the link takes the new state, the
// other marks stay.
void TMainForm::DefSelected(QAction* item)
{
    const int row = SelectedResultRow();
    if (row < 0)
        return;
    const int n = item->data().toInt();
    const bool chosen = item->isChecked();
    ChooseResultSenses(row, [=](TResultSenses& senses) { ChooseNthSense(senses, n, {true, false, chosen}); });
}

void TMainForm::SetFinalToneOverride(quint8 value)
{
    const bool mandarin = IsMandarinScheme(GetOptions()->RomanizationScheme);
    FinalToneOverride = mandarin && FinalToneOverride != value ? value : NoFinalToneOverride;
    const int row = SelectedResultRow();
    if (row < 0)
        return;
    RenderResultRow(row);
    ResultRowChanged = true;
    sgChinWordsSelectCell(row);
}
