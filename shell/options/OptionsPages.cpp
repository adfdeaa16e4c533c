// The Conversion and Other pages: the coupling of "Retain formatting" and
// "Only use font names specified in Options", both Defaults buttons and
// the abbreviation characters of the user flags.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>

#include "shell/options/OptionsForm.h"

namespace {

// The letters of the fixed definition flags, which no user flag may take.
bool IsFixedFlagLetter(QChar ch)
{
    return ch == u'C' || ch == u'I' || ch == u'M' || ch == u'U';
}

}  // namespace

void TfrmOptions::ConvOptionChanged()
{
    EnableOKButton();
    // Without the document's own formatting only the option fonts can be
    // used.
    const bool keepFormat = chkKeepDocFormat->isChecked();
    chkUseOptionsFontNames->setEnabled(keepFormat);
    if (!keepFormat)
        chkUseOptionsFontNames->setChecked(true);
}

void TfrmOptions::btnConvDefaultsClick()
{
    for (QCheckBox* box : {chkFirstDefOnly, chkTrimDefs, chkUseOptionsFontNames, chkCorrectVariants, chkReplaceFullWidth})
        box->setChecked(true);
    chkKeepDocFormat->setChecked(false);
    spnConvTruncRatio->setValue(200);
    spnConvTruncThreshold->setValue(75);
    ConvOptionChanged();
}

void TfrmOptions::btnOtherDefaultsClick()
{
    chkAutoApplySizeAndColor->setChecked(true);
    chkUseRubyFields->setChecked(false);
    chkUpdateWordFrequencies->setChecked(false);
    chkSpeedUpMSWord->setChecked(true);
    if (chkSaveShared->isEnabled())
        chkSaveShared->setChecked(true);
    edtFlag1Text->setText(QStringLiteral("User Flag 1"));
    edtFlag2Text->setText(QStringLiteral("User Flag 2"));
    edtFlag1Char->setText(QStringLiteral("1"));
    edtFlag2Char->setText(QStringLiteral("2"));
    EnableOKButton();
}

void TfrmOptions::CheckFlagChar(QLineEdit* Box, const QLineEdit* Other, QChar OtherDigit, const QString& Reset)
{
    const QString text = Box->text();
    const QChar ch = text.isEmpty() ? QChar() : text.at(0);
    const bool refused = text.isEmpty() || ch == OtherDigit || IsFixedFlagLetter(ch)
                         || (!Other->text().isEmpty() && ch == Other->text().at(0));
    if (refused && text != Reset)
        Box->setText(Reset);
    EnableOKButton();
}

void TfrmOptions::edtFlag1CharChange()
{
    CheckFlagChar(edtFlag1Char, edtFlag2Char, u'2', QStringLiteral("1"));
}

void TfrmOptions::edtFlag2CharChange()
{
    CheckFlagChar(edtFlag2Char, edtFlag1Char, u'1', QStringLiteral("2"));
}
