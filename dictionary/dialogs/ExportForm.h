#pragma once
// The Dictionary Export dialog: the file format, the fields, the language
// of the definitions and the filters of an export, run by "Export". The run
// itself is the export's own (DictExport.h); the dialog fills and reads its
// controls, so tests can script it without showing it.
#include <QDialog>

#include <memory>

#include "dictionary/exchange/DictExport.h"
#include "foundation/romanization/RomanizationSchemes.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace Ui {
class TfrmExport;
}

class TfrmExport : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExport(QWidget* parent = nullptr);
    ~TfrmExport() override;

    quint8 Format = efOwnFormat;
    // Entries are written in rank order.
    quint8 SortOrder = 7;
    bool MarkChecks = true;

    // Opening, without showing: the lists from the dictionary, the scheme
    // boxes, the format from the file name (CEDict for a name ending in
    // ".u8") and the filters set to "Any".
    void FillForm(const QString& FileName, TRomanizationScheme MandarinScheme, TRomanizationScheme CantoneseScheme);
    // The codes of the checked boxes in the fixed order, every one of them,
    // and the chosen schemes.
    void CollectExportFields(TDictTextColumns& Fields) const;
    // Everything the run needs, from the controls.
    TExportRequest CollectExportRequest() const;

    QLineEdit* edtFileName = nullptr;
    QComboBox* cboFileFormat = nullptr;
    // Shown for CEDict: why most field boxes are unticked and grey.
    QLabel* lblFormatFields = nullptr;
    QComboBox* cboDefLanguage = nullptr;
    QCheckBox* chkExportIfNoDefs = nullptr;
    QTabWidget* tbcExportFields = nullptr;
    QCheckBox* chkExportSimp = nullptr;
    QCheckBox* chkExportTrad = nullptr;
    QCheckBox* chkExportMand = nullptr;
    QCheckBox* chkExportCant = nullptr;
    QComboBox* cboMandarinRom = nullptr;
    QComboBox* cboCantoneseRom = nullptr;
    QCheckBox* chkExportLevel = nullptr;
    QCheckBox* chkExportRank = nullptr;
    QCheckBox* chkExportFreq = nullptr;
    QCheckBox* chkExportSegData = nullptr;
    QCheckBox* chkExportDefText = nullptr;
    QCheckBox* chkExportDefPOS = nullptr;
    QCheckBox* chkExportDefCat = nullptr;
    QCheckBox* chkExportDefLevel = nullptr;
    QCheckBox* chkExportDefFreq = nullptr;
    QCheckBox* chkExportDefRank = nullptr;
    QCheckBox* chkExportDefFlags = nullptr;
    QCheckBox* chkExportDefNotes = nullptr;
    QCheckBox* chkUserAndImported = nullptr;
    QComboBox* cboDefUserFlag = nullptr;
    QComboBox* cboDefCategory = nullptr;
    QPushButton* btnExport = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

public Q_SLOTS:
    void cboFileFormatChange();
    // Runs the export into the file, reports and closes the dialog.
    void btnExportClick();
    void btnCancelClick();
    void btnHelpClick();
    // Without the text no attribute is written; an attribute needs the text.
    void chkExportDefTextClick();
    void ExportDefSubClick(bool Checked);
    // One of the two headword boxes stays checked.
    void chkExportSimpClick();
    void chkExportTradClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FillLists();
    QList<QCheckBox*> FieldBoxes() const;
    QList<QCheckBox*> AttributeBoxes() const;
    int ChosenLanguage() const;
    void Report(const TExportResult& Result);

    std::unique_ptr<Ui::TfrmExport> m_ui;
    bool m_sized = false;
};

// Fills Box with the toned schemes of Scheme's language and selects Scheme
// (the first item when it is not among them); each item carries its code.
void FillSchemeBox(QComboBox* Box, TRomanizationScheme Scheme);

// The dialog, created on first use.
TfrmExport* GetExportForm();
// Shutdown: destroys the dialog, if any.
void FreeExportForm();

// Opens the dialog on FileName (chosen by the main window's export command,
// with the schemes 2 and 22).
void ExportDictionaryFile(const QString& FileName, TRomanizationScheme MandarinScheme,
                          TRomanizationScheme CantoneseScheme);
