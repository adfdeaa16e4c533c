// The Conversion and Other pages: "Retain formatting" and the font-name
// box, and both Defaults buttons.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/text/Mnemonics.h"
#include "targets/writer/OfficeName.h"
#include "tests/shell/options/OptionsFixture.h"

// The font-name box depends on "Retain formatting": clearing that one ticks the font-name box and
// locks it.
TEST_F(OptionsDialogTest, WithoutRetainedFormattingOnlyTheOptionFontsAreUsed)
{
    Open({"[Conversion]", "KeepDocFormat=1", "UseOptionsFontNames=0"});
    EXPECT_TRUE(form->chkUseOptionsFontNames->isEnabled());
    EXPECT_FALSE(form->chkUseOptionsFontNames->isChecked());

    form->chkKeepDocFormat->click();
    EXPECT_TRUE(form->chkUseOptionsFontNames->isChecked());
    EXPECT_FALSE(form->chkUseOptionsFontNames->isEnabled());
    EXPECT_TRUE(form->btnOK->isEnabled());

    // Ticking it again unlocks the font-name box but does not bring back its earlier state: it was
    // clear, was ticked by force, and stays ticked.
    form->chkKeepDocFormat->click();
    EXPECT_TRUE(form->chkUseOptionsFontNames->isEnabled());
    EXPECT_TRUE(form->chkUseOptionsFontNames->isChecked());
}

TEST_F(OptionsDialogTest, ConversionDefaultsSetTheirPage)
{
    // Each value is the opposite of, or differs from, what the Defaults button sets, so every
    // check below depends on the click.
    Open({"[Conversion]", "InsertFirstDefOnly=0", "TrimDefinitions=0", "KeepDocFormat=1", "ReplaceFullWidthChars=0",
          "TruncationRatio=150", "TruncationThreshold=60", "UseOptionsFontNames=0", "CorrectVariants=0"});
    form->btnConvDefaults->click();
    for (const QCheckBox* box : {form->chkFirstDefOnly, form->chkTrimDefs, form->chkUseOptionsFontNames,
                                 form->chkCorrectVariants, form->chkReplaceFullWidth})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    // The defaults clear "Retain formatting", and that locks the font-name box here just as a
    // click by hand does.
    EXPECT_FALSE(form->chkKeepDocFormat->isChecked());
    EXPECT_FALSE(form->chkUseOptionsFontNames->isEnabled());
    // The two numbers move from the seeded 150 and 60 to the defaults 200 and 75.
    EXPECT_EQ(form->spnConvTruncRatio->value(), 200);
    EXPECT_EQ(form->spnConvTruncThreshold->value(), 75);
    EXPECT_TRUE(form->btnOK->isEnabled());
}

TEST_F(OptionsDialogTest, OtherDefaultsSetTheirPageAndLeaveALockedSaveFolder)
{
    // Seeded away from the defaults. The rounds below never click OK, so each reload starts from
    // these values again.
    const QStringList settings = {"[User]",  "UserFlag1Text=Check", "UserFlag1Char=K", "UserFlag2Text=Favourite",
                                  "UserFlag2Char=F", "[Other]", "AutoApplySizeAndColor=0", "UpdateWordFrequencies=1",
                                  "[Settings]", "SpeedUpMSWord=0", "UseRubyFields=1"};
    Open(settings);
    for (const bool locked : {false, true}) {
        // Set before LoadForm, which enables or locks the save-folder box from it.
        GetOptions()->UserFolderAllowed = !locked;
        form->LoadForm(OptionsPageOther);
        ASSERT_EQ(form->chkSaveShared->isEnabled(), !locked);
        form->btnOtherDefaults->click();
        EXPECT_TRUE(form->chkAutoApplySizeAndColor->isChecked());
        EXPECT_FALSE(form->chkUseRubyFields->isChecked());
        EXPECT_FALSE(form->chkUpdateWordFrequencies->isChecked());
        // Defaults sets this switch even though the user cannot change it here.
        EXPECT_TRUE(form->chkSpeedUpMSWord->isChecked());
        // Unlocked, the button ticks the save-folder box; locked, the box keeps the clear state it
        // was loaded with.
        EXPECT_EQ(form->chkSaveShared->isChecked(), !locked);
        // Comparing the four fields as one list shows all of them when any differs.
        const QStringList flags = {form->edtFlag1Text->text(), form->edtFlag1Char->text(), form->edtFlag2Text->text(),
                                   form->edtFlag2Char->text()};
        EXPECT_EQ(flags, QStringList({"User Flag 1", "1", "User Flag 2", "2"}));
        EXPECT_TRUE(form->btnOK->isEnabled());
    }
    // Leaves the options as the unlocked round had them.
    GetOptions()->UserFolderAllowed = true;
}

// The font page names the word processor as the Document menu does.
TEST_F(OptionsDialogTest, TheFontsGroupNamesTheOfficeAsTheDocumentMenuDoes)
{
    Open();
    // The menu text carries a mnemonic mark, which has to go before it can be compared with the
    // plain name or put into the title.
    const QString office = WithoutMnemonic(m_form->findChild<QAction*>(QStringLiteral("actDocOOo"))->text());
    EXPECT_EQ(office, OfficeWriterName());
    // The title is checked inside the step, while the dialog is open.
    Show(0, [&office](TfrmOptions* dialog) {
        const QString title = dialog->findChild<QGroupBox*>(QStringLiteral("grpFonts"))->title();
        EXPECT_EQ(title, QStringLiteral("Fonts (for Microsoft Word/%1)").arg(office));
        EXPECT_FALSE(title.contains(QStringLiteral("OpenOffice.org")));
    });
}
