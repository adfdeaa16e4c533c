// The label pages of the Dictionary Settings dialog (parts of speech and
// categories) and the user flags page: the grids, their use counts, and
// adding, removing, re-assigning and clearing.
#include "dictionary/dialogs/DictSettingsForm.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>

#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/DictSettingsLists.h"
#include "dictionary/dialogs/GridCells.h"
#include "dictionary/store/LanguageOrder.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/desktop/OptionsDialogService.h"
#include "foundation/settings/Options.h"
#include "foundation/text/NumberHelpers.h"
#include "platform/desktop/InputBox.h"
#include "platform/text/LocaleCollator.h"
#include "platform/text/Translation.h"

namespace {

constexpr int MaxLabelId = 255;
constexpr int MaxLabelRows = 256;

void AppendLabelRow(QTableWidget* grid, int id, const QString& name, const QString& abbreviation)
{
    const int row = grid->rowCount();
    const bool editable = id > 0;
    grid->insertRow(row);
    grid->setItem(row, TfrmDictSettings::colPOSID, MakeNumberCell(id, QString::number(id)));
    grid->setItem(row, TfrmDictSettings::colPOSText, MakeTextCell(name, editable));
    grid->setItem(row, TfrmDictSettings::colPOSAbbreviation, MakeTextCell(abbreviation, editable));
    grid->setItem(row, TfrmDictSettings::colPOSDefCount, MakeNumberCell(0, QStringLiteral("0")));
}

QString FlagLetter(QChar letter)
{
    return letter.isNull() ? QString() : QString(letter);
}

int SelectedId(const QTableWidget* grid)
{
    const int row = grid ? grid->currentRow() : -1;
    return row < 0 ? -1 : int(CellNumber(grid, row, TfrmDictSettings::colPOSID));
}

} // namespace

QTableWidget* TfrmDictSettings::LabelGrid(int Kind) const
{
    switch (Kind) {
    case kindPartOfSpeech:
        return sgPartsOfSpeech;
    case kindCategory:
        return sgCategories;
    case kindUserFlag:
        return sgUserFlags;
    default:
        return nullptr;
    }
}

QPushButton* TfrmDictSettings::AddButton() const
{
    return CurrentKind == kindPartOfSpeech ? btnAddPOS : CurrentKind == kindCategory ? btnAddCat : nullptr;
}

QPushButton* TfrmDictSettings::RemoveButton() const
{
    return CurrentKind == kindPartOfSpeech ? btnRemovePOS
        : CurrentKind == kindCategory      ? btnRemoveCat
        : CurrentKind == kindUserFlag      ? btnClearFlag
                                           : nullptr;
}

QPushButton* TfrmDictSettings::ReassignButton() const
{
    return CurrentKind == kindPartOfSpeech ? btnReassignPOS : CurrentKind == kindCategory ? btnReassignCat : nullptr;
}

QString TfrmDictSettings::KindName() const
{
    return CurrentKind == kindPartOfSpeech ? _("Parts of Speech") : _("Categories");
}

qint64 TfrmDictSettings::UseCount(int Kind, int Id, int Language) const
{
    if (Kind < kindPartOfSpeech || Kind > kindUserFlag || Id < 0 || Id > MaxLabelId)
        return 0;
    qint64 count = 0;
    for (int language = 1; language <= 4; ++language) {
        if (Language == 0 || Language == language)
            count += UseCounts[Kind - 1][language - 1][Id];
    }
    return count;
}

// The counts of the definitions whose label changed from FromId to ToId in
// Language (0: all languages).
void TfrmDictSettings::MoveUseCounts(int Kind, int FromId, int ToId, int Language)
{
    for (int language = 1; language <= 4; ++language) {
        if (Language != 0 && Language != language)
            continue;
        auto& counts = UseCounts[Kind - 1][language - 1];
        if (ToId >= 0)
            counts[ToId] += counts[FromId];
        counts[FromId] = 0;
    }
}

// In the dictionary at once, and in the counts.
void TfrmDictSettings::ReplaceLabel(int OldId, int NewId, int Language)
{
    if (CurrentKind == kindPartOfSpeech)
        Dict().ReplacePartOfSpeech(OldId, NewId, Language);
    else
        Dict().ReplaceCategory(OldId, NewId, Language);
    MoveUseCounts(CurrentKind, OldId, NewId, Language);
}

void TfrmDictSettings::ShowLabelChange()
{
    ShowLabelCounts();
    UpdateLabelButtons();
    EnableApply();
}

bool TfrmDictSettings::HasLabelRow(int Id) const
{
    for (int row = 0; row < CurrentGrid->rowCount(); ++row) {
        if (CellNumber(CurrentGrid, row, colPOSID) == Id)
            return true;
    }
    return false;
}

void TfrmDictSettings::FillLabelGrid(QTableWidget* Grid, const QStringList& Labels)
{
    QList<TLabelLine> rows;
    for (const QString& line : Labels) {
        const TLabelLine label = SplitLabelLine(line);
        // A definition keeps its label in one byte.
        if (label.Id >= 0 && label.Id <= MaxLabelId && rows.size() < MaxLabelRows)
            rows.append(label);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const TLabelLine& a, const TLabelLine& b) {
        return TLocaleCollator::Compare(a.Name, b.Name, true) < 0;
    });
    const QSignalBlocker blocker(Grid);
    Grid->setRowCount(0);
    for (const TLabelLine& label : rows)
        AppendLabelRow(Grid, label.Id, label.Name, label.Abbreviation);
}

int TfrmDictSettings::AddCPRow(int Id)
{
    if (CurrentKind != kindPartOfSpeech && CurrentKind != kindCategory)
        return -1;
    const bool pos = CurrentKind == kindPartOfSpeech;
    QStringList names;
    QStringList abbreviations;
    for (int row = 0; row < CurrentGrid->rowCount(); ++row) {
        names.append(CurrentGrid->item(row, colPOSText)->text());
        abbreviations.append(CurrentGrid->item(row, colPOSAbbreviation)->text());
    }
    // The defaults follow the id; a user's label that already carries them
    // keeps them, and the new row takes the next free variant.
    const QString name = (pos ? _("Part of Speech %1") : _("Category %1")).arg(Id);
    const QString abbreviation = (pos ? QStringLiteral("POS%1") : QStringLiteral("Cat%1")).arg(Id);
    const QSignalBlocker blocker(CurrentGrid);
    AppendLabelRow(CurrentGrid, Id, MakeUniqueName(name, names), MakeUniqueName(abbreviation, abbreviations));
    return CurrentGrid->rowCount() - 1;
}

void TfrmDictSettings::WriteLabelList(QStringList& Labels, QTableWidget* Grid)
{
    QList<int> rows;
    for (int row = 0; row < Grid->rowCount(); ++row)
        rows.append(row);
    std::stable_sort(rows.begin(), rows.end(), [Grid](int a, int b) {
        return CellNumber(Grid, a, colPOSID) < CellNumber(Grid, b, colPOSID);
    });
    Labels.clear();
    Labels.append(NoLabelLine);
    for (int row : rows) {
        const int id = int(CellNumber(Grid, row, colPOSID));
        if (id > 0)
            Dict().AddLabel(Labels, Grid->item(row, colPOSText)->text(), id,
                            Grid->item(row, colPOSAbbreviation)->text());
    }
}

void TfrmDictSettings::FillUserFlagGrid()
{
    const TBWOptions* options = GetOptions();
    const QSignalBlocker blocker(sgUserFlags);
    const int current = sgUserFlags->currentRow();
    sgUserFlags->setRowCount(0);
    AppendLabelRow(sgUserFlags, 1, options->UserFlag1Text, FlagLetter(options->UserFlag1Char));
    AppendLabelRow(sgUserFlags, 2, options->UserFlag2Text, FlagLetter(options->UserFlag2Char));
    for (int row = 0; row < sgUserFlags->rowCount(); ++row) {
        for (int column = 0; column < sgUserFlags->columnCount(); ++column)
            sgUserFlags->item(row, column)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    SelectGridRow(sgUserFlags, qMax(0, current));
}

void TfrmDictSettings::ShowLabelCounts()
{
    if (!CurrentGrid)
        return;
    const int language = CountLanguage();
    const QSignalBlocker blocker(CurrentGrid);
    for (int row = 0; row < CurrentGrid->rowCount(); ++row) {
        const qint64 count = UseCount(CurrentKind, int(CellNumber(CurrentGrid, row, colPOSID)), language);
        QTableWidgetItem* item = CurrentGrid->item(row, colPOSDefCount);
        item->setText(FormatCount(count));
        item->setData(CellValueRole, count);
    }
}

void TfrmDictSettings::UpdateLabelButtons()
{
    if (!CurrentGrid)
        return;
    const int row = CurrentGrid->currentRow();
    if (QPushButton* remove = RemoveButton())
        remove->setEnabled(SelectedId(CurrentGrid) > 0);
    if (QPushButton* add = AddButton())
        add->setEnabled(CurrentGrid->rowCount() < MaxLabelRows);
    if (QPushButton* reassign = ReassignButton())
        reassign->setEnabled(row >= 0 && CellNumber(CurrentGrid, row, colPOSDefCount) > 0);
}

void TfrmDictSettings::sgCPSelectCell()
{
    UpdateLabelButtons();
}

void TfrmDictSettings::sgCPEditAccept(QTableWidget* Grid, int Row, int Column)
{
    if (Column != colPOSText && Column != colPOSAbbreviation)
        return;
    const QString text = Grid->item(Row, Column)->text();
    QString problem = LabelTextProblem(text, Column == colPOSAbbreviation);
    if (problem.isEmpty() && OtherRowHasText(Grid, Row, Column, text))
        problem = Column == colPOSText ? _("Another row already has the name \"%1\".").arg(text)
                                       : _("Another row already has the abbreviation \"%1\".").arg(text);
    if (!problem.isEmpty()) {
        RestoreCellText(Grid, Row, Column);
        ShowRefusal(problem);
        return;
    }
    SetCellText(Grid, Row, Column, text);
    EnableApply();
}

void TfrmDictSettings::btnAddCPClick()
{
    if ((CurrentKind != kindPartOfSpeech && CurrentKind != kindCategory)
        || CurrentGrid->rowCount() >= MaxLabelRows)
        return;
    QList<int> used;
    for (int row = 0; row < CurrentGrid->rowCount(); ++row)
        used.append(int(CellNumber(CurrentGrid, row, colPOSID)));
    const int id = LowestFreeNumber(used, 1, MaxLabelId);
    if (id == 0)
        return;
    const int row = AddCPRow(id);
    ShowLabelChange();
    CurrentGrid->setCurrentCell(row, colPOSText);
    CurrentGrid->editItem(CurrentGrid->item(row, colPOSText));
}

void TfrmDictSettings::btnRemoveCPClick()
{
    if (CurrentKind != kindPartOfSpeech && CurrentKind != kindCategory)
        return;
    const int row = CurrentGrid->currentRow();
    const int id = SelectedId(CurrentGrid);
    if (id < 1 || id > MaxLabelId)
        return;
    if (UseCount(CurrentKind, id, 0) > 0) {
        const QString name = KindName().toLower();
        const QString question =
            _("The selected %1 will be removed. The %2 for associated definitions will also be removed.")
                .arg(name, name);
        if (ShowMessageBox(this, question, _("Remove?"), mbOkCancel | mbIconQuestion | mbDefButton2) != idOk)
            return;
        // The definitions keep no label: they count under id 0 from now on.
        ReplaceLabel(id, 0, 0);
    }
    CurrentGrid->removeRow(row);
    SelectGridRow(CurrentGrid, row);
    ShowLabelChange();
}

void TfrmDictSettings::btnReassignCPClick()
{
    if (CurrentKind != kindPartOfSpeech && CurrentKind != kindCategory)
        return;
    const int row = CurrentGrid->currentRow();
    const int oldId = SelectedId(CurrentGrid);
    if (oldId < 0 || CellNumber(CurrentGrid, row, colPOSDefCount) <= 0)
        return;
    QString answer = QStringLiteral("0");
    const QString prompt =
        _("The selected %1 for the selected language(s)\nwill be re-assigned to the following ID:")
            .arg(KindName().toLower());
    if (!InputQuery(this, _("Re-assign %1").arg(KindName()), prompt, answer))
        return;
    const int newId = StrToIntFullWidth(answer.trimmed(), -1);
    if (newId < 0 || newId > MaxLabelId) {
        ShowMessageBox(this, _("\"%1\" is not an ID. Enter a number from 0 to 255.").arg(answer),
                       _("Re-assign %1").arg(KindName()), mbOk | mbIconWarning);
        return;
    }
    if (newId == oldId)
        return;
    const int language = CountLanguage();
    if (!HasLabelRow(newId))
        AddCPRow(newId);
    ReplaceLabel(oldId, newId, language);
    ShowLabelChange();
}

void TfrmDictSettings::btnClearFlagClick()
{
    const int row = sgUserFlags->currentRow();
    const int flag = SelectedId(sgUserFlags);
    if (flag < 1 || flag > 2)
        return;
    if (ShowMessageBox(this, _("The selected flag will be cleared."), _("Clear Flag?"),
                       mbOkCancel | mbIconQuestion | mbDefButton2) != idOk)
        return;
    Dict().ClearUserFlag(flag, 0);
    MoveUseCounts(kindUserFlag, flag, -1, 0);
    // The settings keep the flag's name and letter; the row shows the
    // flag as unnamed until the page is filled again.
    SetCellText(sgUserFlags, row, colFlagDescription, _("User Flag") + u' ' + QString::number(flag));
    SetCellText(sgUserFlags, row, colFlagAbbreviation, QString::number(flag));
    ShowLabelChange();
}

void TfrmDictSettings::sgUserFlagsDblClick()
{
    OptionsDialogService().ShowOptionsDialog(OptionsPageOther);
    pgcDictSettingsChange();
}
