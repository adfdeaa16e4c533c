// Moving the selected row's entry, or its definition for rows found
// through the definition index, in the rank order: it takes the rank of
// another shown row, and the rows are sorted again.
#include <QAction>
#include <QTableView>

#include "dictionary/DictionaryClass.h"
#include "shell/Main.h"
#include "shell/results/ResultListModel.h"

namespace {

// Rows found through a definition are sorted by its rank: those move
// their definitions, the others their entries. False when a row has
// neither.
bool MoveRank(const TResultRow& from, const TResultRow& to)
{
    TDictionary* dictionary = GetDictionary();
    if (from.DefId > 0 && to.DefId > 0) {
        dictionary->MoveDefinitionRank(dictionary->GetDefinitionRank(from.DefId),
                                       dictionary->GetDefinitionRank(to.DefId));
        return true;
    }
    if (!dictionary->IsValidEntry(from.Id) || !dictionary->IsValidEntry(to.Id))
        return false;
    dictionary->MoveEntryRank(dictionary->GetRank(from.Id), dictionary->GetRank(to.Id));
    return true;
}

void MoveSelectedRowTo(TMainForm& form, int target)
{
    const int row = form.SelectedResultRow();
    const TResultRow* from = form.ResultRows->Row(row);
    const TResultRow* to = form.ResultRows->Row(target);
    if (!from || !to || row == target || !MoveRank(*from, *to))
        return;
    form.RenderAllResultRows(false);
    form.ResultRows->SortBySortValue();
    form.sgChinWords->scrollTo(form.sgChinWords->currentIndex());
}

}  // namespace

void TMainForm::actDictRankUpExecute()
{
    MoveSelectedRowTo(*this, SelectedResultRow() - 1);
}

void TMainForm::actDictRankTopExecute()
{
    MoveSelectedRowTo(*this, 0);
}

void TMainForm::actDictRankDownExecute()
{
    MoveSelectedRowTo(*this, SelectedResultRow() + 1);
}

void TMainForm::actDictRankBottomExecute()
{
    MoveSelectedRowTo(*this, ResultCount() - 1);
}

void TMainForm::actDictRankUpUpdate(QAction* action)
{
    action->setEnabled(SelectedResultRow() > 0);
}

void TMainForm::actDictRankDownUpdate(QAction* action)
{
    const int row = SelectedResultRow();
    action->setEnabled(row >= 0 && row < ResultCount() - 1);
}
