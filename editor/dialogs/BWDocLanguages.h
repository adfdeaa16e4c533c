#pragma once
// The Document Languages dialog: which Chinese scripts, romanizations and
// definition languages the current document stores, and which script and
// romanization come first. Its logic is TDocLangsModel's; the form shows
// the rows in grdDocLangs (key, description, dictionary, document state,
// "Add"/"Remove" with "Reset All" in the header). One form for the
// process, made on first use and kept; every opening refills it.
#include <QDialog>
#include <memory>

#include "editor/dialogs/DocLangsModel.h"

class QCheckBox;
class QPushButton;
class QTableWidget;

namespace Ui {
class TfrmBWDocLangs;
}

class TfrmBWDocLangs : public QDialog {
    Q_OBJECT
public:
    // The grid's columns.
    enum { colKey, colDescription, colDictionary, colDocument, colButton };

    explicit TfrmBWDocLangs(QWidget* parent = nullptr);
    ~TfrmBWDocLangs() override;

    // Fills the rows from the document's values and the dictionary's
    // language list.
    void Fill(const TDocLangValues& Opening);
    const TDocLangsModel& Model() const { return m_model; }

    QTableWidget* grdDocLangs = nullptr;
    QCheckBox* chkSaveSettingsForNewDocs = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

public Q_SLOTS:
    // A click in the grid: the key column chooses the key, the state
    // column toggles.
    void grdDocLangsClickCell(int Row, int Column);
    void ToggleRow(int ModelRow);
    void ResetAll();
    void chkSaveSettingsForNewDocsClick();
    // OK asks for confirmation first.
    void btnOKClick();

private:
    void Refresh();
    void SizeOnce();

    std::unique_ptr<Ui::TfrmBWDocLangs> m_ui;
    TDocLangsModel m_model;
    bool m_sized = false;
};

// Runs the dialog on the document's values; on OK writes the chosen ones
// back and gives true, else changes nothing and gives false. Scripts are
// 0 none, 1 simplified, 2 traditional; Languages the ten slots.
bool ShowDocLanguagesDialog(quint8& MainScript, quint8& SubScript, quint8& Romanization1, TDocLangNames& Languages,
                            quint8& Romanization2);
// The dialog, created on first use without an owner.
TfrmBWDocLangs* GetDocLanguagesForm();
// Shutdown: destroys the dialog, if any.
void FreeDocLanguagesForm();
