// From the selected index rows to the rows of the result list: the entry
// and definition numbers each row stands for, the fill with its cap, the
// rendering of the rows, their sort and the first row's selection.
#include <QListView>
#include <QSet>
#include <QTableView>

#include "dictionary/DictionaryClass.h"
#include "foundation/settings/Options.h"
#include "shell/Main.h"
#include "shell/lookup/IndexListModel.h"
#include "shell/results/ResultColumns.h"
#include "shell/results/ResultListModel.h"
#include "shell/results/ResultRowRender.h"

namespace {

constexpr int MaxResultRows = 1000;

}  // namespace

QList<int> TMainForm::CollectSelectedIndexIds(QListView* list, int total)
{
    QList<int> positions;
    TIndexListModel* model = IndexModel(list);
    if (!model || !list->selectionModel())
        return positions;
    // Row order, whatever order the ranges were selected in.
    QList<int> rows;
    for (const QItemSelectionRange& range : list->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (model->IsSelectableRow(row))
                rows.append(row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows) {
        const int last = row + 1 < model->Count() ? model->StartID(row + 1) - 1 : total;
        for (int p = model->StartID(row); p <= last; ++p)
            positions.append(p);
    }
    return positions;
}

// The items under the selected rows, in the order the list was built from
// (which a later change of the settings does not move).
QList<int> TMainForm::SelectedIndexItems(QListView* list)
{
    TIndexListModel* model = IndexModel(list);
    QList<int> items = CollectSelectedIndexIds(list, model->Total());
    for (int& id : items)
        id = model->ItemAtPosition(id);
    return items;
}

void TMainForm::ShowRomSelection()
{
    FillResults(SelectedIndexItems(sgRomList), {}, false);
    ShowFirstResult();
}

void TMainForm::ShowCharSelection()
{
    FillResults(SelectedIndexItems(sgCharList), {}, false);
    ShowFirstResult();
}

void TMainForm::ShowDefSelection()
{
    TDictionary* dictionary = GetDictionary();
    QList<int> entries;
    QList<int> definitions;
    QSet<int> seen;
    for (const int definition : SelectedIndexItems(sgDefList)) {
        const int entry = dictionary->GetDefinitionEntry(definition);
        // One row per entry, through its first definition in key order.
        if (entry <= 0 || seen.contains(entry))
            continue;
        seen.insert(entry);
        entries.append(entry);
        definitions.append(definition);
    }
    FillResults(entries, definitions, false);
    ShowFirstResult();
}

// The rows by rank, the first selected with its first definition marked.
void TMainForm::ShowFirstResult()
{
    ResultRows->SortBySortValue();
    if (ResultRows->Count() == 0)
        return;
    SelectResultRow(0);
    ChooseResultSenses(0, [](TResultSenses& senses) { ChooseNthSense(senses, 1, {false, false, true}); });
    sgChinWords->scrollToTop();
}

void TMainForm::FillResults(const QList<int>& ids, const QList<int>& definitionIds, bool append)
{
    CopiedEntry = -1;
    const int n = int(qMin<qsizetype>(ids.size(), MaxResultRows));
    // A search that finds nothing leaves no rows of the last one.
    if (!append)
        ResultRows->Clear();
    if (n == 0)
        return;
    const int entryCount = GetDictionary()->GetEntryCount();
    QList<TResultRow> rows;
    rows.reserve(n);
    for (qsizetype i = 0; i < ids.size() && rows.size() < n; ++i) {
        const int id = ids[i];
        if (!((id >= 1 && id <= entryCount) || IsCharacterId(id)))
            continue;
        TResultRow row;
        row.Id = id;
        row.DefId = i < definitionIds.size() ? definitionIds[i] : 0;
        rows.append(row);
    }
    // One change of the model: the view lays out and paints once.
    ResultRows->AppendRows(rows);
    RenderAllResultRows(true);
    if (ids.size() > MaxResultRows)
        ShowStatusMessage(QStringLiteral("Search results have been truncated. (Too many rows.)"), 10000);
}

void TMainForm::RenderResultRow(int row)
{
    TResultRow* r = ResultRows->MutableRow(row);
    if (!r)
        return;
    RenderResultRowHtml(*r, FinalToneOverride, InsertDefinitionsTicked());
    ResultRows->RowsChanged(row, row);
}

void TMainForm::RenderAllResultRows(bool repaint)
{
    FinalToneOverride = NoFinalToneOverride;
    const bool links = InsertDefinitionsTicked();
    for (int row = 0; row < ResultRows->Count(); ++row)
        RenderResultRowHtml(*ResultRows->MutableRow(row), FinalToneOverride, links);
    ResultRows->RowsChanged(0, ResultRows->Count() - 1);
    if (repaint)
        sgChinWords->viewport()->update();
}

void TMainForm::RenumberResultIds(int oldEntry, int newEntry)
{
    if (oldEntry == newEntry)
        return;
    for (int row = 0; row < ResultRows->Count(); ++row) {
        int& id = ResultRows->MutableRow(row)->Id;
        id = RenumberedEntryId(id, oldEntry, newEntry);
    }
    // The copied entry is one of the rows' entries: it moves with them.
    if (CopiedEntry > 0)
        CopiedEntry = RenumberedEntryId(CopiedEntry, oldEntry, newEntry);
    ResultRows->RowsChanged(0, ResultRows->Count() - 1);
}

void TMainForm::ClearResults()
{
    ResultRows->Clear();
    ShowStatusMessage(QString(), 0);
    FinalToneOverride = NoFinalToneOverride;
}
