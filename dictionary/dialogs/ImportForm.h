#pragma once
// The Dictionary Import dialog: shows the chosen file and its row count,
// takes the import rules (what to do with the definitions of words already
// in the dictionary, whether to add new words, the language, user flag and
// category of the imported definitions), runs the import and offers to
// save the dictionary. The rows and the run are the import's own
// (TDictImport); the dialog only fills and reads its controls.
#include <QDialog>

#include <memory>

#include "dictionary/exchange/DictImport.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Ui {
class TfrmImport;
}

class TfrmImport : public QDialog {
    Q_OBJECT
public:
    explicit TfrmImport(QWidget* parent = nullptr);
    ~TfrmImport() override;

    TDictImport Import;

    // Opening, without showing: fills the lists from the dictionary and
    // the settings and loads FileName. False, after telling the user, when
    // the file cannot be read, has no rows or is in the own format without
    // a usable header row; the dialog is then not shown.
    bool LoadForm(const QString& FileName);
    // The merge mode of the checked button (0..3).
    quint8 ImportMode() const;

    QLineEdit* edtFileName = nullptr;
    QLabel* lblImportRows = nullptr;
    QRadioButton* rbImportDefsIgnore = nullptr;
    QRadioButton* rbImportDefsAfter = nullptr;
    QRadioButton* rbImportDefsBefore = nullptr;
    QRadioButton* rbImportDefsOverwrite = nullptr;
    QCheckBox* chkImportNonExistant = nullptr;
    QCheckBox* chkImportWordsIgnoreDefs = nullptr;
    QLabel* lblDefLanguage = nullptr;
    QComboBox* cboDefLanguage = nullptr;
    QComboBox* cboDefUserFlag = nullptr;
    QComboBox* cboDefCategory = nullptr;
    QPushButton* btnImport = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

public Q_SLOTS:
    // Runs the import with the chosen rules, reports, offers to save and
    // closes the dialog.
    void btnImportClick();
    void ControlChanged();
    void btnHelpClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FillLists();
    // The language the definitions are imported in, 1 when the chosen
    // name is not in the list.
    int ChosenLanguage() const;
    quint8 ChosenCategory() const;
    bool ConfirmLanguage();
    int RunImport();
    void Report(bool Cancelled);

    std::unique_ptr<Ui::TfrmImport> m_ui;
    bool m_sized = false;
};

// The dialog, created on first use.
TfrmImport* GetImportForm();
// Shutdown: destroys the dialog, if any.
void FreeImportForm();

// Opens the dialog on FileName (chosen by the main window's import
// command). True when the run stored at least one row.
bool ImportDictionaryFile(const QString& FileName);
