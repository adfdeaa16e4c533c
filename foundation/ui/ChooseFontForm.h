#pragma once
// The Font Details dialog: the one font editor of the program. It edits a
// TBWFont in place, any attribute of which may be unset, and previews a
// sample text in it; where the edited font leaves an attribute unset the
// preview takes it from a base font (the effective font being overridden).
//
// An unset attribute shows as an empty box, a grey check box or a colour
// list without a selection, and stays unset unless the user sets it. The
// dialog is reused for every font: each run loads every control afresh.
#include <QDialog>
#include <QString>

#include <memory>

#include "foundation/fonts/BWFont.h"
#include "foundation/romanization/RomanizationSchemes.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class TBlankableSpin;
class TTriStateCheckBox;

namespace Ui {
class TfrmChooseFont;
}

// The control that has the focus when the dialog opens: a caller whose
// grid shows the name and the size apart opens it on the one clicked.
enum TFontDetailsField : quint8 { fdFontName, fdFontSize };

class TfrmChooseFont : public QDialog {
    Q_OBJECT
public:
    explicit TfrmChooseFont(QWidget* parent = nullptr);
    ~TfrmChooseFont() override;

    // What one run edits, set by EditFont. Font: the caller's record,
    // loaded into the controls and written by OK. BaseFont: a copy of the
    // font whose values the preview shows where Font leaves an attribute
    // unset. ScriptKind: 0 not Chinese, 1 simplified, 2 traditional.
    // Scheme: the romanization scheme of a romanization font, else 0.
    TBWFont* Font = nullptr;
    TBWFont BaseFont;
    quint8 ScriptKind = 0;
    TRomanizationScheme Scheme = rsNone;
    TFontDetailsField FirstField = fdFontName;

    // Rebuilds the preview label from the controls and the base font.
    void UpdateFontPreview();
    // Fills the face-name list with the faces of a character set.
    void FillFontNames(quint8 Charset);
    // The character set whose faces the list offers for the run's font.
    quint8 FontCharset() const;
    // The sample text of the preview, in mini-HTML, tone digits formatted.
    QString PreviewSample() const;
    // The sizes the size box takes, in points: from the smallest to the
    // largest size a word processor sets (Word's limits); the preview
    // draws them half as large again.
    static constexpr double MinFontSize = 1;
    static constexpr double MaxFontSize = 1638;
    // A size as the size box shows it: a plain number in the locale's
    // notation (12, 10.5).
    static QString FontSizeText(double Size);
    // The size box's text as a number in the locale's notation from 0 (a
    // size being typed may start so) to MaxFontSize; Size is left alone
    // when the text is none of them.
    static bool ParseFontSize(const QString& Text, double& Size);

    // Building the dialog: the texts through the catalogue.
    void FormCreate();
    // Opening: loads every control from Font.
    void FormShow();
    // Draws item Index of either colour list.
    void ColorComboDrawItem(QComboBox* Control, int Index, QPainter& Canvas, const QRect& Rect, bool Selected);

    QComboBox* cboFontName = nullptr;
    QComboBox* cboFontSize = nullptr;
    QComboBox* cboFontColor = nullptr;
    TBlankableSpin* spnVerticalOffset = nullptr;
    TTriStateCheckBox* chkItalic = nullptr;
    TTriStateCheckBox* chkBold = nullptr;
    QCheckBox* chkToneNumsRaised = nullptr;
    QCheckBox* chkToneNumsColoured = nullptr;
    QComboBox* cboToneNumColour = nullptr;
    QLabel* lblFontPreview = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

public Q_SLOTS:
    // The change of every control but the size box.
    void cboFontNameChange();
    // Every change of the size box's text: a text that can be no size is
    // refused at once; an emptied box waits for the user to type on.
    void cboFontSizeChange();
    // Leaving the size box: an emptied box, or a size too small, is
    // refused now.
    void cboFontSizeExit();
    void FormResize();
    // OK: writes the controls into Font, then closes.
    void btnOKClick();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ConnectHandlers();
    void ShowToneControls();
    void LoadStyle();
    void LoadVerticalOffset();
    // The run's font, or an empty one before the first run.
    const TBWFont& EditedFont() const;
    void CentreOnMainWindow();
    QString ToneDigitPattern() const;
    // Whether the size box holds a size OK can write (or stays empty over
    // an unset size); else the message, and the stored size back in it.
    bool SizeBoxAccepted();
    void RefuseFontSize();
    // Whether the name box holds a face OK can write: the font's own name,
    // or a face the system has; else the message, and the box selected.
    bool NameBoxAccepted();

    std::unique_ptr<Ui::TfrmChooseFont> m_ui;
    bool m_shown = false;
};

// Shows the dialog for Font. ScriptKind: 0 not a Chinese font, 1 simplified,
// 2 traditional characters; Scheme: the romanization scheme of a
// romanization font, else 0; FirstField: the control the dialog opens on.
// True after OK, with Font written from the controls (also when nothing
// changed); Cancel or closing the window leaves Font alone and gives false.
bool EditFont(TBWFont& Font, const TBWFont& Initial, quint8 ScriptKind, TRomanizationScheme Scheme,
              TFontDetailsField FirstField = fdFontName);
// The dialog, created on first use.
TfrmChooseFont* GetChooseFontForm();
// Shutdown: destroys the dialog, if any.
void FreeChooseFontForm();
