#pragma once
// The "Paragraph Style" dialog over the selected paragraphs of the current
// document, and the menu of the document's named styles. The form lives
// for one call of EditParStyleDialog only; its logic lives apart from the
// widgets (editor/dialogs/ParStyleModel.h).
#include <QDialog>
#include <QString>
#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPainter;
class QPushButton;
class QTabBar;
class QToolButton;
struct TBWParStyle;
struct TParSelection;
struct TParStyleEdit;

namespace Ui {
class TfrmDocParStyle;
}

class TfrmDocParStyle : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDocParStyle(QWidget* parent = nullptr);
    ~TfrmDocParStyle() override;

    // Opening: the style list, the paragraphs' merged values and the two
    // settings' boxes.
    void LoadSelection(const TParSelection& Selection);
    // The style names in style order; nothing selected.
    void FillParStyleNames();
    // The record's values in every control; with Merge, a control the
    // record differs in goes blank instead.
    void ShowParStyle(const TBWParStyle& Style, bool Merge);
    void LoadControls(const TParStyleEdit& Edit);
    // OK: the controls that are not blank, and the font texts.
    TParStyleEdit ReadControls() const;
    // The style selected in the list, or -1.
    int SelectedStyle() const;
    // "New Style" below 999 styles; "Change style throughout document"
    // only with a style selected; the font boxes of the shown tab.
    void UpdateStyleControls();
    // The three font boxes: the texts of the shown tab, "(Multiple)" where
    // the paragraphs differ.
    void UpdateDefaultFontEdits();
    // Saves the styles as the defaults for new documents when "Use styles
    // for new documents" says so; a failure is told.
    void SaveDefaultsIfWanted();
    // Whether OK is to save the defaults: the user changed a named style
    // throughout the document, or checked "Use styles for new documents"
    // in this dialog. Changing only the selected paragraphs keeps the
    // defaults of new documents as they were.
    bool DefaultsWanted() const;

    // Handlers under the dialog's names.
    void cboStyleNameChange(int Index);
    void chkSaveChangesToStyleClick();
    void chkSaveStylesForNewDocsClick();
    void edtDefaultFontClickBtn(int Variant);   // 0 normal, 1 bold, 2 italic
    void tsDefaultFontsClick();
    void NewStyleClick();
    void pmEditStylePopup();
    void pmiStyleDeleteClick();
    void pmiStyleRenameClick();
    void pmiStyleNormalClick();
    void pmiStyleResetClick();
    void cboBorderColorDrawItem(QComboBox* Control, int Index, QPainter& Canvas, const QRect& Rect, bool Selected);

    QComboBox* cboStyleName = nullptr;
    QToolButton* btnCreateStyle = nullptr;
    QCheckBox* chkSaveStylesForNewDocs = nullptr;
    QCheckBox* chkSaveChangesToStyle = nullptr;
    QComboBox* cboBorderColor = nullptr;
    QTabBar* tsDefaultFonts = nullptr;
    // Normal, bold, italic.
    std::array<QLineEdit*, 3> edtDefaultFont{};
    QMenu* pmEditStyle = nullptr;
    QAction* pmiStyleNew = nullptr;
    QAction* pmiStyleDelete = nullptr;
    QAction* pmiStyleRename = nullptr;
    QAction* pmiStyleNormal = nullptr;
    QAction* pmiStyleReset = nullptr;
    QPushButton* btnOK = nullptr;

private:
    void BuildLists();
    void BuildStyleMenu();
    void ConnectHandlers();
    void SelectStyle(int Index);

    std::unique_ptr<Ui::TfrmDocParStyle> m_ui;
    // The twelve font texts (kind * 3 + variant), empty where the
    // paragraphs differ.
    std::array<QString, 12> m_fonts;
    int m_firstWord = -1;
    // "Use styles for new documents" was checked by the user in this dialog.
    bool m_newDocsChecked = false;
};

// True when the user pressed OK and the selected paragraphs were updated;
// false without a selection, when it touches no paragraph, or on Cancel.
// The style menu's commands act at once: Cancel keeps them.
bool EditParStyleDialog();
// The dialog, created when there is none.
TfrmDocParStyle* GetDocParStyleForm();
// Destroys the dialog, if any: at the end of each call and at shutdown.
void FreeDocParStyleForm();
