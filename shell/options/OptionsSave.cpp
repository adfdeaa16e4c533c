// OK: the save-folder question, the same size and colour for the three
// fonts of a kind, and the settings written back in their fixed order,
// then the settings file saved once, so that a crash after OK loses none.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>

#include "foundation/desktop/MessageHelpers.h"
#include "foundation/settings/Options.h"
#include "foundation/text/TextScan.h"
#include "platform/text/Mnemonics.h"
#include "platform/text/Translation.h"
#include "platform/values/Rounding.h"
#include "shell/Main.h"
#include "shell/options/HotKeyEdit.h"
#include "shell/options/OptionsForm.h"

namespace {

// Equal character by character; two empty texts count as different.
bool SameFlagTexts(const QString& a, const QString& b)
{
    return CompareCharsW(a.isEmpty() ? nullptr : a.constData(), b.isEmpty() ? nullptr : b.constData(), 0);
}

// The box's first character, or digit when the box is empty.
QChar FlagLetter(const QLineEdit* box, QChar digit)
{
    return box->text().isEmpty() ? digit : box->text().at(0);
}

quint8 YiBuMode(const TfrmOptions& form)
{
    if (form.rbYiBuAdjustToContext->isChecked())
        return 1;
    return form.rbYiBuAdjustToBaseTone->isChecked() ? 2 : 0;
}

}  // namespace

void TfrmOptions::btnOKClick()
{
    if (!ConfirmSaveFolderChange())
        return;
    if (chkAutoApplySizeAndColor->isChecked())
        for (TBWFontArray& triple : Fonts)
            ApplySameSizeAndColor(triple);
    SaveOptions();
    if (MainForm)
        MainForm->UpdateDisplay();
    accept();
}

bool TfrmOptions::ConfirmSaveFolderChange()
{
    if (chkSaveShared->isChecked() == GetOptions()->GetSaveToShared())
        return true;
    const QString text = QStringLiteral("\"%1\"").arg(WithoutMnemonic(chkSaveShared->text()))
                         + _(" setting will change the next time Brushwell is started");
    return ShowMessageBox(this, text, _("Save Folder Setting"), mbOkCancel | mbIconInformation) == idOk;
}

void TfrmOptions::SaveOptions()
{
    TBWOptions* options = GetOptions();
    options->SetInsertFirstDefOnly(chkFirstDefOnly->isChecked());
    options->SetTrimDefinitions(chkTrimDefs->isChecked());
    options->SetKeepDocFormat(chkKeepDocFormat->isChecked());
    options->SetReplaceFullWidthChars(chkReplaceFullWidth->isChecked());
    options->SetUseRubyFields(chkUseRubyFields->isChecked());
    // Only a change made in this opening is written: a choice an earlier
    // OK stored for the next start stays.
    if (chkSaveShared->isEnabled() && chkSaveShared->isChecked() != options->GetSaveToShared())
        options->SetSaveToShared(chkSaveShared->isChecked());
    options->SetCorrectVariants(chkCorrectVariants->isChecked());
    options->SetUseOptionsFontNames(chkUseOptionsFontNames->isChecked());
    options->SetTruncationRatio(RoundHalfEven(spnConvTruncRatio->value()));
    options->SetTruncationThreshold(RoundHalfEven(spnConvTruncThreshold->value()));
    options->SetAutoApplySizeAndColor(chkAutoApplySizeAndColor->isChecked());
    options->SetUpdateWordFrequencies(chkUpdateWordFrequencies->isChecked());
    options->SetSpeedUpMSWord(chkSpeedUpMSWord->isChecked());
    options->SetCharacterSet(chkSimpChars->isChecked() ? 1 : 2);
    if (IsValidScheme(SelectedScheme()))
        options->SetRomanizationScheme(SelectedScheme());
    SaveStyleFonts();
    options->SetStyleName(cboStyleNames->currentIndex() >= 0 ? cboStyleNames->currentText() : QString());
    SaveFlagTexts();
    options->SetYiBuTones(YiBuMode(*this));
    options->SetUserFlag1Char(FlagLetter(edtFlag1Char, u'1'));
    options->SetUserFlag2Char(FlagLetter(edtFlag2Char, u'2'));
    options->SetAppHotKeyActive(chkAppHotKeyActive->isChecked());
    options->SetAppHotKey(edtAppHotKey->ShortCut());
    if (cboUnits->currentIndex() >= 0)
        options->SetUnits(quint8(cboUnits->currentIndex()));
    options->SaveSettings();
}

void TfrmOptions::SaveStyleFonts()
{
    TBWOptions* options = GetOptions();
    options->ChineseFonts = Fonts[rowChinese];
    options->RomFonts = Fonts[rowRomanization];
    options->Def1Fonts = Fonts[rowDefinitions];
    options->StoreCurrentStyle();
}

void TfrmOptions::SaveFlagTexts()
{
    QString text1 = edtFlag1Text->text();
    QString text2 = edtFlag2Text->text();
    if (SameFlagTexts(text1, text2)) {
        text1 += QStringLiteral("_1");
        text2 += QStringLiteral("_2");
    }
    GetOptions()->SetUserFlag1Text(text1);
    GetOptions()->SetUserFlag2Text(text2);
}
