#pragma once
// The "Page Setup" dialog over the current document's page layout. One form
// for the process, made on first use and kept; every opening loads the
// layout afresh, while the tab shown and "Use these settings for new
// documents" carry over. Its logic lives apart from the widgets
// (editor/dialogs/PageSetupModel.h).
#include <QDialog>
#include <array>
#include <memory>

#include "editor/dialogs/PageSetupModel.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace Ui {
class TfrmDocPageSetup;
}

class TfrmDocPageSetup : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDocPageSetup(QWidget* parent = nullptr);
    ~TfrmDocPageSetup() override;

    // Opening: the controls and the four page kinds' texts and fonts.
    void LoadControls(const TPageSetupEdit& Edit);
    // What OK writes: the controls and the texts and fonts kept.
    TPageSetupEdit ReadControls() const;

    // The width and height boxes, the tab allowed, then the tab's boxes.
    void UpdatePageSetupControls();
    // The shown tab's fonts and parts (a tab outside 0..3 becomes 2).
    void RefreshHFTab();

    // Handlers.
    void cboPaperSizeChange();
    void edtHFClickBtn(bool Header);
    void HeaderChange();
    void FooterChange();
    void HFSettingsChange();
    // A tab change the flags do not allow goes back to the previous tab.
    void tsHFPagesChange(int Index);
    void tsHFPagesClick();
    // A field code chosen from a part's list goes in at the box's cursor.
    void FieldCodeChosen(QComboBox* Box, int Index);

    QComboBox* cboPaperSize = nullptr;
    QDoubleSpinBox* spnPaperWidth = nullptr;
    QDoubleSpinBox* spnPaperHeight = nullptr;
    QRadioButton* rbPortrait = nullptr;
    QRadioButton* rbLandscape = nullptr;
    QCheckBox* chkDifferentFirstPage = nullptr;
    QCheckBox* chkDifferentSecondPage = nullptr;
    QCheckBox* chkDifferentOddEven = nullptr;
    QTabBar* tsHFPages = nullptr;
    QLineEdit* edtHeaderFont = nullptr;
    QLineEdit* edtFooterFont = nullptr;
    // Left, centre and right.
    using TPartBoxes = std::array<QComboBox*, 3>;
    TPartBoxes cboHeaderParts{};
    TPartBoxes cboFooterParts{};
    QCheckBox* chkSaveSettingsForNewDocs = nullptr;
    QPushButton* btnOK = nullptr;

private:
    void BuildLists();
    void ConnectHandlers();
    // The flags of the three boxes into m_edit, for the tab rules.
    void ReadHFSettings();
    static QString JoinedParts(const TPartBoxes& Parts);

    std::unique_ptr<Ui::TfrmDocPageSetup> m_ui;
    // The texts and fonts of the four page kinds, and the flags.
    TPageSetupEdit m_edit;
    // The values as the dialog opened with them, before the boxes rounded
    // them to one decimal.
    TPageSetupEdit m_loaded;
    int m_shownTab = pkOddPages;
    // Set while the program fills the boxes: no change of the texts.
    bool m_filling = false;
};

// True when the user pressed OK and the page layout was written; false on
// Cancel.
bool PageSetupDialog();
// The dialog, created on first use without an owner.
TfrmDocPageSetup* GetDocPageSetupForm();
// Shutdown: destroys the dialog, if any.
void FreeDocPageSetupForm();
