// The options dialog's opening and OK: every control shown from the
// settings and written back in its order, the start page, Help, the
// save-folder question, the user flags and the tones of 一 and 不.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include "platform/files/IniFile.h"
#include "shell/options/HotKeyEdit.h"
#include "tests/shell/options/OptionsFixture.h"
#include "tests/support/FileSizeLimit.h"

namespace {

using F = TfrmOptions;

// Every setting the dialog shows, away from its default; the current style
// traditional with numbered Yale and named after no stored style, and
// OpenOffice.org Writer as the target.
QStringList ChangedSettings()
{
    // A bracketed entry opens a section and the keys after it belong to that section until the
    // next bracket, so a new key has to go in under its own heading. The hot key is written as
    // Shift+Ctrl+X, yet reads back as Ctrl+Shift+X, because QKeySequence puts the modifiers in its
    // own order.
    QStringList lines = {"[Target Application]", "TargetAppPrompted=1", "Application=2",
                         "[Conversion]", "InsertFirstDefOnly=0", "TrimDefinitions=0", "KeepDocFormat=1",
                         "ReplaceFullWidthChars=0", "TruncationRatio=150", "TruncationThreshold=60",
                         "UseOptionsFontNames=0", "CorrectVariants=0",
                         "[Romanization]", "YiBuTones=2",
                         "[User]", "UserFlag1Text=Check", "UserFlag1Char=K", "UserFlag2Text=Favourite",
                         "UserFlag2Char=F",
                         "[Other]", "AutoApplySizeAndColor=0", "UpdateWordFrequencies=1",
                         "[Settings]", "SpeedUpMSWord=0", "UseRubyFields=0",
                         "[System]", "AppHotKey=Shift+Ctrl+X", "AppHotKeyActive=0",
                         "[Document Editor]", "Units=3"};
    // The section goes last so that it cannot split the keys of another one. Its 2 and 22 are
    // expected back as CharacterSet 2 and rsYaleDigits. "Nobody" matches no stored style, which
    // leaves the style box without a selection.
    return lines + StyleSection("Current Style", "Nobody", 2, 22);
}

}  // namespace

// A round trip: the seeded settings are compared with the controls, then OK is clicked with no
// control edited and the options are compared with the same values. A control that loads or stores
// wrongly shows up in one half or the other.
TEST_F(OptionsDialogTest, OpeningShowsEverySettingAndOkKeepsThemAsShown)
{
    Open(ChangedSettings());
    EXPECT_FALSE(form->chkSimpChars->isChecked());
    EXPECT_TRUE(form->chkTradChars->isChecked());
    EXPECT_EQ(form->cboRomScheme->currentText(), "Cantonese - Yale (1-5)");
    EXPECT_EQ(form->spnConvTruncRatio->value(), 150);
    EXPECT_EQ(form->spnConvTruncThreshold->value(), 60);
    // Pairs each check box with the state expected after loading. The loop reports the object
    // name, so a failure tells which row is wrong.
    const struct {
        const QCheckBox* box;
        bool checked;
    } boxes[] = {
        {form->chkFirstDefOnly, false},       {form->chkTrimDefs, false},
        {form->chkKeepDocFormat, true},       {form->chkReplaceFullWidth, false},
        {form->chkCorrectVariants, false},    {form->chkUseOptionsFontNames, false},
        {form->chkAppHotKeyActive, false},    {form->chkAutoApplySizeAndColor, false},
        {form->chkUpdateWordFrequencies, true}, {form->chkUseRubyFields, true},   // Writer uses ruby always
        {form->chkSaveShared, false},         {form->chkSpeedUpMSWord, false},
    };
    for (const auto& b : boxes)
        EXPECT_EQ(b.box->isChecked(), b.checked) << b.box->objectName().toStdString();
    // The font-name box can be changed here because KeepDocFormat is 1; with retained formatting
    // off it would be ticked and locked.
    EXPECT_TRUE(form->chkUseOptionsFontNames->isEnabled());
    EXPECT_EQ(QKeySequence(form->edtAppHotKey->ShortCut()).toString(), "Ctrl+Shift+X");
    EXPECT_TRUE(form->rbYiBuAdjustToBaseTone->isChecked());
    EXPECT_EQ(form->edtFlag1Text->text(), "Check");
    EXPECT_EQ(form->edtFlag1Char->text(), "K");
    EXPECT_EQ(form->edtFlag2Text->text(), "Favourite");
    EXPECT_EQ(form->edtFlag2Char->text(), "F");
    EXPECT_EQ(form->cboUnits->currentIndex(), 3);
    EXPECT_EQ(form->grdFontOptions->item(F::rowChinese, F::colNormal)->text(), "MingLiu");
    // An index of -1 means no entry is selected. After OK the same state is stored as an empty
    // StyleName.
    EXPECT_EQ(form->cboStyleNames->currentIndex(), -1);
    EXPECT_EQ(form->tbcOptions->currentIndex(), F::pgFormat);
    // Loading the controls must not count as a change, so OK is still disabled at this point.
    EXPECT_FALSE(form->btnOK->isEnabled());

    // Turning to another page is enough to enable OK, which lets the test write everything back
    // without touching a setting.
    form->tbcOptions->setCurrentIndex(F::pgOther);
    ASSERT_TRUE(form->btnOK->isEnabled());
    form->btnOK->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    const TBWOptions* options = GetOptions();
    EXPECT_EQ(options->CharacterSet, 2);
    EXPECT_EQ(options->RomanizationScheme, rsYaleDigits);
    EXPECT_EQ(options->TruncationRatio, 150);
    EXPECT_TRUE(options->KeepDocFormat);
    EXPECT_FALSE(options->UseOptionsFontNames);
    // The one switch that differs from the file: UseRubyFields=0 was seeded, but with Writer as
    // the target the box was shown ticked, and OK stores what is shown.
    EXPECT_TRUE(options->UseRubyFields);
    EXPECT_EQ(options->StyleName, "");
    EXPECT_EQ(options->YiBuTones, 2);
    EXPECT_EQ(options->UserFlag1Char, u'K');
    EXPECT_EQ(options->UserFlag2Text, "Favourite");
    EXPECT_EQ(QKeySequence(options->AppHotKey).toString(), "Ctrl+Shift+X");
    EXPECT_FALSE(options->AppHotKeyActive);
    EXPECT_EQ(options->Units, 3);
    EXPECT_EQ(options->ChineseFonts[0].Size, 20);
}

// Everything OK changed is on disk at once: a crash after OK loses none.
TEST_F(OptionsDialogTest, OkWritesEveryChangedSettingToDiskAtOnce)
{
    // The hot key starts active and the units start at 2, so that switching the key off and
    // choosing index 0 further down are real changes.
    Open({"[System]", "AppHotKey=Ctrl+\\", "AppHotKeyActive=1", "[Document Editor]", "Units=2"});
    form->chkFirstDefOnly->setChecked(false);
    form->chkKeepDocFormat->setChecked(true);
    form->chkUseOptionsFontNames->setChecked(false);
    form->chkReplaceFullWidth->setChecked(false);
    form->chkCorrectVariants->setChecked(false);
    form->chkTrimDefs->setChecked(false);
    form->spnConvTruncRatio->setValue(250);
    form->spnConvTruncThreshold->setValue(40);
    form->chkUseRubyFields->setChecked(true);
    form->chkSaveShared->setChecked(true);
    form->chkAutoApplySizeAndColor->setChecked(false);
    form->chkUpdateWordFrequencies->setChecked(true);
    form->chkSpeedUpMSWord->setChecked(false);
    form->chkTradChars->click();
    form->cboRomScheme->setCurrentText("Cantonese - Sidney Lau");
    form->edtFlag1Text->setText("Learn");
    form->rbYiBuNoAdjustments->setChecked(true);
    form->edtFlag2Char->setText("L");
    form->chkAppHotKeyActive->setChecked(false);
    form->edtAppHotKey->SetShortCut(QKeyCombination(Qt::AltModifier, Qt::Key_F12).toCombined());
    form->cboUnits->setCurrentIndex(0);
    // Ticking the save-folder box makes OK ask for confirmation. The scripted idOk answers that
    // one question and lets the dialog be accepted.
    TScopedMessageBoxScript boxes({idOk});
    form->btnOK->click();
    ASSERT_EQ(form->result(), QDialog::Accepted);

    // The expected text as it stands in the file: switches are 0 or 1, the Sidney Lau scheme is
    // its number 24, and the hot key is spelled out as Alt+F12.
    const struct {
        const char* section;
        const char* key;
        const char* written;
    } keys[] = {
        {"Conversion", "InsertFirstDefOnly", "0"},
        {"Conversion", "KeepDocFormat", "1"},
        {"Conversion", "UseOptionsFontNames", "0"},
        {"Conversion", "TrimDefinitions", "0"},
        {"Conversion", "TruncationRatio", "250"},
        {"Conversion", "TruncationThreshold", "40"},
        {"Settings", "UseRubyFields", "1"},
        {"Data", "SaveToShared", "1"},
        {"Other", "AutoApplySizeAndColor", "0"},
        {"Other", "UpdateWordFrequencies", "1"},
        {"Settings", "SpeedUpMSWord", "0"},
        {"Current Style", "CharacterSet", "2"},
        {"Current Style", "RomanizationScheme", "24"},
        {"User", "UserFlag1Text", "Learn"},
        {"Romanization", "YiBuTones", "0"},
        {"User", "UserFlag2Char", "L"},
        {"System", "AppHotKeyActive", "0"},
        {"System", "AppHotKey", "Alt+F12"},
        {"Document Editor", "Units", "0"},
    };
    // Reads the file itself, since GetOptions would only show the values held in memory. The
    // fallback "-" equals no expected value, so a key that was not written fails its row.
    const TBWIniFile file(SettingsFile());
    for (const auto& k : keys)
        EXPECT_EQ(file.ReadString(k.section, k.key, "-"), k.written) << k.section << '/' << k.key;
    // The dictionary's folder changes with the next start only.
    EXPECT_FALSE(GetOptions()->GetSaveToShared());

    // The file is written once: a full disk is told of once.
    form->LoadForm(0);
    // A different text gives OK something to write again after the reload.
    form->edtFlag1Text->setText("Review");
    // Two answers are supplied although one message is expected, so a second message would be
    // answered and then caught by the count below.
    TScopedMessageBoxScript told({idOk, idOk});
    {
        // The limit object lives in its own block, which confines it to the click that tries to
        // save.
        const TFileSizeLimit fullDisk(100);
        form->btnOK->click();
    }
    // Stops the test here when the count is wrong, as the next line indexes the first message.
    ASSERT_EQ(told.Script().Shown().size(), 1);
    EXPECT_TRUE(told.Script().Shown()[0].Text.startsWith("The settings could not be saved")) << told.Script().Shown()[0].Text.toStdString();
}

// Microsoft Word cannot be driven here: its switch says so and keeps the
// stored value through OK.
TEST_F(OptionsDialogTest, TheWordSwitchSaysWhyItIsDisabledAndKeepsItsValue)
{
    // Both stored values are tried; with one alone, a switch that always shows or writes that
    // value would pass.
    for (const bool on : {false, true}) {
        Open({"[Settings]", on ? "SpeedUpMSWord=1" : "SpeedUpMSWord=0"});
        EXPECT_FALSE(form->chkSpeedUpMSWord->isEnabled());
        EXPECT_EQ(form->chkSpeedUpMSWord->isChecked(), on);
        EXPECT_EQ(form->chkSpeedUpMSWord->toolTip(), QStringLiteral("Microsoft Word cannot be driven on Linux."));
        // Another change lets OK write the settings.
        form->chkTrimDefs->click();
        // An empty script: this OK is expected to ask and report nothing.
        TScopedMessageBoxScript noBoxes;
        form->btnOK->click();
        ASSERT_EQ(form->result(), QDialog::Accepted);
        EXPECT_EQ(TBWIniFile(SettingsFile()).ReadString("Settings", "SpeedUpMSWord", "-"), on ? "1" : "0");
        // Each round calls Open with other settings, so the window and then the single objects are
        // released first. Otherwise the second round could still work with the options of the
        // first.
        m_form.reset();
        FreeSingleObjects();
    }
}

// The dialog opens on the page asked for if that page can be shown. The values -1 and 6 and the
// hidden Advanced page all fall back to pgFormat.
TEST_F(OptionsDialogTest, TheStartPageIsThePageAskedForOrTheFirst)
{
    const struct {
        int asked;
        int shown;
    } cases[] = {{-1, F::pgFormat}, {0, F::pgFormat}, {1, F::pgConversion}, {OptionsPageOther, F::pgOther},
                 {F::pgAdvanced, F::pgFormat}, {6, F::pgFormat}};
    Open();
    for (const auto& c : cases) {
        // Both start values are ones the checks reject, so the test also fails if the step inside
        // the dialog does not run.
        int shown = -1;
        bool okEnabled = true;
        Show(c.asked, [&](TfrmOptions* dialog) {
            shown = dialog->tbcOptions->currentIndex();
            okEnabled = dialog->btnOK->isEnabled();
        });
        EXPECT_EQ(shown, c.shown) << c.asked;
        // Opening straight at a later page leaves OK disabled, unlike turning to that page
        // afterwards.
        EXPECT_FALSE(okEnabled) << c.asked;
    }
    EXPECT_FALSE(form->tbcOptions->isTabVisible(F::pgAdvanced));
    // OptionsPageOther is passed around as a plain tab index, so it has to stay equal to the real
    // position of the tab when pages are added or moved.
    EXPECT_EQ(form->tbcOptions->indexOf(form->tabOther), OptionsPageOther);
}

// Conversion and Other have help pages of their own; Format, System and Romanization share
// Options_General.
TEST_F(OptionsDialogTest, HelpOpensThePageOfTheShownPage)
{
    for (const char* topic : {"Options_General", "Options_Conversion", "Options_Other"})
        ASSERT_TRUE(WriteTextFileLines(m_shared + QStringLiteral("help/%1.html").arg(topic), {"<p>page</p>"}));
    Open();
    const struct {
        int page;
        const char* topic;
    } cases[] = {{F::pgFormat, "Options_General"}, {F::pgConversion, "Options_Conversion"},
                 {F::pgSystem, "Options_General"}, {F::pgRomanization, "Options_General"},
                 {F::pgOther, "Options_Other"}};
    for (const auto& c : cases) {
        // Emptied for each page, so that the count of one below belongs to this click alone.
        OpenedPages().clear();
        form->tbcOptions->setCurrentIndex(c.page);
        form->btnHelp->click();
        ASSERT_EQ(OpenedPages().size(), 1) << c.page;
        EXPECT_EQ(OpenedPages()[0].fileName(), QString::fromLatin1(c.topic) + ".html");
    }
}

// The box shows the folder in force for this run; OK asks before storing a
// change for the next start, and leaves alone a choice it did not change.
TEST_F(OptionsDialogTest, ChangingTheSaveFolderIsConfirmedAndStoredForTheNextStart)
{
    Open();
    ASSERT_TRUE(form->chkSaveShared->isEnabled());
    form->chkSaveShared->setChecked(true);
    // One script serves the whole test: idCancel answers the first OK and idOk the second. The
    // third OK must not ask, so the count has to stay at two.
    TScopedMessageBoxScript boxes({idCancel, idOk});
    form->btnOK->click();
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_EQ(boxes.Script().Shown()[0].Text,
              "\"Save dictionary to shared folder\" setting will change the next time Brushwell is started");
    EXPECT_EQ(boxes.Script().Shown()[0].Caption, "Save Folder Setting");
    // Cancel in the question returns to the open dialog with the tick kept and OK still enabled,
    // and nothing has reached the file.
    EXPECT_NE(form->result(), QDialog::Accepted);
    EXPECT_TRUE(form->chkSaveShared->isChecked());
    EXPECT_TRUE(form->btnOK->isEnabled());
    EXPECT_FALSE(TBWIniFile(SettingsFile()).ReadBool("Data", "SaveToShared", false));

    form->btnOK->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_TRUE(TBWIniFile(SettingsFile()).ReadBool("Data", "SaveToShared", false));

    // Opened again, the box shows the folder in force; OK without touching
    // it asks nothing and keeps the stored choice.
    form->LoadForm(OptionsPageOther);
    // The stored choice is already true, but the folder in force has not changed during this run,
    // so the box is clear.
    EXPECT_FALSE(form->chkSaveShared->isChecked());
    // An unrelated change enables OK while the save-folder box is left as loaded.
    form->chkUpdateWordFrequencies->toggle();
    form->btnOK->click();
    EXPECT_EQ(boxes.Script().Shown().size(), 2);
    // The box was clear when OK was clicked, yet the file still says true: the choice is stored
    // only if the user changed it.
    EXPECT_TRUE(TBWIniFile(SettingsFile()).ReadBool("Data", "SaveToShared", false));
}

TEST_F(OptionsDialogTest, FlagTextsAreMadeDistinctAndRefusedWhenTheOtherFlagHasThem)
{
    // Equal texts get the suffixes _1 and _2. Flag 1 is stored before flag 2: in the second row
    // flag 1 gives up "Check" for "Learn", so flag 2 may take it. In the swap, flag 1 asks for
    // "Favourite" while flag 2 still has it, then flag 2 asks for "Check" while flag 1 still has
    // it, and both stay as they were.
    const struct {
        const char* text1;
        const char* text2;
        const char* stored1;
        const char* stored2;
    } cases[] = {
        {"Note", "Note", "Note_1", "Note_2"},
        {"Learn", "Check", "Learn", "Check"},
        {"", "", "", ""},                            // empty texts count as different
        {"Favourite", "Check", "Check", "Favourite"},   // a swap: each refused
    };
    Open({"[User]", "UserFlag1Text=Check", "UserFlag2Text=Favourite"});
    for (const auto& c : cases) {
        // The swap row depends on these two texts being the stored ones when its OK is clicked.
        GetOptions()->SetUserFlag1Text("Check");
        GetOptions()->SetUserFlag2Text("Favourite");
        form->LoadForm(OptionsPageOther);
        form->edtFlag1Text->setText(c.text1);
        form->edtFlag2Text->setText(c.text2);
        form->btnOK->click();
        EXPECT_EQ(GetOptions()->UserFlag1Text, c.stored1) << c.text1 << '|' << c.text2;
        EXPECT_EQ(GetOptions()->UserFlag2Text, c.stored2) << c.text1 << '|' << c.text2;
    }
}

TEST_F(OptionsDialogTest, AbbreviationCharactersAreResetWhenTheyCannotBeUsed)
{
    // A refused entry turns into the flag's own digit, 1 or 2. Case matters: "C" is refused and
    // "c" is kept. The other flag's digit, an empty box and the other flag's letter, F for flag 1
    // and K for flag 2, are refused as well.
    const struct {
        bool flag1;
        const char* typed;
        const char* shown;
    } cases[] = {
        {true, "C", "1"}, {true, "c", "c"}, {true, "2", "1"}, {true, "", "1"}, {true, "F", "1"}, {true, "U", "1"},
        {false, "M", "2"}, {false, "m", "m"}, {false, "1", "2"}, {false, "", "2"}, {false, "K", "2"},
        {false, "I", "2"},
    };
    Open({"[User]", "UserFlag1Char=K", "UserFlag2Char=F"});
    for (const auto& c : cases) {
        // OK is not clicked in this loop, so reloading brings back K and F for each row.
        form->LoadForm(OptionsPageOther);
        QLineEdit* box = c.flag1 ? form->edtFlag1Char : form->edtFlag2Char;
        box->setText(c.typed);
        EXPECT_EQ(box->text(), c.shown) << (c.flag1 ? "flag 1: " : "flag 2: ") << c.typed;
        EXPECT_TRUE(form->btnOK->isEnabled());
    }

    // The boxes may swap the letters in steps; OK stores each after the
    // other, so each is refused as the other flag's stored letter.
    form->LoadForm(OptionsPageOther);
    // The box compares with what the other box shows. X frees K for flag 2, and once flag 2 shows
    // K, its F is free for flag 1.
    form->edtFlag1Char->setText("X");
    form->edtFlag2Char->setText("K");
    form->edtFlag1Char->setText("F");
    ASSERT_EQ(form->edtFlag1Char->text() + form->edtFlag2Char->text(), "FK");
    form->btnOK->click();
    // Storing compares with the stored letters instead: F is refused for flag 1 because flag 2
    // still has it, then K is refused for flag 2 because flag 1 never gave it up.
    EXPECT_EQ(GetOptions()->UserFlag1Char, u'K');
    EXPECT_EQ(GetOptions()->UserFlag2Char, u'F');
}

// A change of the tones of 一 and 不 marks the index lists stale and
// rebuilds the one shown; other changes leave the lists alone.
TEST_F(OptionsDialogTest, ChangingTheYiBuTonesRebuildsTheIndexLists)
{
    Open();
    TMainForm& window = *m_form;
    // The unchanged round runs first, while the tones are still at their initial setting; the
    // second round leaves them at 0.
    for (const bool change : {false, true}) {
        // A disabled list is the sign of a stale one, so all three are enabled before each round.
        for (QListView* list : {window.sgRomList, window.sgCharList, window.sgDefList})
            list->setEnabled(true);
        Show(0, [change](TfrmOptions* dialog) {
            (change ? dialog->rbYiBuNoAdjustments : dialog->rbYiBuAdjustToContext)->setChecked(true);
            // Toggled in both rounds, so that OK has a change to store even when the tones stay
            // the same.
            dialog->chkUpdateWordFrequencies->toggle();
            dialog->btnOK->click();
        });
        const int stale = int(!window.sgRomList->isEnabled()) + int(!window.sgCharList->isEnabled())
                          + int(!window.sgDefList->isEnabled());
        // Two of the three lists are stale after a change, because the one on show has already
        // been rebuilt.
        EXPECT_EQ(stale, change ? 2 : 0) << (change ? "changed" : "unchanged");
    }
    EXPECT_EQ(GetOptions()->YiBuTones, 0);
}
