#pragma once
// The Document Conversion dialog (TfrmConvert): what the text of a target
// document consists of now ("Existing Text") and what it should become
// ("Convert To"), and the action that asks the target to convert its
// selection or a whole document. Kept hidden, it also serves the main
// window's quick commands (Add Pinyin, Convert to 3-liner, Segment
// Characters), which preset it and press Convert themselves. The rules
// that keep its controls consistent live in targets/ConversionSettings.h.
#include <QDialog>
#include <QtGlobal>
#include <memory>

#include "foundation/vocabulary/DocFormat.h"
#include "targets/ConversionSettings.h"

class TTargetApp;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace Ui {
class TfrmConvert;
}

class TfrmConvert : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConvert(QWidget* parent = nullptr);
    ~TfrmConvert() override;

    // The steps of showing: the first time the sizes are fixed; the
    // definition lists refilled, "Ignore formatting" from the settings,
    // the rules applied.
    void PrepareShow();
    // Presets the boxes for a language view (0 Mandarin simplified, 1
    // Mandarin traditional, 2 Cantonese).
    void SetLanguageView(quint8 languageView);
    // Applies the update rules to the controls.
    void UpdateDisplay();
    // Fills SourceFormat and TargetFormat from the controls; false when a
    // side has neither characters nor a reading.
    bool ReadConversionSettings();
    // The target side takes the source side's boxes and lists.
    void CopySourceToTarget();
    // The quick commands: presets, questions and the Convert press.
    void RunQuick(quint8 script, quint8 scheme, bool withDefinitions);

    void btnConvertClick();
    void btnCancelClick();
    void btnSourceAutoDetectClick();
    void btnAdvancedClick();

    TBWDocFormat SourceFormat;
    TBWDocFormat TargetFormat;
    // Borrowed from the caller for one ConvertDocument; never freed here.
    TTargetApp* Target = nullptr;

    QComboBox* cboDocName = nullptr;
    QCheckBox* chkEntireDocument = nullptr;
    QCheckBox* chkFirstDefOnly = nullptr;
    QCheckBox* chkIgnoreFormatting = nullptr;
    QPushButton* btnAdvanced = nullptr;
    QRadioButton* rbConvert = nullptr;
    QRadioButton* rbRefreshDefs = nullptr;
    QRadioButton* rbReformat = nullptr;
    QGroupBox* pnlSource = nullptr;
    QGroupBox* pnlTarget = nullptr;
    QCheckBox* chkSourceSegmented = nullptr;
    QCheckBox* chkSourceChars = nullptr;
    QComboBox* cboSourceChars = nullptr;
    QCheckBox* chkSourceRom = nullptr;
    QComboBox* cboSourceRom = nullptr;
    QCheckBox* chkSourceDef1 = nullptr;
    QComboBox* cboSourceDef1 = nullptr;
    QCheckBox* chkRefreshBlankDefs = nullptr;
    QPushButton* btnSourceAutoDetect = nullptr;
    QCheckBox* chkTargetSegmented = nullptr;
    QCheckBox* chkTargetChars = nullptr;
    QComboBox* cboTargetChars = nullptr;
    QCheckBox* chkTargetRom = nullptr;
    QComboBox* cboTargetRom = nullptr;
    QCheckBox* chkTargetDef1 = nullptr;
    QComboBox* cboTargetDef1 = nullptr;
    QPushButton* btnConvert = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

private:
    void FormCreate();
    void ConnectRules();
    TConversionState ReadState() const;
    void WriteState(const TConversionState& state);
    int Action() const;
    void ActionChanged();
    void ApplyDetectedFormat(const TBWDocFormat& format);

    std::unique_ptr<Ui::TfrmConvert> m_ui;
    bool m_sized = false;
    bool m_updating = false;
};

// The dialog, created on first use (no owner).
TfrmConvert* GetConvertForm();
// Shutdown: destroys the dialog, if any.
void FreeConvertForm();

// languageView is TBWOptions::GetLanguageMode (0 Mandarin with simplified
// characters, 1 Mandarin with traditional, 2 Cantonese). quick skips the
// dialog: script (1 simplified, 2 traditional) is the selection's script
// and scheme the romanization to add, 0 to segment only; the dialog itself
// is given 255 for both and reads neither. target is borrowed for the call.
void ConvertDocument(TTargetApp* target, quint8 languageView, bool quick, quint8 script, quint8 scheme,
                     bool withDefinitions);
