// Opening the options dialog: every control loaded from the settings, the
// working fonts and the style list, the start page.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "foundation/settings/Options.h"
#include "shell/options/HotKeyEdit.h"
#include "shell/options/OptionsForm.h"
#include "shell/system/AppHotKeyPause.h"
#include "targets/AppInterface.h"

namespace {

// Loading runs with the handlers already connected, so setting a control can trigger the same code
// as a user's edit, and the order of the steps matters. LoadForm sets the controls first, then the
// working fonts and remembered name, then the style list and page, and disables OK at the end.
// LetterText turns a null character into an empty text, so that an unset flag letter does not
// become a string holding a NUL.
QString LetterText(QChar letter)
{
    return letter.isNull() ? QString() : QString(letter);
}

}  // namespace

void TfrmOptions::LoadForm(int TabIndex)
{
    LoadOptionsPage();
    const TBWOptions* options = GetOptions();
    // The order matches rowChinese, rowRomanization and rowDefinitions, as the grid uses its row
    // number as the index here. These are copies, so font edits leave the settings alone.
    Fonts = {options->ChineseFonts, options->RomFonts, options->Def1Fonts};
    RememberedStyleName = options->StyleName;
    FillFontGrid();
    FillStyleNames();
    SelectStyleName(options->StyleName);
    ShowStartPage(TabIndex);
    // Must stay last: the steps above can emit change signals that enable OK.
    btnOK->setEnabled(false);
}

void TfrmOptions::ShowStartPage(int TabIndex)
{
    // Index 0 needs no test, as the fallback is the first page anyway. So 4 shows the Other page,
    // while -1 and the hidden page 5 both give page 0.
    const bool shown = TabIndex >= 1 && TabIndex < tbcOptions->count() && tbcOptions->isTabVisible(TabIndex);
    tbcOptions->setCurrentIndex(shown ? TabIndex : pgFormat);
}

void TfrmOptions::LoadOptionsPage()
{
    TBWOptions* options = GetOptions();
    ShowCharacterSet(options->CharacterSet == 1);
    SelectScheme(options->RomanizationScheme);

    spnConvTruncRatio->setValue(options->TruncationRatio);
    spnConvTruncThreshold->setValue(options->TruncationThreshold);
    chkFirstDefOnly->setChecked(options->InsertFirstDefOnly);
    chkKeepDocFormat->setChecked(options->KeepDocFormat);
    chkReplaceFullWidth->setChecked(options->ReplaceFullWidthChars);
    chkCorrectVariants->setChecked(options->CorrectVariants);
    chkUseOptionsFontNames->setChecked(options->UseOptionsFontNames);
    chkTrimDefs->setChecked(options->TrimDefinitions);
    // Called directly because toggled is silent when a box already has the loaded value. With
    // KeepDocFormat off, the font names box ends checked and disabled, even if its stored value is
    // false.
    ConvOptionChanged();

    edtAppHotKey->SetShortCut(options->GetAppHotKey());
    chkAppHotKeyActive->setChecked(options->GetAppHotKeyActive());
    lblHotKeyNote->setText(AppHotKeyNote());
    lblHotKeyNote->setVisible(!lblHotKeyNote->text().isEmpty());

    const int yiBu = options->YiBuTones;
    (yiBu == 1 ? rbYiBuAdjustToContext : yiBu == 2 ? rbYiBuAdjustToBaseTone : rbYiBuNoAdjustments)->setChecked(true);

    edtFlag1Text->setText(options->UserFlag1Text);
    edtFlag2Text->setText(options->UserFlag2Text);
    // Both boxes emptied first, so that neither is checked against the
    // other's character from the last opening.
    for (QLineEdit* box : {edtFlag1Char, edtFlag2Char}) {
        // Unblocked, clearing a box would run CheckFlagChar, which would put its default digit
        // straight back.
        const QSignalBlocker blocker(box);
        box->clear();
    }
    // The first letter is checked against an empty second box, the second against the first. If
    // both are stored as A, the first keeps A and the second becomes 2.
    edtFlag1Char->setText(LetterText(options->UserFlag1Char));
    edtFlag2Char->setText(LetterText(options->UserFlag2Char));
    chkAutoApplySizeAndColor->setChecked(options->AutoApplySizeAndColor);
    chkUpdateWordFrequencies->setChecked(options->UpdateWordFrequencies);
    chkUseRubyFields->setChecked(options->UseRubyFieldsEffective());
    chkSaveShared->setChecked(options->GetSaveToShared());
    // The setup file may settle where the dictionary lives.
    chkSaveShared->setEnabled(options->SharedFolderAllowed && options->UserFolderAllowed);
    chkSpeedUpMSWord->setChecked(options->SpeedUpMSWord);
    // Where Word cannot be driven its switch keeps its value and says why.
    QString wordReason;
    chkSpeedUpMSWord->setEnabled(TargetKindAvailable(tkMSWord, &wordReason));
    chkSpeedUpMSWord->setToolTip(wordReason);
    // A stored unit beyond the list, such as 4 with four entries, shows as no selection.
    cboUnits->setCurrentIndex(options->Units < cboUnits->count() ? options->Units : -1);
}

TRomanizationScheme TfrmOptions::SelectedScheme() const
{
    return cboRomScheme->currentIndex() < 0 ? rsUnknownName : RomanizationSchemeFromName(cboRomScheme->currentText());
}

void TfrmOptions::SelectScheme(TRomanizationScheme Scheme)
{
    // The list keeps its selection when no item maps to the scheme.
    for (int i = 0; i < cboRomScheme->count(); ++i) {
        // Items are matched by the scheme their name stands for, not by position, so the list
        // order may change freely.
        if (RomanizationSchemeFromName(cboRomScheme->itemText(i)) == Scheme) {
            cboRomScheme->setCurrentIndex(i);
            return;
        }
    }
}

void TfrmOptions::ShowCharacterSet(bool Simplified)
{
    chkSimpChars->setChecked(Simplified);
    chkTradChars->setChecked(!Simplified);
}
