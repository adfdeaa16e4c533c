#pragma once
// The Character Editor and the Pinyin Editor: one small form over the
// positions of a word (at most ten). In character mode each position
// takes a character from its candidates; in reading mode a syllable from
// its candidates or typed in the chosen scheme, with an initial capital
// and the separator after it, and a preview of the finished reading. The
// form works on copies of the caller's records and hands them back only
// on OK.
#include <QDialog>
#include <QString>

#include <array>
#include <memory>

#include "dictionary/chardata/CharCandidates.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class QWidget;
class TComboCellDelegate;

namespace Ui {
class TfrmChinWord;
}

class TfrmChinWord : public QDialog {
    Q_OBJECT
public:
    explicit TfrmChinWord(QWidget* parent = nullptr);
    ~TfrmChinWord() override;

    enum TEditMode { emCharacters, emReadings };
    // Row heights and list item heights of the two modes, in pixels.
    enum { CharRowHeight = 36, CharItemHeight = 36, ReadingRowHeight = 28, ReadingItemHeight = 24 };

    // Opening, without showing: mode, fonts, columns and working records.
    void OpenCharacters(const TWordCharCandidates& Candidates, const TWordCharCandidates& Header, bool Traditional);
    void OpenReadings(const TWordCharCandidates& Characters, TRomanizationScheme Scheme,
                      const TWordReadingCandidates& Readings);

    // Working state.
    TEditMode Mode = emReadings;
    TWordCharCandidates WorkChars{};
    TWordReadingCandidates WorkReadings{};
    TRomanizationScheme Scheme = rsPinyinDigits;
    int Count = 0;   // positions that have a character

    // Steps.
    void ShowColumns(const TWordCharCandidates& Header);
    void RefreshCharacterRow();
    void RefreshReadingRow();
    // The texts the editor of a position lists.
    QStringList CandidateTexts(int Position) const;
    int SelectedPosition() const;

    QTableWidget* sgEditGrid = nullptr;
    QLabel* lblWarning = nullptr;
    QWidget* pnlPreview = nullptr;
    QLabel* hvPreview = nullptr;
    QWidget* pnlBottom = nullptr;
    QLabel* lblRomScheme = nullptr;
    QComboBox* cboRomScheme = nullptr;
    QPushButton* btnApply = nullptr;
    QPushButton* btnCancel = nullptr;
    TComboCellDelegate* cboEditor = nullptr;
    QMenu* popEditGrid = nullptr;
    QAction* pmiInitCap = nullptr;
    QMenu* pmiSeparator = nullptr;
    QAction* pmiSepDefault = nullptr;
    QAction* pmiSepHyphen = nullptr;
    QAction* pmiSepSpace = nullptr;
    QAction* pmiResetAll = nullptr;

public Q_SLOTS:
    void sgEditGridBeforeEdit(int Position, QComboBox* Editor);
    void sgEditGridEdit(int Position, int PickedIndex, const QString& Text);
    void cboRomSchemeChange();
    void popEditGridPopup();
    void pmiInitCapClick();
    void pmiSepDefaultClick();
    void pmiSepHyphenClick();
    void pmiSepSpaceClick();
    void pmiResetAllClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FormCreate();
    void CreatePopupMenu();
    void SetFonts(const QString& CellFace, int CellSize, const QString& HeaderFace, int HeaderSize,
                  int RowHeight, int ItemHeight, int MaxLength);
    void FillSchemeBox();
    void SetCellText(int Position, const QString& Text, bool Unknown = false);
    // The syllable's initial capital, and the word break before it.
    void SetInitialCapital(int Position, bool Capital);
    // After a popup change: redraw and allow OK when something changed.
    void AfterSyllableChange(const TParsedSyllables& Before);
    TParsedSyllable* SelectedSyllable();
    // Sets the separator after the selected syllable (not the last).
    void SetSelectedSeparator(QChar Separator);

    std::unique_ptr<Ui::TfrmChinWord> m_ui;
    QFont m_designFont;
    // Typed spellings that are no syllable, kept on view until replaced.
    std::array<QString, MaxWordChars> m_unknownTexts;
};

// The form, created on first use.
TfrmChinWord* GetChinWordForm();
// Shutdown: destroys the form, if any.
void FreeChinWordForm();

// The Character Editor over Candidates, Header's characters as column
// captions. True after OK, with the working record copied back.
bool EditWordCharacters(TWordCharCandidates& Candidates, const TWordCharCandidates& Header, bool Traditional);
// The Pinyin Editor over Readings, Characters' characters as column
// captions. Traditional is the caller's and not used. True after OK.
bool EditWordReadings(const TWordCharCandidates& Characters, TRomanizationScheme Scheme, bool Traditional,
                      TWordReadingCandidates& Readings);
