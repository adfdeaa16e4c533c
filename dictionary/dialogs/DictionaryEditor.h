#pragma once
// The Dictionary Editor: edits one entry of the dictionary - its two
// character forms, its Mandarin and Cantonese readings, level, frequency,
// segmentation settings and word flags, and its definitions in every
// language (the grid of TEntryDefsGrid). One character form is typed; the
// other form and the readings follow it from the character tables
// (TEntryForms), and the Character and Pinyin Editors pick other
// candidates. Nothing is stored until OK.
//
// Keys: Ctrl+A is the window's shortcut of "Show All Header Fields"; while
// a text box has the focus, the box takes Ctrl+A first and selects its
// text, as everywhere on the desktop.
#include <QDialog>
#include <QString>

#include <memory>

#include "dictionary/dialogs/EntryForms.h"
#include "dictionary/store/DefinitionGrid.h"
#include "dictionary/store/DictionaryTypes.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTreeWidget;
class QWidget;
class TDictionary;
class TEntryDefsGrid;

namespace Ui {
class TfrmDictionary;
}

class TfrmDictionary : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDictionary(QWidget* parent = nullptr);
    ~TfrmDictionary() override;

    // The edited entry, -1 for a new one.
    int EntryNumber = -1;
    quint8 View = evMandarinSimplified;
    TRomanizationScheme MandarinScheme = rsPinyinMarks;
    TRomanizationScheme CantoneseScheme = rsYaleMarks;
    bool ShowAllFields = false;
    bool SegmentationTouched = false;
    TWordFlags WordFlags = 0;
    // Re-entrancy guard of the change handlers (set by TScopedFlag only).
    bool IgnoreChanges = false;
    // The working forms and their candidates.
    TEntryForms Forms;

    // Opens the editor on Entry (0 or less: a new entry prefilled with
    // Chinese, Reading and DefinitionText) in View (-1 keeps the last
    // layout) and shows it modally. True after OK - also when the user then
    // declined to replace a duplicate, in which case nothing was stored;
    // callers only refresh their views. The stored entry's number may have
    // changed (the record index is rebuilt): callers find it with
    // TDictionary::FindLastStoredWord.
    bool EditEntry(int Entry, int PasteFromEntry, const QString& DefinitionText, const QString& Reading,
                   const QString& Chinese, int View);
    // The opening steps of EditEntry, without showing (open for tests).
    void OpenEntry(int Entry, int PasteFromEntry, const QString& DefinitionText, const QString& Reading,
                   const QString& Chinese, int View);
    // OK's work: builds the word and its definitions, asks about a
    // duplicate and stores. False when nothing was stored.
    bool SaveEntry();
    // The word and definitions OK would store (steps 1-6 of the save).
    TChinWordData WordFromFields();
    TDefsDataArray DefinitionsFromGrid();
    // Why the dictionary would refuse the word or a definition in the
    // fields, checked as the import checks them; empty when it takes them.
    QString RefusalOfFields();

    void LoadEntryFields(const QString& Simplified, const QString& Traditional, quint8 View_,
                         const QString& Cantonese, const QString& Pinyin);
    void SetFormView(int View_, bool ShowAllFields_, bool HideDefinitions);
    void UpdateOkButton();
    void ToggleSeparator(QChar Separator);
    // The four boxes shown again from the working forms (not the typed one).
    void ShowDerivedForms();
    // The order of the four text rows, top to bottom.
    QList<QWidget*> RowOrder() const;
    // The character box typed in the view, and the other one.
    QLineEdit* TypedBox() const;
    QLineEdit* DerivedBox() const;

    // Controls.
    QWidget* pnlSimplified = nullptr;
    QWidget* pnlMandarin = nullptr;
    QWidget* pnlTraditional = nullptr;
    QWidget* pnlCantonese = nullptr;
    QWidget* pnlWordOther = nullptr;
    QWidget* pnlDefs = nullptr;
    QLineEdit* edtChinSimp = nullptr;
    QLineEdit* edtChinTrad = nullptr;
    QLineEdit* edtMand = nullptr;
    QLineEdit* edtCant = nullptr;
    QPushButton* btnEditSimp = nullptr;
    QPushButton* btnEditTrad = nullptr;
    QPushButton* btnEditMand = nullptr;
    QPushButton* btnEditCant = nullptr;
    QComboBox* cboLevel = nullptr;
    QLineEdit* edtFrequency = nullptr;
    QTreeWidget* sgDefs = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnDeleteEntry = nullptr;
    TEntryDefsGrid* Grid = nullptr;

    // Menus.
    QMenuBar* mmDictEdit = nullptr;
    QAction* mmiViewMandSimp = nullptr;
    QAction* mmiViewMandTrad = nullptr;
    QAction* mmiViewCantonese = nullptr;
    QAction* mmiViewAllFields = nullptr;
    QMenu* mmiViewDefColumns = nullptr;
    QAction* mmiPrefMand[2] = {};   // Pinyin with accents, with tone numbers
    QAction* mmiPrefCant[4] = {};   // Yale with accents, tone numbers, Sidney Lau, Jyutping
    QAction* mmiSeg[6] = {};        // Never, Rare, Normal, Often, Very Often, Always
    QAction* mmiSegCanSuffix = nullptr;
    QAction* mmiHelp = nullptr;
    QMenu* pmRomEdit = nullptr;
    QAction* pmiPaste = nullptr;
    QAction* pmiInitCap = nullptr;
    QAction* pmiInsertHyphen = nullptr;
    QAction* pmiInsertSpace = nullptr;
    QMenu* pmWordDetails = nullptr;
    // By bit: 0x01 Amended by User ... 0x80 Cantonese Only.
    QAction* pmiWordFlags[8] = {};
    // The box a right click chose for Paste, nullptr when none.
    QLineEdit* PasteTarget = nullptr;

    enum { segNeverItem, segRareItem, segNormalItem, segOftenItem, segVeryOftenItem, segAlwaysItem };

public Q_SLOTS:
    void edtChinSimpChange();
    void edtChinTradChange();
    void edtChinTradDblClick();
    void btnEditSimpClick();
    void btnEditTradClick();
    void btnEditMandClick();
    void btnEditCantClick();
    void MandarinEdited();
    void CantoneseEdited();
    // Pinyin typed into the Mandarin box: once it holds a syllable for
    // each character, the other boxes follow it; leaving the box shows
    // the reading as the word has it.
    void edtMandEdited();
    void edtMandExit();
    void mmiViewClick(int View_);
    void mmiViewAllFieldsClick();
    void SchemeClick(TRomanizationScheme Scheme);
    void SegmentationClick(QAction* Item);
    void WordFlagClick(quint8 Flag);
    void pmRomEditPopup();
    void pmiPasteClick();
    void pmiInitCapClick();
    void pmiInsertHyphenClick();
    void pmiInsertSpaceClick();
    void btnOKClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void CreateMenus();
    void CreatePopupMenus();
    void FillLevelList();
    void CheckSegmentation(int Entry);
    void CharacterBoxChanged(QLineEdit* Box);
    void PickIntoTypedBox();
    bool EditDerivedCharacters();
    void UpdateMenuChecks();
    void FollowSettingsSchemes();

    std::unique_ptr<Ui::TfrmDictionary> m_ui;
    // The settings' last schemes when the editor last took them.
    quint8 m_settingsMandarin = 0;
    quint8 m_settingsCantonese = 0;
};

// Sets a flag for the life of the object and restores it after, on every
// path out of a handler.
class TScopedFlag {
public:
    explicit TScopedFlag(bool& Flag) : m_flag(Flag), m_old(Flag) { m_flag = true; }
    ~TScopedFlag() { m_flag = m_old; }
    TScopedFlag(const TScopedFlag&) = delete;
    TScopedFlag& operator=(const TScopedFlag&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

// The editor, created on first use; it keeps its view, display schemes,
// ShowAllFields and column choices between uses.
TfrmDictionary* GetDictionaryEditor();
// Shutdown: destroys the editor, if any.
void FreeDictionaryEditor();

// Opens the editor in the view of the settings' language mode. The three
// texts come in this order - definition, reading, Chinese - the reverse
// of how the main window's list of services names them; callers pass them
// in this order. LanguageMode is not used.
bool EditDictionaryEntry(int EntryNumber, int PasteFromEntry, int LanguageMode, const QString& DefinitionText,
                         const QString& Reading, const QString& Chinese);

// The definitions the save stores from the grid's rows: the first row of a
// language with a given text only; labels by their short forms (missing
// ones count as none).
TDefsDataArray DefinitionsFromCells(const QList<TDefinitionCells>& Rows, TDictionary& Dictionary);
// Whether the save marks the word segCanSuffix: only while the
// segmentation menu is untouched, the Pinyin starts lower case and both
// segmentation fields are 0, when the first definition labelled "v" (when
// that label exists) or the first English definition beginning "to "
// decides it.
bool NeedsVerbalSuffixMark(const TChinWordData& Word, const TDefsDataArray& Defs, bool SegmentationTouched,
                           TDictionary& Dictionary);
