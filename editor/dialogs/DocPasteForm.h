#pragma once
// The Paste Special dialog: where a paste takes its content from (the
// clipboard document's words, or the system clipboard's text and how it
// is cut into words) and how the pasted words are placed. One form for the
// process, made on first use and kept; every opening loads its controls
// afresh. Its texts stay English: they do not pass through the catalogue.
#include <QDialog>

#include <memory>

#include "document/clipboard/PasteOptions.h"

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QRadioButton;

namespace Ui {
class TfrmDocPaste;
}

class TfrmDocPaste : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDocPaste(QWidget* parent = nullptr);
    ~TfrmDocPaste() override;

    // Opening: the sources enabled by what there is to paste, the incoming
    // source's button checked (Automatic for an unknown code), the three
    // boxes as given, "Paste format only" unchecked.
    void LoadControls(quint8 Source, bool NewDocument, bool AutoFormat, bool NoDefFilter, bool HasWords,
                      bool HasText);
    // After OK: the checked source (Automatic when none) and the boxes;
    // format only counts with "Brushwell clipboard" alone.
    void ReadControls(quint8& Source, bool& NewDocument, bool& AutoFormat, bool& NoDefFilter,
                      bool& FormatOnly) const;

    // The six sources, each button's id its paste source (poAutomatic ..
    // poPlainIgnoreSegments).
    QButtonGroup* grpSourceButtons = nullptr;
    QRadioButton* rbAutoDetect = nullptr;
    QRadioButton* rbBWClipboard = nullptr;
    QRadioButton* rbPlainTextAuto = nullptr;
    QRadioButton* rbPlainTextSeg = nullptr;
    QRadioButton* rbPlainTextUnseg = nullptr;
    QRadioButton* rbPlainTextDeseg = nullptr;
    QCheckBox* chkPasteNewDoc = nullptr;
    QCheckBox* chkAutoFormat = nullptr;
    QCheckBox* chkApplyNoDefFilter = nullptr;
    QCheckBox* chkPasteFormat = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

public Q_SLOTS:
    // A click on "Paste format only": once checked, the new document and
    // the formatting are off.
    void chkPasteFormatClick(bool Checked);
    // A click on "Paste as new document" or "Automatically apply
    // formatting": once checked, "Paste format only" is off.
    void chkPasteNewDocClick(bool Checked);
    // A click on any source: "Paste format only" works with "Brushwell
    // clipboard" alone.
    void RadioButtonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CentreOnDesktop();

    std::unique_ptr<Ui::TfrmDocPaste> m_ui;
};

// Runs the dialog. It opens only when the chosen source has something to
// paste: for poInternal the clipboard document's words, for any other code
// the system clipboard's text. True after OK, with Source, the three boxes
// and FormatOnly set; false, all left alone, when it did not open or was
// cancelled.
bool PasteSpecialDialog(quint8& Source, bool& NewDocument, bool& AutoFormat, bool& NoDefFilter, bool& FormatOnly);
// The dialog, created on first use without an owner.
TfrmDocPaste* GetDocPasteForm();
// Shutdown: destroys the dialog, if any.
void FreeDocPasteForm();
