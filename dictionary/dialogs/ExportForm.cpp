// The Dictionary Export dialog.
#include "dictionary/dialogs/ExportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/DictSettingsLists.h"
#include "foundation/Global.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/settings/Options.h"
#include "foundation/ui/FormTranslation.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/text/Translation.h"
#include "platform/widgets/SingleForm.h"
#include "ui_TfrmExport.h"

namespace {

// The same dialog serves repeated openings, so a control or field that must not carry over from
// the last export has to be reset in FillForm.
TSingleForm<TfrmExport> ExportFormInstance;

// The entry of the dictionary's category list that FillLists leaves out of the filter box. It is
// compared with the name after the line is split, so its number plays no part.
const QString NoCategoryLabel = QStringLiteral("- (-)");

// Setting a box from code raises no clicked signal, and the dialog's slots listen to clicked. So
// the rules that tie the boxes together do not run here, and the caller has to pass a consistent
// state.
void SetBoxes(const QList<QCheckBox*>& boxes, bool checked, bool enabled)
{
    for (QCheckBox* box : boxes) {
        box->setChecked(checked);
        box->setEnabled(enabled);
    }
}

} // namespace

// The public pointers are only shortcuts to widgets that setupUi creates as children of the
// dialog, so nothing here deletes them. They have to be set before FormCreate, which connects
// through them.
TfrmExport::TfrmExport(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TfrmExport>())
{
    m_ui->setupUi(this);
    edtFileName = m_ui->edtFileName;
    cboFileFormat = m_ui->cboFileFormat;
    lblFormatFields = m_ui->lblFormatFields;
    cboDefLanguage = m_ui->cboDefLanguage;
    chkExportIfNoDefs = m_ui->chkExportIfNoDefs;
    tbcExportFields = m_ui->tbcExportFields;
    chkExportSimp = m_ui->chkExportSimp;
    chkExportTrad = m_ui->chkExportTrad;
    chkExportMand = m_ui->chkExportMand;
    chkExportCant = m_ui->chkExportCant;
    cboMandarinRom = m_ui->cboMandarinRom;
    cboCantoneseRom = m_ui->cboCantoneseRom;
    chkExportLevel = m_ui->chkExportLevel;
    chkExportRank = m_ui->chkExportRank;
    chkExportFreq = m_ui->chkExportFreq;
    chkExportSegData = m_ui->chkExportSegData;
    chkExportDefText = m_ui->chkExportDefText;
    chkExportDefPOS = m_ui->chkExportDefPOS;
    chkExportDefCat = m_ui->chkExportDefCat;
    chkExportDefLevel = m_ui->chkExportDefLevel;
    chkExportDefFreq = m_ui->chkExportDefFreq;
    chkExportDefRank = m_ui->chkExportDefRank;
    chkExportDefFlags = m_ui->chkExportDefFlags;
    chkExportDefNotes = m_ui->chkExportDefNotes;
    chkUserAndImported = m_ui->chkUserAndImported;
    cboDefUserFlag = m_ui->cboDefUserFlag;
    cboDefCategory = m_ui->cboDefCategory;
    btnExport = m_ui->btnExport;
    btnCancel = m_ui->btnCancel;
    btnHelp = m_ui->btnHelp;
    FormCreate();
}

// Defined here because the header only forward-declares Ui::TfrmExport, and the unique_ptr needs
// the full type to delete it.
TfrmExport::~TfrmExport() = default;

void TfrmExport::FormCreate()
{
    TranslateForm(this);
    // Only the user's own and imported entries are exported.
    chkUserAndImported->setChecked(true);
    // Ticked and greyed, the box cannot be changed by the user, so CollectExportRequest reads it
    // as ticked and sets the Amended filter to 1.
    chkUserAndImported->setEnabled(false);
    tbcExportFields->setCurrentIndex(0);
    // The activated signal comes only from a choice by the user. Code that sets the index, as
    // FillForm does, has to call the slot itself.
    connect(cboFileFormat, &QComboBox::activated, this, &TfrmExport::cboFileFormatChange);
    connect(chkExportDefText, &QCheckBox::clicked, this, &TfrmExport::chkExportDefTextClick);
    // The attribute boxes share one slot; the bool that clicked carries tells it whether the box
    // was ticked or unticked.
    for (QCheckBox* box : AttributeBoxes())
        connect(box, &QCheckBox::clicked, this, &TfrmExport::ExportDefSubClick);
    connect(chkExportSimp, &QCheckBox::clicked, this, &TfrmExport::chkExportSimpClick);
    connect(chkExportTrad, &QCheckBox::clicked, this, &TfrmExport::chkExportTradClick);
    connect(btnExport, &QPushButton::clicked, this, &TfrmExport::btnExportClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmExport::btnCancelClick);
    connect(btnHelp, &QPushButton::clicked, this, &TfrmExport::btnHelpClick);
}

// The dialog is first shown at the size its contents ask for, and cannot
// be made smaller.
void TfrmExport::showEvent(QShowEvent* event)
{
    // Sizing is done once, so a larger size the user has dragged is kept when the dialog is shown
    // again.
    if (!m_sized) {
        adjustSize();
        setMinimumSize(size());
        m_sized = true;
    }
    QDialog::showEvent(event);
}

// The boxes that describe a definition and make no sense without its text. A new attribute box
// belongs here, which connects it and lets the format switch reach it, and also in the table of
// CollectExportFields.
QList<QCheckBox*> TfrmExport::AttributeBoxes() const
{
    return {chkExportDefPOS,  chkExportDefCat,  chkExportDefLevel, chkExportDefFreq,
            chkExportDefRank, chkExportDefFlags, chkExportDefNotes};
}

// Every field box but the headwords, the Mandarin reading and the text.
QList<QCheckBox*> TfrmExport::FieldBoxes() const
{
    // The four boxes left out are the ones cboFileFormatChange ticks for both formats; these here
    // are ticked for the own format and cleared for CEDict.
    return QList<QCheckBox*>{chkExportCant, chkExportLevel, chkExportRank, chkExportFreq, chkExportSegData}
           + AttributeBoxes();
}

void TfrmExport::FillLists()
{
    TDictionary* dict = GetDictionary();
    cboDefLanguage->clear();
    for (const QString& line : dict->Languages)
        cboDefLanguage->addItem(SplitLanguageLine(line).Name);
    // With no languages the index is -1, which ChosenLanguage turns into 0.
    cboDefLanguage->setCurrentIndex(cboDefLanguage->count() > 0 ? 0 : -1);

    const TBWOptions* options = GetOptions();
    cboDefUserFlag->clear();
    // The order counts: CollectExportRequest takes the index less one, so "Any" gives -1, "None" 0
    // and the two user flags 1 and 2.
    cboDefUserFlag->addItems({_("Any"), _("None"), options->UserFlag1Text, options->UserFlag2Text});
    cboDefUserFlag->setCurrentIndex(0);

    cboDefCategory->clear();
    // Each item carries its category number as data, because the skipped label makes list
    // positions differ from numbers.
    cboDefCategory->addItem(_("Any"), -1);
    cboDefCategory->addItem(_("None"), 0);
    for (const QString& line : dict->Categories) {
        const TLanguageLine category = SplitLanguageLine(line);
        if (category.Name != NoCategoryLabel)
            cboDefCategory->addItem(category.Name, category.Number);
    }
    cboDefCategory->setCurrentIndex(0);
    cboDefCategory->setEnabled(cboDefCategory->count() > 1);
}

void TfrmExport::FillForm(const QString& FileName, TRomanizationScheme MandarinScheme,
                          TRomanizationScheme CantoneseScheme)
{
    FillLists();
    FillSchemeBox(cboMandarinRom, MandarinScheme);
    // The raw entry goes in front with code 0 after the box is filled, so index 0, which
    // cboFileFormatChange selects, means raw in both boxes.
    cboMandarinRom->insertItem(0, _("Mandarin - Raw"), 0);
    FillSchemeBox(cboCantoneseRom, CantoneseScheme);
    cboCantoneseRom->insertItem(0, _("Cantonese - Raw"), 0);
    chkExportIfNoDefs->setChecked(false);
    // The case counts: "words.u8" selects CEDict, while "words.U8" selects the own format.
    cboFileFormat->setCurrentIndex(FileName.endsWith(QLatin1String(".u8"), Qt::CaseSensitive) ? 1 : 0);
    // Called by hand after the index is set; it brings Format and the field boxes into line with
    // the chosen format.
    cboFileFormatChange();
    SortOrder = 7;
    MarkChecks = true;
    edtFileName->setText(FileName);
}

void TfrmExport::cboFileFormatChange()
{
    // Anything but the second item counts as the own format, an empty selection included.
    const bool own = cboFileFormat->currentIndex() != 1;
    Format = own ? efOwnFormat : efCedict;
    // The own format holds every field; CEDict lines hold the headwords,
    // the Pinyin and the definition texts, so the other boxes are not
    // offered, and the dialog says why.
    lblFormatFields->setVisible(!own);
    // These four are ticked again on every format change, so fields the user had unticked before
    // come back.
    for (QCheckBox* box : {chkExportSimp, chkExportTrad, chkExportMand, chkExportDefText}) {
        box->setChecked(true);
        box->setEnabled(own);
    }
    SetBoxes(FieldBoxes(), own, own);
    for (QComboBox* box : {cboMandarinRom, cboCantoneseRom}) {
        box->setCurrentIndex(0);
        box->setEnabled(own);
    }
}

// Unticking the text clears the attributes, but ticking it again does not bring them back. The
// boxes are set from code, which raises no clicked, so this slot and ExportDefSubClick cannot call
// each other in a loop.
void TfrmExport::chkExportDefTextClick()
{
    if (!chkExportDefText->isChecked()) {
        for (QCheckBox* box : AttributeBoxes())
            box->setChecked(false);
    }
}

// Only ticking has an effect: unticking the last attribute leaves the text ticked, since text
// alone is a valid choice.
void TfrmExport::ExportDefSubClick(bool Checked)
{
    if (Checked)
        chkExportDefText->setChecked(true);
}

// With only Simplified ticked, unticking it ticks Traditional, so the export keeps a headword
// column.
void TfrmExport::chkExportSimpClick()
{
    if (!chkExportSimp->isChecked())
        chkExportTrad->setChecked(true);
}

void TfrmExport::chkExportTradClick()
{
    if (!chkExportTrad->isChecked())
        chkExportSimp->setChecked(true);
}

void TfrmExport::CollectExportFields(TDictTextColumns& Fields) const
{
    // Starting from a fresh record clears the codes of an earlier call, so the positions after the
    // last ticked field hold their defaults.
    Fields = TDictTextColumns();
    // The order of this table is the order of the codes, whatever order the boxes were ticked in.
    // With Traditional, Mandarin, segmentation data and text ticked, the codes are dtfTraditional,
    // dtfMandarin, dtfSegFrequency, dtfSegSuffix, dtfDefinitions.
    const std::pair<QCheckBox*, QList<TDictTextField>> order[] = {
        {chkExportTrad, {dtfTraditional}},
        {chkExportSimp, {dtfSimplified}},
        {chkExportMand, {dtfMandarin}},
        {chkExportCant, {dtfCantonese}},
        {chkExportLevel, {dtfLevel}},
        {chkExportRank, {dtfRank}},
        {chkExportFreq, {dtfFrequency}},
        {chkExportSegData, {dtfSegFrequency, dtfSegSuffix}},
        {chkExportDefText, {dtfDefinitions}},
        {chkExportDefPOS, {dtfDefPartOfSpeech}},
        {chkExportDefCat, {dtfDefCategory}},
        {chkExportDefLevel, {dtfDefLevel}},
        {chkExportDefFreq, {dtfDefFrequency}},
        {chkExportDefRank, {dtfDefRank}},
        {chkExportDefFlags, {dtfDefFlags}},
        {chkExportDefNotes, {dtfDefNotes}},
    };
    // The list holds every field: each checked box is written.
    int count = 0;
    // The segmentation box yields two codes, so count runs ahead of the boxes: all 16 ticked write
    // 17 codes, and Codes needs room for them.
    for (const auto& [box, codes] : order) {
        if (!box->isChecked())
            continue;
        for (TDictTextField code : codes)
            Fields.Codes[count++] = code;
    }
    // The scheme comes from the item's data, not its position, because the list skips schemes
    // without tones.
    Fields.MandarinScheme = TRomanizationScheme(cboMandarinRom->currentData().toInt());
    Fields.CantoneseScheme = TRomanizationScheme(cboCantoneseRom->currentData().toInt());
}

// The number of the chosen language, 1 when its name is not in the list,
// 0 when none is chosen.
int TfrmExport::ChosenLanguage() const
{
    if (cboDefLanguage->currentIndex() < 0)
        return 0;
    // The items of this box carry no number, so the language is found again by its shown name; of
    // two languages with the same name the first one wins.
    for (const QString& line : GetDictionary()->Languages) {
        const TLanguageLine language = SplitLanguageLine(line);
        if (language.Name == cboDefLanguage->currentText())
            return language.Number;
    }
    return 1;
}

TExportRequest TfrmExport::CollectExportRequest() const
{
    TExportRequest request;
    request.Format = Format;
    request.MarkChecks = MarkChecks;
    request.ExportIfNoDefs = chkExportIfNoDefs->isChecked();
    CollectExportFields(request.Fields);
    request.LanguageId = ChosenLanguage();
    // The name goes with a real language only; with id 0 it is left empty.
    request.LanguageName = request.LanguageId > 0 ? cboDefLanguage->currentText() : QString();
    request.UserOrImportedOnly = chkUserAndImported->isChecked();
    request.Filter.Amended = request.UserOrImportedOnly ? 1 : -1;
    request.Filter.UserFlag = cboDefUserFlag->currentIndex() - 1;
    // Index 0 is "Any" and -1 no selection, and both mean no category filter (-1). "None" gives 0,
    // which asks for entries without a category.
    request.Filter.Category = cboDefCategory->currentIndex() <= 0 ? -1 : cboDefCategory->currentData().toInt();
    return request;
}

void TfrmExport::Report(const TExportResult& Result)
{
    switch (Result.Outcome) {
    case eoFileError:
        ShowMessageBox(this,
                       _("Export failed. (File error)") + u'\n' + Result.Error + u'\n'
                           + _("An existing file of that name was left as it was."),
                       _("File Error"), mbOk | mbIconWarning);
        break;
    case eoCancelled:
        ShowMessageBox(this, _("Export cancelled."), _("Export Cancelled"), mbOk | mbIconWarning);
        break;
    case eoCompleted:
        ShowMessageBox(this, _("Export completed successfully."), _("Export Completed"), mbOk | mbIconInformation);
        break;
    }
}

void TfrmExport::btnExportClick()
{
    // The controls are read into the request before the run, so the run works from a fixed copy of
    // the settings.
    const TExportRequest request = CollectExportRequest();
    // The flag outlives a run, and btnCancelClick leaves it set, so it has to be cleared here or
    // the next export would start as cancelled.
    ProgressCancelled = false;
    TExportResult result;
    {
        setEnabled(false);
        // The guard enables the dialog again on every way out of the block, an exception included.
        // The block ends before Report, so the message box opens over an enabled dialog.
        const auto enable = qScopeGuard([this] { setEnabled(true); });
        result = ExportToFile(edtFileName->text(), request);
    }
    Report(result);
    // The dialog closes whatever the outcome, after a file error or a cancelled run as well.
    accept();
}

void TfrmExport::btnCancelClick()
{
    ProgressCancelled = true;
    reject();
}

void TfrmExport::btnHelpClick()
{
    OpenHelpTopic(QStringLiteral("Export_Settings"), this);
}

void FillSchemeBox(QComboBox* Box, TRomanizationScheme Scheme)
{
    Box->clear();
    // The range starts out empty (0 to -1), so a scheme of neither language leaves the box without
    // items.
    int first = 0;
    int last = -1;
    if (IsMandarinScheme(Scheme)) {
        first = rsPinyinMarks;
        last = rsPinyinNoTones;
    } else if (IsCantoneseScheme(Scheme)) {
        first = rsYaleMarks;
        last = rsJyutpingNoTones;
    }
    // Walks the codes between the first and last scheme of the language, so the schemes of one
    // language have to stay together in the enumeration.
    for (int code = first; code <= last; ++code) {
        if (!IsTonedScheme(TRomanizationScheme(code)))
            continue;
        QString name;
        RomanizationSchemeName(TRomanizationScheme(code), name);
        Box->addItem(name, code);
    }
    // findData gives -1 for a scheme that is not listed, such as one without tones, and qMax turns
    // that into the first item.
    Box->setCurrentIndex(qMax(0, Box->findData(int(Scheme))));
}

TfrmExport* GetExportForm()
{
    return ExportFormInstance.Get();
}

void FreeExportForm()
{
    ExportFormInstance.Free();
}

void ExportDictionaryFile(const QString& FileName, TRomanizationScheme MandarinScheme,
                          TRomanizationScheme CantoneseScheme)
{
    TfrmExport* form = GetExportForm();
    form->FillForm(FileName, MandarinScheme, CantoneseScheme);
    form->exec();
}
