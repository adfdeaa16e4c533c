#pragma once
// The character picker ("Character Input"): finds a Chinese character by
// its syllable, by its radical and further strokes, or by its total
// stroke count. Pointing at a character shows its readings; a double
// click picks it. The form keeps its page and stroke choices between
// uses.
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

#include "dictionary/dialogs/TablePickerGrid.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/settings/Options.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableWidget;

namespace Ui {
class TfrmCharInput;
}

class TfrmCharInput : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCharInput(QWidget* parent = nullptr);
    ~TfrmCharInput() override;

    // Pages of tbcCharInput; columns of sgRomSyllables.
    enum { pgRomanization = 0, pgRadicals = 1, pgStrokeCount = 2 };
    enum { colSyllableID = 0, colRomanization = 1, colSearchSyllable = 2 };
    // Type-ahead: a key this long after the one before starts a new search.
    static constexpr qint64 TypeAheadTimeout = 1500;

    // Opening, without showing: the set and scheme boxes, the syllable list
    // with its first row selected, and the current page.
    void OpenPicker(TCharacterSet CharSet, TRomanizationScheme Scheme);

    // Working state.
    TCharacterSet CharSet = 1;
    TRomanizationScheme Scheme = rsPinyinMarks;
    QChar Chosen = u' ';   // the picked character; a space when none
    bool TraditionalMandarin = false;
    QString SearchText;
    qint64 LastKeyTime = 0;
    // Milliseconds of a steady clock; tests set their own.
    std::function<qint64()> Clock;

    // The hint of a character cell.
    QString CellHint(const QTableWidget* Grid, int Row, int Col) const;
    // Steps.
    void UpdateCharSetLabels();
    void RefreshCurrentPage();
    void SelectSyllableRow(int Row);
    void SelectFirstCell(QTableWidget* Grid, int Col);
    void TypeAhead(const QString& Key);
    quint16 SelectedSyllableId() const;
    // A grid without any character.
    static bool GridIsEmpty(const QTableWidget* Grid);

    QTabWidget* tbcCharInput = nullptr;
    QTableWidget* sgRomSyllables = nullptr;
    QSplitter* splRomanization = nullptr;
    QTableWidget* sgRomChars = nullptr;
    QLabel* lblSimplified = nullptr;
    QLabel* lblTraditional = nullptr;
    QComboBox* cboRadStrokes = nullptr;
    QTableWidget* sgRadicalList = nullptr;
    QComboBox* cboFurtherStrokes = nullptr;
    QTableWidget* sgRadChars = nullptr;
    QComboBox* cboTotalStrokes = nullptr;
    QTableWidget* sgStrokeChars = nullptr;
    QComboBox* cboRomCharSet = nullptr;
    QComboBox* cboRomScheme = nullptr;
    QPushButton* btnRomHelp = nullptr;
    QPushButton* btnRadHelp = nullptr;
    QPushButton* btnStrokeHelp = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QMenu* pmCharsGrid = nullptr;
    QAction* pmiCopyChar = nullptr;

public Q_SLOTS:
    void cboRomCharSetChange();
    void cboRomSchemeChange();
    void sgRomSyllablesSelectCell(int Row);
    void cboRadStrokesChange();
    void sgRadicalListSelectCell(int Row, int Col);
    void cboFurtherStrokesChange();
    void cboTotalStrokesChange();
    void tbcCharInputChange(int Page);
    void CharCellSelected(QTableWidget* Grid, int Row, int Col);
    void CharCellDoubleClicked(QTableWidget* Grid, int Row, int Col);
    void btnOKClick();
    void pmiCopyCharClick();
    void HelpClick(const QString& Topic);
    // Cancel, Esc and closing the window.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void SetUpGrids();
    void ConnectHandlers();
    void SetCharSetBox(int Index);
    void FillSyllables(quint16 SelectId);
    void ClearRadicalChars();
    QTableWidget* CharGridOf(QObject* Viewport) const;

    std::unique_ptr<Ui::TfrmCharInput> m_ui;
    std::unique_ptr<TTablePickerGrid> m_romSyllables, m_romChars, m_radicalList, m_radChars, m_strokeChars;
    TRomanizationScheme m_schemeBoxScheme = rsPinyinMarks;   // the scheme before a box change
    bool m_shown = false;
};

// The form, created on first use.
TfrmCharInput* GetCharInputForm();
// Shutdown: destroys the form, if any.
void FreeCharInputForm();

// The reading a character was picked under: the syllable selected on the
// Romanization page and the scheme of its list; 0 for a character picked
// by its radical or stroke count.
struct TPickedReading {
    quint16 SyllableId = 0;
    TRomanizationScheme Scheme = rsNone;
};

// Shows the picker for CharSet (1, 2 or 4) and Scheme. True after OK with
// a character picked, Ch then holding it and Reading, when given, the
// reading it was picked under; otherwise false and Ch a space.
bool PickCharacter(QChar& Ch, TCharacterSet CharSet, TRomanizationScheme Scheme, TPickedReading* Reading = nullptr);
