#pragma once
// The "Word Formatting" dialog over some words of the current document.
// One form for the process, made on first use and kept; every opening
// loads it afresh from the words. Its logic lives apart from the widgets
// (editor/dialogs/WordFormatModel.h).
#include <QDialog>
#include <QList>
#include <array>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class TBlankableSpin;
class TTriStateCheckBox;
struct TWordFormatEdit;
struct TBWFont;

// Word indexes of the current document.
using TBWWordIDArray = QList<int>;

namespace Ui {
class TfrmDocWord;
}

class TfrmDocWord : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDocWord(QWidget* parent = nullptr);
    ~TfrmDocWord() override;

    // Opening: the controls from Edit (blank or grey where it has no
    // value), FirstWord the word whose fonts the font buttons start from.
    void LoadControls(const TWordFormatEdit& Edit, int FirstWord);
    // OK: the controls that are neither blank nor grey.
    TWordFormatEdit ReadControls() const;

    // Handlers: Bold and Italic exclude each other; an override is
    // switched on only once it has a font; "..." edits an override font.
    void chkBoldClick();
    void chkItalicClick();
    void chkOverrideFontClick(int Kind);
    void edtOverrideFontClickBtn(int Kind);

    TBlankableSpin* spnFontSizeRatio = nullptr;
    TTriStateCheckBox* chkBold = nullptr;
    TTriStateCheckBox* chkItalic = nullptr;
    QComboBox* cboCapitalization = nullptr;
    TBlankableSpin* spnSuffixLength = nullptr;
    TBlankableSpin* spnTabsBefore = nullptr;
    TBlankableSpin* spnSectionID = nullptr;
    TBlankableSpin* spnChapterID = nullptr;
    TBlankableSpin* spnItemID = nullptr;
    // By kind: simplified, traditional, romanization, definitions.
    std::array<TTriStateCheckBox*, 4> chkOverrideFont{};
    std::array<QLineEdit*, 4> edtOverrideFont{};
    QPushButton* btnOK = nullptr;

private:
    void ConnectHandlers();
    TTriStateCheckBox* FlagBox(int Flag) const;

    std::unique_ptr<Ui::TfrmDocWord> m_ui;
    // The working copies of the four override fonts.
    std::unique_ptr<std::array<TBWFont, 4>> m_fonts;
    int m_firstWord = -1;
};

// True when the user pressed OK and at least one word was updated; false
// when the document has no selection, when no index is a word of the
// current document, or on Cancel. Indexes outside the words are skipped.
bool EditWordFormatDialog(const TBWWordIDArray& Words);
// The dialog, created on first use without an owner.
TfrmDocWord* GetDocWordForm();
// Shutdown: destroys the dialog, if any.
void FreeDocWordForm();
