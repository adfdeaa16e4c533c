// The Dictionary Import dialog.
#include "dictionary/dialogs/ImportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/DictSettingsLists.h"
#include "dictionary/dialogs/ProgressForm.h"
#include "dictionary/exchange/DictTextFormat.h"
#include "dictionary/exchange/ImportFormat.h"
#include "foundation/Global.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/settings/Options.h"
#include "foundation/ui/FormTranslation.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/text/Translation.h"
#include "platform/widgets/SingleForm.h"
#include "ui_TfrmImport.h"

namespace {

// The dialog and its Import member live on between openings, so LoadForm has to clear what the
// last run left.
TSingleForm<TfrmImport> ImportFormInstance;

// "Name=number" lines: the name and the number.
QString LineName(const QString& line)
{
    // Splits at the last equals sign, so a name may contain one itself: "a=b=3" gives the name
    // "a=b" and the number 3.
    return line.section(u'=', 0, -2);
}

int LineNumber(const QString& line)
{
    // Text that is not a number gives 0.
    return line.section(u'=', -1).toInt();
}

// The dialog is disabled while the import runs, on every path out.
class TDisabledDuring {
public:
    explicit TDisabledDuring(QWidget* widget) : m_widget(widget) { widget->setEnabled(false); }
    // Enables the widget whatever its state was before, so the guard suits only a widget that was
    // enabled when it was made.
    ~TDisabledDuring() { m_widget->setEnabled(true); }
    // A copy would enable the widget when it went away, while the run was still going.
    TDisabledDuring(const TDisabledDuring&) = delete;
    TDisabledDuring& operator=(const TDisabledDuring&) = delete;

private:
    // Not owned; the widget has to outlive the guard.
    QWidget* m_widget;
};

// The rows named in the report; a longer list goes to the rows file.
constexpr int RefusedRowsNamed = 5;

// The rows the run refused, counted, the first few by line and reason;
// empty when it refused none.
QString RefusedRowsText(const TDictImport& Import)
{
    const int count = Import.CountTagged(ImportRowInvalid);
    if (count == 0)
        return QString();
    // Begins with a line break because Report appends the text straight to its line of processed
    // rows.
    QString text = u'\n' + _("Rows refused: %1").arg(count);
    for (const TRefusedRow& row : Import.RefusedRows(RefusedRowsNamed))
        text += u'\n' + _("Line %1: %2").arg(row.Line).arg(_(RowRejectionName(row.Reason)));
    // The dots stand for rows counted but not named: 7 refused rows get them, exactly 5 do not.
    if (count > RefusedRowsNamed)
        text += QStringLiteral("\n...");
    return text;
}

} // namespace

TfrmImport::TfrmImport(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TfrmImport>())
{
    m_ui->setupUi(this);
    edtFileName = m_ui->edtFileName;
    lblImportRows = m_ui->lblImportRows;
    rbImportDefsIgnore = m_ui->rbImportDefsIgnore;
    rbImportDefsAfter = m_ui->rbImportDefsAfter;
    rbImportDefsBefore = m_ui->rbImportDefsBefore;
    rbImportDefsOverwrite = m_ui->rbImportDefsOverwrite;
    chkImportNonExistant = m_ui->chkImportNonExistant;
    chkImportWordsIgnoreDefs = m_ui->chkImportWordsIgnoreDefs;
    lblDefLanguage = m_ui->lblDefLanguage;
    cboDefLanguage = m_ui->cboDefLanguage;
    cboDefUserFlag = m_ui->cboDefUserFlag;
    cboDefCategory = m_ui->cboDefCategory;
    btnImport = m_ui->btnImport;
    btnCancel = m_ui->btnCancel;
    btnHelp = m_ui->btnHelp;
    FormCreate();
}

TfrmImport::~TfrmImport() = default;

void TfrmImport::FormCreate()
{
    TranslateForm(this);
    connect(chkImportNonExistant, &QCheckBox::clicked, this, &TfrmImport::ControlChanged);
    connect(chkImportWordsIgnoreDefs, &QCheckBox::clicked, this, &TfrmImport::ControlChanged);
    connect(btnImport, &QPushButton::clicked, this, &TfrmImport::btnImportClick);
    // This button only closes the dialog. It is disabled with the dialog during a run, so it does
    // not stop one.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, &TfrmImport::btnHelpClick);
}

// The dialog is first shown at the size its contents ask for, and cannot
// be made smaller.
void TfrmImport::showEvent(QShowEvent* event)
{
    if (!m_sized) {
        adjustSize();
        setMinimumSize(size());
        m_sized = true;
    }
    QDialog::showEvent(event);
}

void TfrmImport::FillLists()
{
    TDictionary* dict = GetDictionary();
    cboDefLanguage->clear();
    // Unlike the export dialog's list, each item also carries its language number as data.
    for (const QString& line : dict->Languages)
        cboDefLanguage->addItem(LineName(line), LineNumber(line));
    cboDefLanguage->setCurrentIndex(0);

    const TBWOptions* options = GetOptions();
    cboDefUserFlag->clear();
    // There is no "Any" here, so the index itself is the flag handed to the import: 0 for none, 1
    // or 2 for the user flags.
    cboDefUserFlag->addItems({_("None"), options->UserFlag1Text, options->UserFlag2Text});
    cboDefUserFlag->setCurrentIndex(0);

    cboDefCategory->clear();
    cboDefCategory->addItem(_("None"), 0);
    for (const QString& line : dict->Categories) {
        if (LineName(line) != QLatin1String("- (-)"))
            cboDefCategory->addItem(LineName(line), LineNumber(line));
    }
    cboDefCategory->setCurrentIndex(0);
    // "None" is always there, so the box is offered only when the dictionary adds a category of
    // its own.
    cboDefCategory->setEnabled(cboDefCategory->count() > 1);
}

bool TfrmImport::LoadForm(const QString& FileName)
{
    // ImportDictionaryFile reads this count after the dialog closes; without the reset, a
    // cancelled dialog would report the rows of the run before.
    Import.ImportedCount = 0;
    FillLists();
    // Called by hand because the check boxes call it only when the user clicks them, and the
    // refilled language list may have changed in size.
    ControlChanged();
    edtFileName->setText(FileName);
    lblImportRows->setText(_("Import Rows:"));
    if (!Import.LoadImportFile(FileName, this))
        return false;
    // Dealt with before the header check below, which reads the first row.
    if (Import.RowCount == 0) {
        ShowMessageBox(this, _("No valid rows found.\nPress <OK> to return to main screen"), _("Error"),
                       mbOk | mbIconError);
        return false;
    }
    // Told now rather than as a run that processed nothing.
    TDictTextColumns columns;
    // Only the result of the parse matters here; the columns it fills are dropped.
    if (Import.Format == ifOwnFormat && !ParseImportHeader(Import.Rows.Strings(0), columns)) {
        ShowMessageBox(this,
                       _("Import Cancelled. The first row must name the columns, with a Chinese column "
                         "(Traditional or Simplified) and a reading column (Mandarin_0 to Mandarin_2 or "
                         "Cantonese_0 to Cantonese_4)."),
                       _("File Error"), mbOk | mbIconWarning);
        // The dialog outlives this call, so the refused file's rows would otherwise stay in
        // memory.
        Import.Rows.Clear();
        return false;
    }
    lblImportRows->setText(_("(%1 rows)").arg(FormatCount(Import.RowCount)));
    return true;
}

void TfrmImport::ControlChanged()
{
    // Greying the second box does not untick it, so a tick there counts only together with the
    // first box, here and in RunImport.
    chkImportWordsIgnoreDefs->setEnabled(chkImportNonExistant->isChecked());
    // Definitions are imported unless both boxes say words only; only then
    // does their language matter, and only when there is a choice.
    const bool wordsOnly = chkImportNonExistant->isChecked() && chkImportWordsIgnoreDefs->isChecked();
    const bool enabled = !wordsOnly && cboDefLanguage->count() > 1;
    cboDefLanguage->setEnabled(enabled);
    lblDefLanguage->setEnabled(enabled);
}

// Turns the choice for entries that already exist into the number ImportRows takes: 0 ignore, 1
// after, 2 before, 3 overwrite. With none of the first three chosen it is 3.
quint8 TfrmImport::ImportMode() const
{
    if (rbImportDefsIgnore->isChecked())
        return 0;
    if (rbImportDefsAfter->isChecked())
        return 1;
    if (rbImportDefsBefore->isChecked())
        return 2;
    return 3;
}

int TfrmImport::ChosenLanguage() const
{
    const QString name = cboDefLanguage->currentText();
    for (const QString& line : GetDictionary()->Languages) {
        if (LineName(line) == name)
            return LineNumber(line);
    }
    // Also the answer when the dictionary lists no languages, as there is then no name to match.
    return 1;
}

quint8 TfrmImport::ChosenCategory() const
{
    return quint8(cboDefCategory->currentIndex() <= 0 ? 0 : cboDefCategory->currentData().toInt());
}

// Asks only when definitions come in and there is more than one language to mix up. No and Cancel
// both count as a refusal, on which btnImportClick closes the dialog without importing.
bool TfrmImport::ConfirmLanguage()
{
    const bool wordsOnly = chkImportNonExistant->isChecked() && chkImportWordsIgnoreDefs->isChecked();
    if (wordsOnly || GetDictionary()->Languages.size() <= 1)
        return true;
    const QString question
        = _("Imported definitions will be assumed to be in the following language: %1\nDo you wish to proceed?")
              .arg(cboDefLanguage->currentText());
    return ShowMessageBox(this, question, _("Confirmation"), mbYesNoCancel | mbIconQuestion) == idYes;
}

int TfrmImport::RunImport()
{
    // Clears what an earlier cancelled run left in the flag; btnImportClick reads it after this
    // run.
    ProgressCancelled = false;
    const TDisabledDuring disabled(this);
    const bool importNew = chkImportNonExistant->isChecked();
    // The words-only setting is joined with importNew because its box may still be ticked while
    // greyed.
    return Import.ImportRows(ChosenLanguage(), ImportMode(), importNew,
                             importNew && chkImportWordsIgnoreDefs->isChecked(), cboDefUserFlag->currentIndex(),
                             ChosenCategory(), false);
}

void TfrmImport::Report(bool Cancelled)
{
    TDictionary* dict = GetDictionary();
    const QString processed = _("%1 rows processed").arg(Import.ImportedCount) + RefusedRowsText(Import);
    const QString saveQuestion = _("Do you wish to save the dictionary?");
    // Stays at No in the branches that only inform, so nothing is saved without a question.
    int answer = idNo;
    // A run whose rows changed no entry (none stored, or each merged into
    // an entry that held all it said) leaves nothing to save, whether the
    // dictionary was saved before it or not.
    const bool nothingChanged = Import.ChangedCount == 0;
    // Four cases follow: a finished or cancelled run, each with or without changes. Only the two
    // with changes ask about saving; a cancelled run may still have changed entries before it
    // stopped.
    if (!Cancelled && nothingChanged) {
        ShowMessageBox(this, _("Import completed.") + u'\n' + processed, _("Import"), mbOk | mbIconWarning);
    } else if (!Cancelled) {
        answer = ShowMessageBox(this, _("Import completed successfully.") + u'\n' + processed + QStringLiteral("\n\n")
                                          + saveQuestion,
                                _("Save?"), mbYesNoCancel | mbIconQuestion);
    } else if (nothingChanged) {
        hide();
        ShowMessageBox(this, _("Import cancelled."), _("Import cancelled."), mbOk | mbIconInformation);
    } else {
        answer = ShowMessageBox(this, _("Import cancelled.") + u'\n' + processed + QStringLiteral("\n\n") + saveQuestion,
                                _("Save?"), mbYesNoCancel | mbIconQuestion);
    }
    if (answer == idYes) {
        hide();
        // Lets the hidden dialog vanish from the screen before the save occupies the program.
        QCoreApplication::processEvents();
        dict->SaveDictionary(true);
    }
}

void TfrmImport::btnImportClick()
{
    if (!ConfirmLanguage()) {
        reject();
        return;
    }
    Import.ImportedCount = RunImport();
    // Copied right after the run, before the message boxes in Report let other events through.
    const bool cancelled = ProgressCancelled;
    // Has to come before Report, which may save the dictionary; set afterwards, it would mark a
    // dictionary just saved as unsaved.
    if (Import.ChangedCount > 0)
        GetDictionary()->Saved = false;
    Report(cancelled);
    // The form is kept for the next import, so the rows are released here rather than with it.
    Import.Rows.Clear();
    FreeProgressForm();
    accept();
}

void TfrmImport::btnHelpClick()
{
    OpenHelpTopic(QStringLiteral("Import_Settings"), this);
}

TfrmImport* GetImportForm()
{
    return ImportFormInstance.Get();
}

void FreeImportForm()
{
    ImportFormInstance.Free();
}

bool ImportDictionaryFile(const QString& FileName)
{
    TfrmImport* form = GetImportForm();
    if (!form->LoadForm(FileName))
        return false;
    form->exec();
    // Judged by the rows processed, not by how the dialog was closed, so a run cancelled after
    // some rows still gives true.
    return form->Import.ImportedCount > 0;
}
