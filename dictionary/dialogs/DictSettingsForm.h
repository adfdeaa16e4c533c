#pragma once
// The Dictionary Settings dialog: the definition languages (at most four,
// and how many of them the result list shows), the part-of-speech and
// category labels (ids 1..255, a name and an abbreviation each) and the two
// user flags, with how many definitions use each label and flag.
//
// Editing the lists takes effect only with OK. Deleting a language's
// definitions, removing or re-assigning a label and clearing a flag change
// the dictionary as soon as the user confirms them; Cancel then puts the
// lists back as they were but does not bring the definitions back, and the
// dictionary stays marked unsaved, so the change is saved with it.
#include <QDialog>
#include <QStringList>

#include <memory>

#include "dictionary/store/DictionaryTypes.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TDictionary;

namespace Ui {
class TfrmDictSettings;
}

class TfrmDictSettings : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDictSettings(QWidget* parent = nullptr);
    ~TfrmDictSettings() override;

    // Pages of pgcDictSettings.
    enum { pgLanguages = 0, pgPartsOfSpeech = 1, pgCategories = 2, pgUserFlags = 3 };
    // Columns of sgLanguages (colCode is hidden).
    enum { colCode = 0, colLanguage = 1, colDefCount = 2, colEnabled = 3 };
    // Columns of the three label grids, the same in each.
    enum { colPOSID = 0, colPOSText = 1, colPOSAbbreviation = 2, colPOSDefCount = 3 };
    enum { colCatID = 0, colCatText = 1, colCatAbbreviation = 2, colCatDefCount = 3 };
    enum { colFlagID = 0, colFlagDescription = 1, colFlagAbbreviation = 2, colFlagDefCount = 3 };
    // CurrentKind.
    enum { kindNone = 0, kindPartOfSpeech = 1, kindCategory = 2, kindUserFlag = 3 };

    // Opening, without showing: fills the grids from the lists and the
    // settings, counts the label use and shows StartPage.
    void LoadForm(const QStringList& Languages, const QStringList& PartsOfSpeech, const QStringList& Categories,
                  int StartPage, int LanguagesShown);
    // OK: writes the three lists and the number of shown languages back.
    void SaveForm(QStringList& Languages, QStringList& PartsOfSpeech, QStringList& Categories,
                  int& LanguagesShown);

    // [kind 1..3 as 0..2][language 1..4 as 0..3][id]: how many definitions
    // use each part of speech, category and user flag.
    TLabelUseCounts UseCounts{};
    QTableWidget* CurrentGrid = nullptr;
    int CurrentKind = kindNone;

    // Steps.
    void FillLanguageGrid(const QStringList& Languages, int LanguagesShown);
    void UpdateLanguageControls();
    QString MakeUniqueLanguageName(const QString& Name, int LanguageId) const;
    void PopulateLangList(QStringList& Languages) const;
    void FillLabelGrid(QTableWidget* Grid, const QStringList& Labels);
    // Appends a row for label Id of the current label grid; its index.
    int AddCPRow(int Id);
    void WriteLabelList(QStringList& Labels, QTableWidget* Grid);
    void FillUserFlagGrid();
    void ShowLabelCounts();
    void FillCountLanguageBox();
    void UpdateLabelButtons();

    QTabWidget* pgcDictSettings = nullptr;
    QTableWidget* sgLanguages = nullptr;
    QTableWidget* sgPartsOfSpeech = nullptr;
    QTableWidget* sgCategories = nullptr;
    QTableWidget* sgUserFlags = nullptr;
    QLabel* lblTotalCount = nullptr;
    QComboBox* cboLangCount = nullptr;
    QLabel* lblDefLanguage = nullptr;
    QComboBox* cboDefLanguage = nullptr;
    QPushButton* btnAddLang = nullptr;
    QPushButton* btnRemoveLang = nullptr;
    QPushButton* btnMoveLangUp = nullptr;
    QPushButton* btnMoveLangDown = nullptr;
    QPushButton* btnAddPOS = nullptr;
    QPushButton* btnRemovePOS = nullptr;
    QPushButton* btnReassignPOS = nullptr;
    QPushButton* btnAddCat = nullptr;
    QPushButton* btnRemoveCat = nullptr;
    QPushButton* btnReassignCat = nullptr;
    QPushButton* btnClearFlag = nullptr;
    QPushButton* btnLangHelp = nullptr;
    QPushButton* btnApply = nullptr;
    QPushButton* btnCancel = nullptr;

public Q_SLOTS:
    void btnAddLangClick();
    void btnRemoveLangClick();
    void btnMoveLangUpClick();
    void btnMoveLangDownClick();
    void cboLangCountChange();
    void colEnabledChange(int Row);
    void sgLanguagesAfterRowMove(int FromRow, int ToRow);
    void sgLanguagesSelectCell();
    void sgLanguagesAfterEdit(int Row);
    void btnAddCPClick();
    void btnRemoveCPClick();
    void btnReassignCPClick();
    void sgCPSelectCell();
    void sgCPEditAccept(QTableWidget* Grid, int Row, int Column);
    void btnClearFlagClick();
    void sgUserFlagsDblClick();
    void cboDefLanguageChange();
    void pgcDictSettingsChange();
    void btnLangHelpClick();

private:
    void FormCreate();
    void SetUpGrids();
    void ConnectHandlers();
    static TDictionary& Dict();
    // The dialog's list changes become final with OK.
    void EnableApply();
    void ShowLanguageTotal();
    void ShowRefusal(const QString& Text);
    // The label grid, buttons and page name of a kind.
    QTableWidget* LabelGrid(int Kind) const;
    QPushButton* AddButton() const;
    QPushButton* RemoveButton() const;
    QPushButton* ReassignButton() const;
    QString KindName() const;
    // The language chosen in cboDefLanguage (0 for "All Languages").
    int CountLanguage() const;
    qint64 UseCount(int Kind, int Id, int Language) const;
    void MoveUseCounts(int Kind, int FromId, int ToId, int Language);
    void ReplaceLabel(int OldId, int NewId, int Language);
    // After a label or flag change: counts, buttons and OK.
    void ShowLabelChange();
    bool HasLabelRow(int Id) const;

    std::unique_ptr<Ui::TfrmDictSettings> m_ui;
    bool m_handlingMove = false;
};

// The dialog, created on first use.
TfrmDictSettings* GetDictSettingsForm();
// Shutdown: destroys the dialog, if any.
void FreeDictSettingsForm();

// The Dictionary Settings dialog over the dictionary's language,
// part-of-speech and category lists, opened on StartPage. True after OK,
// once the three lists and LanguagesShown (1 or 2) were written back;
// Cancel leaves them alone. The arguments keep this order (StartPage
// before LanguagesShown); callers that list LanguagesShown first swap them.
bool EditDictionarySettings(QStringList& Languages, QStringList& PartsOfSpeech, QStringList& Categories,
                            int StartPage, int& LanguagesShown);
