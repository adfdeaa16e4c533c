// The Languages page of the Dictionary Settings dialog: the grid of
// definition languages (number, name, definitions, shown or not), adding,
// removing and reordering them, and how many the result list shows.
#include "dictionary/dialogs/DictSettingsForm.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/DictSettingsLists.h"
#include "dictionary/dialogs/GridCells.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/text/Translation.h"

namespace {

constexpr int MaxLanguages = 4;

QTableWidgetItem* MakeCheckCell()
{
    auto* item = new QTableWidgetItem();
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    return item;
}

} // namespace

void TfrmDictSettings::FillLanguageGrid(const QStringList& Languages, int LanguagesShown)
{
    {
        const QSignalBlocker blocker(sgLanguages);
        sgLanguages->setRowCount(0);
        for (const QString& line : Languages) {
            const TLanguageLine language = SplitLanguageLine(line);
            // A line without a usable number addresses no definitions.
            if (language.Number < 1 || language.Number > MaxLanguages || sgLanguages->rowCount() >= MaxLanguages)
                continue;
            const int row = sgLanguages->rowCount();
            const int count = Dict().GetDefinitionCount(language.Number);
            sgLanguages->insertRow(row);
            sgLanguages->setItem(row, colCode, MakeNumberCell(language.Number, QString::number(language.Number)));
            sgLanguages->setItem(row, colLanguage, MakeTextCell(language.Name, true));
            sgLanguages->setItem(row, colDefCount, MakeNumberCell(count, FormatCount(count)));
            sgLanguages->setItem(row, colEnabled, MakeCheckCell());
        }
    }
    {
        const QSignalBlocker blocker(cboLangCount);
        cboLangCount->setCurrentIndex(LanguagesShown >= 2 ? 1 : 0);
    }
    ShowLanguageTotal();
    UpdateLanguageControls();
    SelectGridRow(sgLanguages, 0);
}

void TfrmDictSettings::ShowLanguageTotal()
{
    qint64 total = 0;
    for (int row = 0; row < sgLanguages->rowCount(); ++row)
        total += CellNumber(sgLanguages, row, colDefCount);
    lblTotalCount->setText(FormatCount(total));
}

void TfrmDictSettings::UpdateLanguageControls()
{
    const int rows = sgLanguages->rowCount();
    if (rows < 2) {
        const QSignalBlocker blocker(cboLangCount);
        cboLangCount->setCurrentIndex(0);
    }
    {
        const QSignalBlocker blocker(sgLanguages);
        for (int row = 0; row < rows; ++row) {
            const bool shown = row == 0 || (row == 1 && cboLangCount->currentIndex() == 1);
            sgLanguages->item(row, colEnabled)->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
        }
    }
    const int current = sgLanguages->currentRow();
    btnRemoveLang->setEnabled(rows > 1);
    btnMoveLangUp->setEnabled(current > 0);
    btnMoveLangDown->setEnabled(current >= 0 && current < rows - 1);
    btnAddLang->setEnabled(rows < MaxLanguages);
}

QString TfrmDictSettings::MakeUniqueLanguageName(const QString& Name, int LanguageId) const
{
    QStringList others;
    for (int row = 0; row < sgLanguages->rowCount(); ++row) {
        if (CellNumber(sgLanguages, row, colCode) != LanguageId)
            others.append(sgLanguages->item(row, colLanguage)->text());
    }
    return MakeUniqueName(Name, others);
}

void TfrmDictSettings::PopulateLangList(QStringList& Languages) const
{
    Languages.clear();
    for (int row = 0; row < sgLanguages->rowCount(); ++row)
        Languages.append(sgLanguages->item(row, colLanguage)->text() + u'='
                         + QString::number(CellNumber(sgLanguages, row, colCode)));
}

void TfrmDictSettings::btnAddLangClick()
{
    if (sgLanguages->rowCount() >= MaxLanguages)
        return;
    QList<int> used;
    for (int row = 0; row < sgLanguages->rowCount(); ++row)
        used.append(int(CellNumber(sgLanguages, row, colCode)));
    const int number = LowestFreeNumber(used, 1, MaxLanguages);
    // Normally 0; a language dropped from the list earlier without its
    // definitions being deleted still has them, and they are shown.
    const int count = Dict().GetDefinitionCount(number);
    const int row = sgLanguages->rowCount();
    {
        const QSignalBlocker blocker(sgLanguages);
        sgLanguages->insertRow(row);
        sgLanguages->setItem(row, colCode, MakeNumberCell(number, QString::number(number)));
        sgLanguages->setItem(row, colLanguage,
                             MakeTextCell(MakeUniqueLanguageName(QStringLiteral("NewLanguage"), number), true));
        sgLanguages->setItem(row, colDefCount, MakeNumberCell(count, FormatCount(count)));
        sgLanguages->setItem(row, colEnabled, MakeCheckCell());
    }
    SelectGridRow(sgLanguages, row);
    ShowLanguageTotal();
    UpdateLanguageControls();
    EnableApply();
}

void TfrmDictSettings::btnRemoveLangClick()
{
    const int row = sgLanguages->currentRow();
    if (row < 0 || sgLanguages->rowCount() < 2)
        return;
    const int number = int(CellNumber(sgLanguages, row, colCode));
    const qint64 count = CellNumber(sgLanguages, row, colDefCount);
    if (count > 0) {
        const QString question =
            _("The selected language and all %1 definitions will be deleted.\n\nAre you sure?").arg(FormatCount(count));
        if (ShowMessageBox(this, question, _("Delete?"), mbOkCancel | mbIconQuestion | mbDefButton2) != idOk)
            return;
        Dict().DeleteLanguageDefinitions(number);
        for (auto& kind : UseCounts)
            kind[number - 1].fill(0);
    }
    sgLanguages->removeRow(row);
    SelectGridRow(sgLanguages, row);
    ShowLanguageTotal();
    UpdateLanguageControls();
    EnableApply();
}

void TfrmDictSettings::btnMoveLangUpClick()
{
    const int row = sgLanguages->currentRow();
    if (row < 1)
        return;
    MoveTableRow(sgLanguages, row, row - 1);
    SelectGridRow(sgLanguages, row - 1);
    UpdateLanguageControls();
    EnableApply();
}

void TfrmDictSettings::btnMoveLangDownClick()
{
    const int row = sgLanguages->currentRow();
    if (row < 0 || row >= sgLanguages->rowCount() - 1)
        return;
    MoveTableRow(sgLanguages, row, row + 1);
    SelectGridRow(sgLanguages, row + 1);
    UpdateLanguageControls();
    EnableApply();
}

// A row dragged by its header moved only its header section; the header
// goes back to its place and the row itself moves, so that row order and
// display order stay the same.
void TfrmDictSettings::sgLanguagesAfterRowMove(int FromRow, int ToRow)
{
    if (m_handlingMove)
        return;
    m_handlingMove = true;
    sgLanguages->verticalHeader()->moveSection(ToRow, FromRow);
    m_handlingMove = false;
    MoveTableRow(sgLanguages, FromRow, ToRow);
    SelectGridRow(sgLanguages, ToRow);
    UpdateLanguageControls();
    EnableApply();
}

void TfrmDictSettings::cboLangCountChange()
{
    UpdateLanguageControls();
    EnableApply();
}

// Row 1 is always shown; row 2's box is the same choice as the count box.
void TfrmDictSettings::colEnabledChange(int Row)
{
    if (Row == 1) {
        const QSignalBlocker blocker(cboLangCount);
        cboLangCount->setCurrentIndex(sgLanguages->item(Row, colEnabled)->checkState() == Qt::Checked ? 1 : 0);
    }
    UpdateLanguageControls();
    EnableApply();
}

void TfrmDictSettings::sgLanguagesSelectCell()
{
    UpdateLanguageControls();
}

void TfrmDictSettings::sgLanguagesAfterEdit(int Row)
{
    QTableWidgetItem* item = sgLanguages->item(Row, colLanguage);
    const QString problem = LanguageNameProblem(item->text());
    if (!problem.isEmpty()) {
        RestoreCellText(sgLanguages, Row, colLanguage);
        ShowRefusal(problem);
        return;
    }
    SetCellText(sgLanguages, Row, colLanguage,
                MakeUniqueLanguageName(item->text(), int(CellNumber(sgLanguages, Row, colCode))));
    EnableApply();
}
