#pragma once
// The options dialog "Brushwell Options": the user settings of TBWOptions
// on five pages, written back with OK. The General page edits the current
// style (character set, romanization scheme and the nine insertion fonts)
// and manages the named styles; the others hold the conversion options,
// the hot key, the tones of 一 and 不, the user flags and a few switches.
//
// Font edits change only the dialog's working copy of the fonts until OK.
// The style commands (Save As..., Rename..., Delete Style, Delete All
// Styles) change the settings file at once, whatever the dialog's end.
#include <QDialog>
#include <QString>
#include <array>
#include <memory>

#include "foundation/fonts/BWFont.h"
#include "foundation/romanization/RomanizationSchemes.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class THotKeyEdit;
class TOptionsDialogService;

namespace Ui {
class TfrmOptions;
}

class TfrmOptions : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOptions(QWidget* parent = nullptr);
    ~TfrmOptions() override;

    // Page indexes of tbcOptions; the Advanced page's tab is never shown
    // but still counts.
    enum { pgFormat = 0, pgConversion = 1, pgSystem = 2, pgRomanization = 3, pgOther = 4, pgAdvanced = 5 };
    // Rows and columns of grdFontOptions.
    enum { rowChinese = 0, rowRomanization = 1, rowDefinitions = 2 };
    enum { colLabel = 0, colSize = 1, colNormal = 2, colBold = 3, colItalic = 4 };
    // The data role of a font cell that holds its mini-HTML; the display
    // text is the face name.
    static constexpr int FontHtmlRole = Qt::UserRole + 1;

    // Opening, without running the dialog: every control loaded from the
    // settings, the working fonts and style list refilled, the page of
    // TabIndex shown (the first page for an index out of range or naming
    // the hidden page) and OK disabled.
    void LoadForm(int TabIndex);
    void LoadOptionsPage();
    void FillFontGrid();
    void FillStyleNames();
    void SaveOptions();
    // The size column's text of one triple: the normal size ("%g"), or
    // "normal;bold;italic" when the three differ.
    static QString FontSizeText(const TBWFontArray& Fonts);
    // A cell of the label column cannot be selected: CanSelect is cleared.
    void grdFontOptionsBeforeSelect(int Row, int Column, bool& CanSelect);
    // Enter edits the current cell's font; true when the key was handled.
    bool grdFontOptionsKeyPress(int Key);

    // The working copy of the current style's fonts: Chinese,
    // romanization, definitions; each normal, bold, italic.
    std::array<TBWFontArray, 3> Fonts;
    // The name Save As... and Rename... propose.
    QString RememberedStyleName;

    QTabWidget* tbcOptions = nullptr;
    QWidget* tabFormat = nullptr;
    QWidget* tabConversion = nullptr;
    QWidget* tabSystem = nullptr;
    QWidget* tabRomanization = nullptr;
    QWidget* tabOther = nullptr;
    QWidget* tabAdvanced = nullptr;
    QCheckBox* chkSimpChars = nullptr;
    QCheckBox* chkTradChars = nullptr;
    QComboBox* cboRomScheme = nullptr;
    QTableWidget* grdFontOptions = nullptr;
    QComboBox* cboStyleNames = nullptr;
    QDoubleSpinBox* spnConvTruncRatio = nullptr;
    QDoubleSpinBox* spnConvTruncThreshold = nullptr;
    QCheckBox* chkFirstDefOnly = nullptr;
    QCheckBox* chkKeepDocFormat = nullptr;
    QCheckBox* chkReplaceFullWidth = nullptr;
    QCheckBox* chkCorrectVariants = nullptr;
    QCheckBox* chkUseOptionsFontNames = nullptr;
    QCheckBox* chkTrimDefs = nullptr;
    THotKeyEdit* edtAppHotKey = nullptr;
    QLabel* lblHotKeyNote = nullptr;
    QCheckBox* chkAppHotKeyActive = nullptr;
    QRadioButton* rbYiBuAdjustToContext = nullptr;
    QRadioButton* rbYiBuAdjustToBaseTone = nullptr;
    QRadioButton* rbYiBuNoAdjustments = nullptr;
    QLineEdit* edtFlag1Text = nullptr;
    QLineEdit* edtFlag2Text = nullptr;
    QLineEdit* edtFlag1Char = nullptr;
    QLineEdit* edtFlag2Char = nullptr;
    QCheckBox* chkAutoApplySizeAndColor = nullptr;
    QCheckBox* chkUpdateWordFrequencies = nullptr;
    QCheckBox* chkUseRubyFields = nullptr;
    QCheckBox* chkSaveShared = nullptr;
    QCheckBox* chkSpeedUpMSWord = nullptr;
    QComboBox* cboUnits = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnSaveAs = nullptr;
    QPushButton* btnDefault = nullptr;
    QPushButton* btnConvDefaults = nullptr;
    QPushButton* btnOtherDefaults = nullptr;
    // The style menu, the style list's context menu.
    QMenu* pmManageStyles = nullptr;
    QAction* pmiSaveStyleAs = nullptr;
    QAction* pmiRenameStyle = nullptr;
    QAction* pmiDeleteStyle = nullptr;
    QAction* pmiDeleteAllStyles = nullptr;
    // The font grid's context menu.
    QMenu* pmFontOptionGrid = nullptr;
    QAction* pmiChangeFont = nullptr;

public Q_SLOTS:
    void FormCreate();
    void FormShow();
    void btnOKClick();
    void ConvOptionChanged();
    void EnableOKButton();
    void chkSimpCharsClick();
    void chkTradCharsClick();
    void cboRomSchemeChange();
    void cboStyleNamesChange();
    void btnDefaultClick();
    void btnSaveAsClick();
    void pmiRenameStyleClick();
    void pmiDeleteStyleClick();
    void pmiDeleteAllStylesClick();
    void pmManageStylesPopup();
    void grdFontOptionsCellDblClick(int Row, int Column);
    void pmiChangeFontClick();
    void edtFlag1CharChange();
    void edtFlag2CharChange();
    void btnConvDefaultsClick();
    void btnOtherDefaultsClick();
    void btnHelpClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BindControls();
    void FillLists();
    void ConnectHandlers();
    void ConnectGeneralPage();
    void ConnectOtherPages();
    void SetUpFontGrid();
    // The label and size columns and the rows fitted to their contents,
    // the grid as high as its rows and wide enough for every face name.
    void SizeFontGrid();
    void BuildMenus();
    void ShowStartPage(int TabIndex);
    // The selected scheme's code; rsUnknownName when none is selected.
    TRomanizationScheme SelectedScheme() const;
    void SelectScheme(TRomanizationScheme Scheme);
    // Simplified checked, Traditional the opposite.
    void ShowCharacterSet(bool Simplified);
    // The selected style's name becomes the remembered name and the list
    // shows no selection: the settings now form an unnamed style.
    void DropStyleSelection();
    // Selects the style of that name (any case) without loading it; none
    // when there is no such style.
    void SelectStyleName(const QString& Name);
    // Opens the Font Details dialog on the working font of that cell.
    void EditFontAt(int Row, int Column);
    // With "Apply same size and color" checked: the normal font's size,
    // colours, tone flags and raise onto bold and italic.
    static void ApplySameSizeAndColor(TBWFontArray& Triple);
    bool ConfirmSaveFolderChange();
    void SaveFlagTexts();
    void SaveStyleFonts();
    // Resets a flag's abbreviation box to Reset when it is empty, holds a
    // reserved character or the other flag's character.
    void CheckFlagChar(QLineEdit* Box, const QLineEdit* Other, QChar OtherDigit, const QString& Reset);

    std::unique_ptr<Ui::TfrmOptions> m_ui;
    bool m_shown = false;
};

// The one options dialog, created without an owner on first use; callers
// use it to learn a page's index.
TfrmOptions* GetOptionsForm();
// Shutdown: destroys the dialog, if any.
void FreeOptionsForm();

// Shows the dialog modally on the page TabIndex (the first page when out
// of range) and returns once it is closed, with everything it changed in
// the settings store. A change of the tones of 一 and 不 marks the main
// window's index lists stale.
void ShowOptionsDialog(int TabIndex);

// The service the main window installs: the dialog with the hot key at
// rest, which then takes what the dialog stored.
std::unique_ptr<TOptionsDialogService> MakeOptionsDialogService();
