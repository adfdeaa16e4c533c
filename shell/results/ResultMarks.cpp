// Choosing definitions on the result rows: the marks (bold links) that
// the insertion reads, moved by the selection, the arrow keys, a click on
// a link and the Definitions submenu; and the final-tone amendment of the
// selected row.
#include <QAction>
#include <QMenu>
#include <QTableView>

#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/settings/Options.h"
#include "foundation/text/DefLinkMarkup.h"
#include "shell/Main.h"
#include "shell/results/ResultListModel.h"
#include "shell/results/ResultRowRender.h"

void TMainForm::SetResultHtml(int row, const QString& html)
{
    TResultRow* r = ResultRows->MutableRow(row);
    if (!r || r->Main == html)
        return;
    r->Main = html;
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
    QString marked;
    SetNthDefLinkBold(r->Main, 1, {false, false, true}, marked);
    SetResultHtml(row, marked);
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
    QString plain;
    RemoveDefLinkBold(r->Main, plain);
    SetResultHtml(row, plain);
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
    QString marked;
    SetDefLinkBold(r->Main, link, {keepOthers, true, false}, marked);
    SetResultHtml(row, marked);
}

namespace {

// Moves the marks of the selected row with move (BoldNextDefLink or
// BoldPrevDefLink).
void MoveSelectedRowMarks(TMainForm& form, bool keepOthers, void (*move)(const QString&, bool, QString&))
{
    const TResultRow* row = form.SelectedResult();
    if (!row)
        return;
    QString marked;
    move(row->Main, keepOthers, marked);
    form.SetResultHtml(form.SelectedResultRow(), marked);
}

}  // namespace

void TMainForm::SelectNextDefinition(bool keepOthers)
{
    MoveSelectedRowMarks(*this, keepOthers, BoldNextDefLink);
}

void TMainForm::SelectPrevDefinition(bool keepOthers)
{
    MoveSelectedRowMarks(*this, keepOthers, BoldPrevDefLink);
}

void TMainForm::PopulateDefinitionsMenu(const QString& html, QMenu* parent)
{
    parent->clear();
    const int count = CountDefLinks(html);
    for (int n = 1; n <= count; ++n) {
        bool marked = false;
        QString text;
        GetNthDefLinkText(n, html, marked, text);
        QAction* item = parent->addAction(text);
        item->setObjectName(QStringLiteral("pmiDef%1").arg(n));
        item->setCheckable(true);
        item->setChecked(marked);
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
    QString marked;
    SetNthDefLinkBold(ResultRows->Row(row)->Main, item->data().toInt(), {true, false, item->isChecked()}, marked);
    SetResultHtml(row, marked);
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
