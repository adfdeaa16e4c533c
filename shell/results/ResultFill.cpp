// From the selected index rows to the rows of the result list: the entry
// and definition numbers each row stands for. Rendering the rows comes with
// the result list itself.
#include <QListView>
#include <QSet>
#include <QTableWidget>

#include "dictionary/DictionaryClass.h"
#include "foundation/settings/Options.h"
#include "shell/Main.h"
#include "shell/lookup/IndexListModel.h"
#include "shell/results/ResultColumns.h"

namespace {

constexpr int MaxResultRows = 1000;

QTableWidgetItem* NumberItem(int value)
{
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    return item;
}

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
}

void TMainForm::ShowCharSelection()
{
    FillResults(SelectedIndexItems(sgCharList), {}, false);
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
}

void TMainForm::FillResults(const QList<int>& ids, const QList<int>& definitionIds, bool append)
{
    CopiedEntry = -1;
    const int n = int(qMin<qsizetype>(ids.size(), MaxResultRows));
    if (!append)
        sgChinWords->setRowCount(0);
    if (n == 0)
        return;
    const int entryCount = GetDictionary()->GetEntryCount();
    sgChinWords->setUpdatesEnabled(false);
    int row = sgChinWords->rowCount();
    const int end = row + n;
    sgChinWords->setRowCount(end);
    for (qsizetype i = 0; i < ids.size() && row < end; ++i) {
        const int id = ids[i];
        if (!((id >= 1 && id <= entryCount) || (id >= -65535 && id <= -33)))
            continue;
        sgChinWords->setItem(row, col_ID, NumberItem(id));
        sgChinWords->setItem(row, col_DefID, NumberItem(i < definitionIds.size() ? definitionIds[i] : 0));
        ++row;
    }
    sgChinWords->setRowCount(row);
    sgChinWords->setUpdatesEnabled(true);
    RenderAllResultRows(true);
    if (ids.size() > MaxResultRows)
        ShowStatusMessage(QStringLiteral("Search results have been truncated. (Too many rows.)"), 10000);
}

void TMainForm::RenderAllResultRows(bool)
{
    // The rows are rendered by the result list, which is still to come.
}

void TMainForm::ClearResults()
{
    sgChinWords->setRowCount(0);
    ShowStatusMessage(QString(), 0);
}
