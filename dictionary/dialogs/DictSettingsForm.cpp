// The Dictionary Settings dialog: building the form, opening and OK, the
// page change and the count language. The Languages page is handled in
// DictSettingsLanguages.cpp, the label and flag pages in
// DictSettingsLabels.cpp.
#include "dictionary/dialogs/DictSettingsForm.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/GridCells.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/ui/FormTranslation.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/text/Translation.h"
#include "platform/widgets/SingleForm.h"
#include "ui_TfrmDictSettings.h"

namespace {

TSingleForm<TfrmDictSettings> DictSettingsFormInstance;

constexpr int MaxAbbreviationLength = 5;

void SizeColumns(QTableWidget* grid, int stretchColumn)
{
    QHeaderView* header = grid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(stretchColumn, QHeaderView::Stretch);
    // Rows as high as a line of text with a little room, not the style's
    // taller default.
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
}

} // namespace

TfrmDictSettings::TfrmDictSettings(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TfrmDictSettings>())
{
    m_ui->setupUi(this);
    pgcDictSettings = m_ui->pgcDictSettings;
    sgLanguages = m_ui->sgLanguages;
    sgPartsOfSpeech = m_ui->sgPartsOfSpeech;
    sgCategories = m_ui->sgCategories;
    sgUserFlags = m_ui->sgUserFlags;
    lblTotalCount = m_ui->lblTotalCount;
    cboLangCount = m_ui->cboLangCount;
    lblDefLanguage = m_ui->lblDefLanguage;
    cboDefLanguage = m_ui->cboDefLanguage;
    btnAddLang = m_ui->btnAddLang;
    btnRemoveLang = m_ui->btnRemoveLang;
    btnMoveLangUp = m_ui->btnMoveLangUp;
    btnMoveLangDown = m_ui->btnMoveLangDown;
    btnAddPOS = m_ui->btnAddPOS;
    btnRemovePOS = m_ui->btnRemovePOS;
    btnReassignPOS = m_ui->btnReassignPOS;
    btnAddCat = m_ui->btnAddCat;
    btnRemoveCat = m_ui->btnRemoveCat;
    btnReassignCat = m_ui->btnReassignCat;
    btnClearFlag = m_ui->btnClearFlag;
    btnLangHelp = m_ui->btnLangHelp;
    btnApply = m_ui->btnApply;
    btnCancel = m_ui->btnCancel;
    FormCreate();
    SetUpGrids();
    ConnectHandlers();
}

TfrmDictSettings::~TfrmDictSettings() = default;

void TfrmDictSettings::FormCreate()
{
    TranslateForm(this);
}

void TfrmDictSettings::SetUpGrids()
{
    // Rows of the language grid are dragged by their row header.
    sgLanguages->verticalHeader()->setVisible(true);
    sgLanguages->verticalHeader()->setSectionsMovable(true);
    sgLanguages->setColumnHidden(colCode, true);
    sgLanguages->setItemDelegate(new TGridEditDelegate({}, 0, sgLanguages));
    SizeColumns(sgLanguages, colLanguage);
    for (QTableWidget* grid : {sgPartsOfSpeech, sgCategories, sgUserFlags}) {
        grid->setItemDelegate(new TGridEditDelegate({colPOSAbbreviation}, MaxAbbreviationLength, grid));
        SizeColumns(grid, colPOSText);
    }
    // A new row is edited at once; otherwise a double click or typing.
    for (QTableWidget* grid : {sgLanguages, sgPartsOfSpeech, sgCategories}) {
        grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                              | QAbstractItemView::AnyKeyPressed);
    }
    sgUserFlags->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TfrmDictSettings::ConnectHandlers()
{
    connect(btnAddLang, &QPushButton::clicked, this, &TfrmDictSettings::btnAddLangClick);
    connect(btnRemoveLang, &QPushButton::clicked, this, &TfrmDictSettings::btnRemoveLangClick);
    connect(btnMoveLangUp, &QPushButton::clicked, this, &TfrmDictSettings::btnMoveLangUpClick);
    connect(btnMoveLangDown, &QPushButton::clicked, this, &TfrmDictSettings::btnMoveLangDownClick);
    connect(cboLangCount, &QComboBox::currentIndexChanged, this, &TfrmDictSettings::cboLangCountChange);
    connect(sgLanguages, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == colEnabled)
            colEnabledChange(item->row());
        else if (item->column() == colLanguage)
            sgLanguagesAfterEdit(item->row());
    });
    connect(sgLanguages, &QTableWidget::currentCellChanged, this, &TfrmDictSettings::sgLanguagesSelectCell);
    connect(sgLanguages->verticalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int oldVisual, int newVisual) { sgLanguagesAfterRowMove(oldVisual, newVisual); });
    for (QPushButton* add : {btnAddPOS, btnAddCat})
        connect(add, &QPushButton::clicked, this, &TfrmDictSettings::btnAddCPClick);
    for (QPushButton* remove : {btnRemovePOS, btnRemoveCat})
        connect(remove, &QPushButton::clicked, this, &TfrmDictSettings::btnRemoveCPClick);
    for (QPushButton* reassign : {btnReassignPOS, btnReassignCat})
        connect(reassign, &QPushButton::clicked, this, &TfrmDictSettings::btnReassignCPClick);
    for (QTableWidget* grid : {sgPartsOfSpeech, sgCategories}) {
        connect(grid, &QTableWidget::itemChanged, this,
                [this, grid](QTableWidgetItem* item) { sgCPEditAccept(grid, item->row(), item->column()); });
    }
    for (QTableWidget* grid : {sgPartsOfSpeech, sgCategories, sgUserFlags})
        connect(grid, &QTableWidget::currentCellChanged, this, &TfrmDictSettings::sgCPSelectCell);
    connect(btnClearFlag, &QPushButton::clicked, this, &TfrmDictSettings::btnClearFlagClick);
    connect(sgUserFlags, &QTableWidget::cellDoubleClicked, this, &TfrmDictSettings::sgUserFlagsDblClick);
    connect(cboDefLanguage, &QComboBox::currentIndexChanged, this, &TfrmDictSettings::cboDefLanguageChange);
    connect(pgcDictSettings, &QTabWidget::currentChanged, this, &TfrmDictSettings::pgcDictSettingsChange);
    connect(btnLangHelp, &QPushButton::clicked, this, &TfrmDictSettings::btnLangHelpClick);
    connect(btnApply, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TDictionary& TfrmDictSettings::Dict()
{
    return *GetDictionary();
}

void TfrmDictSettings::LoadForm(const QStringList& Languages, const QStringList& PartsOfSpeech,
                                const QStringList& Categories, int StartPage, int LanguagesShown)
{
    FillLanguageGrid(Languages, LanguagesShown);
    FillLabelGrid(sgPartsOfSpeech, PartsOfSpeech);
    FillLabelGrid(sgCategories, Categories);
    FillUserFlagGrid();
    Dict().CountLabelUse(UseCounts);
    btnApply->setEnabled(false);
    {
        const QSignalBlocker blocker(pgcDictSettings);
        pgcDictSettings->setCurrentIndex(qBound(0, StartPage, pgcDictSettings->count() - 1));
    }
    pgcDictSettingsChange();
    SelectGridRow(sgPartsOfSpeech, 0);
    SelectGridRow(sgCategories, 0);
    UpdateLabelButtons();
}

void TfrmDictSettings::SaveForm(QStringList& Languages, QStringList& PartsOfSpeech, QStringList& Categories,
                                int& LanguagesShown)
{
    LanguagesShown = cboLangCount->currentIndex() + 1;
    PopulateLangList(Languages);
    WriteLabelList(PartsOfSpeech, sgPartsOfSpeech);
    WriteLabelList(Categories, sgCategories);
}

void TfrmDictSettings::EnableApply()
{
    btnApply->setEnabled(true);
}

// Shown once the current event is handled: a modal box inside an item
// change would take the focus from the closing cell editor.
void TfrmDictSettings::ShowRefusal(const QString& Text)
{
    QTimer::singleShot(0, this, [this, Text] {
        ShowMessageBox(this, Text, _("Dictionary Settings"), mbOk | mbIconWarning);
    });
}

void TfrmDictSettings::pgcDictSettingsChange()
{
    const int page = pgcDictSettings->currentIndex();
    lblDefLanguage->setVisible(page != pgLanguages);
    cboDefLanguage->setVisible(page != pgLanguages);
    if (page == pgUserFlags)
        FillUserFlagGrid();
    CurrentKind = page == pgPartsOfSpeech ? kindPartOfSpeech
        : page == pgCategories            ? kindCategory
        : page == pgUserFlags             ? kindUserFlag
                                          : kindNone;
    CurrentGrid = LabelGrid(CurrentKind);
    FillCountLanguageBox();
    ShowLabelCounts();
    UpdateLabelButtons();
}

void TfrmDictSettings::FillCountLanguageBox()
{
    const QSignalBlocker blocker(cboDefLanguage);
    cboDefLanguage->clear();
    cboDefLanguage->addItem(_("All Languages"), 0);
    for (int row = 0; row < sgLanguages->rowCount(); ++row)
        cboDefLanguage->addItem(sgLanguages->item(row, colLanguage)->text(),
                                int(CellNumber(sgLanguages, row, colCode)));
    cboDefLanguage->setCurrentIndex(0);
}

int TfrmDictSettings::CountLanguage() const
{
    return cboDefLanguage->currentData().toInt();
}

void TfrmDictSettings::cboDefLanguageChange()
{
    ShowLabelCounts();
    UpdateLabelButtons();
}

void TfrmDictSettings::btnLangHelpClick()
{
    OpenHelpTopic(QStringLiteral("Dictionary_Settings"), this);
}

TfrmDictSettings* GetDictSettingsForm()
{
    return DictSettingsFormInstance.Get();
}

void FreeDictSettingsForm()
{
    DictSettingsFormInstance.Free();
}

bool EditDictionarySettings(QStringList& Languages, QStringList& PartsOfSpeech, QStringList& Categories,
                            int StartPage, int& LanguagesShown)
{
    TfrmDictSettings* form = GetDictSettingsForm();
    form->LoadForm(Languages, PartsOfSpeech, Categories, StartPage, LanguagesShown);
    if (form->exec() != QDialog::Accepted)
        return false;
    form->SaveForm(Languages, PartsOfSpeech, Categories, LanguagesShown);
    return true;
}
