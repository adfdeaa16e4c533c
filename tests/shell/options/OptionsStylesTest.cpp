// The General page's styles: the list, selecting a style, the selection
// dropped by changes, Default, and the style commands, which store at once.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>

#include "platform/files/IniFile.h"
#include "tests/shell/options/OptionsFixture.h"

namespace {

using F = TfrmOptions;

// Three named styles (stored out of order, one in lower case) with Gamma
// the current style.
QStringList ThreeStyles(const QString& current = "Gamma")
{
    // The first argument is the number of the section that stores the style, so Alpha lies in
    // Style 003 and the next new style goes to Style 004. The tests below rely on these numbers
    // and on the stored order beta, Gamma, Alpha.
    return NamedStyle(1, "beta") + NamedStyle(2, "Gamma", 1, 1) + NamedStyle(3, "Alpha")
           + StyleSection("Current Style", current, 1, 1);
}

}  // namespace

// The sort ignores case: comparing by character code would put beta after Gamma, since capitals
// come before small letters.
TEST_F(OptionsDialogTest, TheStyleListIsSortedAndShowsTheStyleInForce)
{
    Open(ThreeStyles());
    EXPECT_EQ(StyleItems(), QStringList({"Alpha", "beta", "Gamma"}));
    EXPECT_EQ(form->cboStyleNames->currentText(), "Gamma");
    EXPECT_EQ(form->RememberedStyleName, "Gamma");

    // The form goes before the single objects, and both go before the second Open, so that the new
    // settings are not mixed with the state of the first round.
    m_form.reset();
    FreeSingleObjects();
    Open(ThreeStyles("Nobody"));
    // A current style whose name is not in the list leaves the box without a selection; it does
    // not fall back to the first style.
    EXPECT_EQ(form->cboStyleNames->currentIndex(), -1);
}

// Alpha differs from Gamma, the style in force, in characters and scheme, so these checks cannot
// pass on what the form showed when it opened. The selection fills only the form's controls; the
// click on OK then carries the values into the options.
TEST_F(OptionsDialogTest, SelectingAStyleLoadsItsCharactersSchemeAndFonts)
{
    Open(ThreeStyles());
    form->cboStyleNames->setCurrentText("Alpha");
    EXPECT_TRUE(form->chkTradChars->isChecked());
    EXPECT_FALSE(form->chkSimpChars->isChecked());
    EXPECT_EQ(form->cboRomScheme->currentText(), "Cantonese - Jyutping (LSHK)");
    EXPECT_EQ(form->cboStyleNames->currentText(), "Alpha");   // the scheme's change drops nothing
    EXPECT_EQ(form->grdFontOptions->item(F::rowChinese, F::colSize)->text(), "20");
    EXPECT_EQ(form->grdFontOptions->item(F::rowRomanization, F::colBold)->text(), "Arial");
    EXPECT_EQ(form->RememberedStyleName, "Alpha");
    EXPECT_TRUE(form->btnOK->isEnabled());

    form->btnOK->click();
    const TBWOptions* options = GetOptions();
    EXPECT_EQ(options->StyleName, "Alpha");
    // 2 is Traditional, the box ticked above; Simplified is 1.
    EXPECT_EQ(options->CharacterSet, 2);
    EXPECT_EQ(options->RomanizationScheme, rsJyutping);
    EXPECT_EQ(options->ChineseFonts[0].Size, 20);
}

TEST_F(OptionsDialogTest, AnInvalidStyleShowsTheDefaultsAndStaysSelected)
{
    // The 7 stands where Gamma has a 1 and is what makes this style invalid.
    Open(ThreeStyles() + NamedStyle(4, "Broken", 7));
    // The script must exist before the selection, because the message box comes up while
    // setCurrentText runs.
    TScopedMessageBoxScript boxes({idOk});
    form->cboStyleNames->setCurrentText("Broken");
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_EQ(boxes.Script().Shown()[0].Text, "Invalid style data. A default style has been applied.");
    EXPECT_EQ(boxes.Script().Shown()[0].Caption, "Invalid Style");
    EXPECT_TRUE(form->chkSimpChars->isChecked());
    EXPECT_EQ(form->cboRomScheme->currentText(), "Mandarin - Pinyin");
    EXPECT_EQ(form->grdFontOptions->item(F::rowChinese, F::colSize)->text(), "14");
    EXPECT_EQ(form->cboStyleNames->currentText(), "Broken");
    EXPECT_TRUE(form->btnOK->isEnabled());
}

TEST_F(OptionsDialogTest, ChangingTheCharactersSchemeOrDefaultDropsTheStyleSelection)
{
    // Each case is one way to leave the selected style; its name is printed when a check fails.
    const struct {
        const char* change;
        std::function<void(TfrmOptions*)> act;
    } cases[] = {
        {"Traditional", [](TfrmOptions* f) { f->chkTradChars->click(); }},
        {"Simplified", [](TfrmOptions* f) { f->chkSimpChars->click(); }},
        {"scheme", [](TfrmOptions* f) { f->cboRomScheme->setCurrentText("Cantonese - Yale"); }},
        {"Default", [](TfrmOptions* f) { f->btnDefault->click(); }},
    };
    Open(ThreeStyles());
    for (const auto& c : cases) {
        // OK is never clicked in this loop, so loading the form again brings back the settings in
        // force and no case builds on the one before.
        form->LoadForm(0);
        // Alpha is a Traditional style, so the first case clicks a box that is already ticked. The
        // selection must drop all the same, and the box must not end up unticked with Simplified
        // also off.
        form->cboStyleNames->setCurrentText("Alpha");
        // Selecting Alpha has already enabled OK; switching it off here proves that the change
        // itself enables it again.
        form->btnOK->setEnabled(false);
        c.act(form);
        EXPECT_EQ(form->cboStyleNames->currentIndex(), -1) << c.change;
        EXPECT_EQ(form->RememberedStyleName, "Alpha") << c.change;
        EXPECT_TRUE(form->btnOK->isEnabled()) << c.change;
        EXPECT_NE(form->chkSimpChars->isChecked(), form->chkTradChars->isChecked()) << c.change;
    }
    // Default gives the default fonts of the characters ticked.
    TBWFontArray chinese;
    TBWFontArray rom;
    TBWFontArray defs;
    // The form still holds the result of the table's last case, Default. A case added after it
    // would change what is compared here.
    GetOptions()->BuildDefaultStyleFonts(false, chinese, rom, defs);
    EXPECT_EQ(form->Fonts[F::rowChinese], chinese);
    EXPECT_EQ(form->Fonts[F::rowDefinitions], defs);

    // Cancel leaves the settings as they were.
    form->btnCancel->click();
    EXPECT_EQ(GetOptions()->StyleName, "Gamma");
    EXPECT_EQ(GetOptions()->CharacterSet, 1);
}

TEST_F(OptionsDialogTest, SaveAsStoresTheStyleAtOnceAndAsksBeforeOverwriting)
{
    Open(ThreeStyles());
    form->chkTradChars->click();   // Gamma's name is remembered, the selection dropped
    AnswerInputBoxes("Mine");
    // Saving a style changes nothing that waits for OK, so the button must still be off after Save
    // As.
    form->btnOK->setEnabled(false);
    form->btnSaveAs->click();
    // The box offers the remembered name, although no style is selected any more.
    EXPECT_EQ(Queries, QStringList({"Save Style|Enter style name to save|Gamma"}));
    EXPECT_EQ(StyleItems(), QStringList({"Alpha", "beta", "Gamma", "Mine"}));
    EXPECT_EQ(form->cboStyleNames->currentText(), "Mine");
    EXPECT_FALSE(form->btnOK->isEnabled());
    // The file is read without a click on OK: the style is stored by the command itself.
    const TBWIniFile file(SettingsFile());
    EXPECT_EQ(file.ReadString("Style 004", "StyleName", ""), "Mine");
    EXPECT_EQ(file.ReadString("Style 004", "CharacterSet", ""), "2");

    // An existing name (any case) is overwritten only after OK.
    AnswerInputBoxes("alpha");
    // Alpha is stored with 2. Ticking Simplified makes an overwrite visible as 1, so the value
    // tells whether the style was replaced.
    form->chkSimpChars->click();
    // The answers are used in order: the first Save As is refused, the second goes through.
    TScopedMessageBoxScript boxes({idCancel, idOk});
    form->btnSaveAs->click();
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_EQ(boxes.Script().Shown()[0].Text, "Existing data for this style will be overwritten.");
    EXPECT_EQ(boxes.Script().Shown()[0].Caption, "Overwrite");
    EXPECT_EQ(TBWIniFile(SettingsFile()).ReadString("Style 003", "CharacterSet", ""), "2");
    form->btnSaveAs->click();
    EXPECT_EQ(TBWIniFile(SettingsFile()).ReadString("Style 003", "CharacterSet", ""), "1");
    // Overwriting keeps the style's place, third, but takes the name as it was typed.
    EXPECT_EQ(StoredStyles(), QStringList({"beta", "Gamma", "alpha", "Mine"}));

    // A cancelled or empty answer saves nothing; Cancel keeps what was saved.
    for (const bool confirmed : {false, true}) {
        // The first pass cancels the box, the second confirms it with an empty name.
        AnswerInputBoxes("", confirmed);
        form->btnSaveAs->click();
    }
    form->btnCancel->click();
    EXPECT_EQ(StoredStyles(), QStringList({"beta", "Gamma", "alpha", "Mine"}));
    EXPECT_EQ(GetOptions()->StyleName, "Gamma");
}

TEST_F(OptionsDialogTest, RenameRenamesTheSelectedStyle)
{
    Open(ThreeStyles());
    form->cboStyleNames->setCurrentText("Alpha");
    AnswerInputBoxes("Delta");
    form->pmiRenameStyle->trigger();
    EXPECT_EQ(Queries, QStringList({"Rename Style|Enter new style name|Alpha"}));
    EXPECT_EQ(StyleItems(), QStringList({"beta", "Delta", "Gamma"}));
    EXPECT_EQ(form->cboStyleNames->currentText(), "Delta");
    // Renaming keeps the stored place, while the list on the page is sorted anew.
    EXPECT_EQ(StoredStyles(), QStringList({"beta", "Gamma", "Delta"}));

    // Its own name in other letters, or a cancelled box, changes nothing.
    for (const bool confirmed : {true, false}) {
        AnswerInputBoxes("DELTA", confirmed);
        form->pmiRenameStyle->trigger();
        EXPECT_EQ(StoredStyles(), QStringList({"beta", "Gamma", "Delta"})) << confirmed;
        EXPECT_EQ(form->cboStyleNames->currentText(), "Delta") << confirmed;
    }
    // Another style's name replaces that style, asked first as Save As
    // asks; Cancel changes nothing.
    TScopedMessageBoxScript boxes({idCancel, idOk});
    // Here the flag follows the message box, not the input box, which is confirmed both times. Its
    // order must match the script: Cancel, then OK.
    for (const bool confirmed : {false, true}) {
        AnswerInputBoxes("Beta");
        form->pmiRenameStyle->trigger();
        // "Beta" meets "beta" regardless of case. After OK the old beta is gone and Delta carries
        // the name, so three styles become two and Gamma moves up to first.
        EXPECT_EQ(StoredStyles(), confirmed ? QStringList({"Gamma", "Beta"}) : QStringList({"beta", "Gamma", "Delta"}))
            << confirmed;
        EXPECT_EQ(form->cboStyleNames->currentText(), confirmed ? "Beta" : "Delta") << confirmed;
    }
    ASSERT_EQ(boxes.Script().Shown().size(), 2);
    for (const auto& shown : boxes.Script().Shown()) {
        EXPECT_EQ(shown.Text, "Existing data for this style will be overwritten.");
        EXPECT_EQ(shown.Caption, "Overwrite");
    }
}

TEST_F(OptionsDialogTest, DeletingStylesAsksFirstAndLeavesNoSelection)
{
    Open(ThreeStyles());
    form->cboStyleNames->setCurrentText("beta");
    // Two answers for Delete, then two for Delete All, each refused first. The first box of each
    // pair is therefore number 0 and number 2 in the texts compared below.
    TScopedMessageBoxScript boxes({idCancel, idOk, idCancel, idOk});
    form->pmiDeleteStyle->trigger();
    EXPECT_EQ(StoredStyles(), QStringList({"beta", "Gamma", "Alpha"}));
    form->pmiDeleteStyle->trigger();
    EXPECT_EQ(StoredStyles(), QStringList({"Gamma", "Alpha"}));
    EXPECT_EQ(StyleItems(), QStringList({"Alpha", "Gamma"}));
    EXPECT_EQ(form->cboStyleNames->currentIndex(), -1);

    form->pmiDeleteAllStyles->trigger();
    EXPECT_EQ(GetOptions()->GetStyleCount(), 2);
    form->pmiDeleteAllStyles->trigger();
    EXPECT_EQ(GetOptions()->GetStyleCount(), 0);
    EXPECT_TRUE(StyleItems().isEmpty());
    // The sections leave the file at once, without OK.
    EXPECT_FALSE(TBWIniFile(SettingsFile()).SectionExists("Style 001"));
    const QStringList shown = {boxes.Script().Shown()[0].Text + '|' + boxes.Script().Shown()[0].Caption,
                               boxes.Script().Shown()[2].Text + '|' + boxes.Script().Shown()[2].Caption};
    EXPECT_EQ(shown, QStringList({"The selected style will be permanently deleted.|Delete Style",
                                  "All styles will be permanently deleted.|Delete All Styles"}));
    // Deleting for good: Enter cancels.
    for (const auto& box : boxes.Script().Shown())
        EXPECT_EQ(MessageBoxDefaultResult(box.Flags), idCancel) << box.Caption.toStdString();
}

TEST_F(OptionsDialogTest, TheStyleMenuOffersWhatTheSelectionAllows)
{
    // The popup handler sets the items' state, so it has to run before each reading. The values
    // come in the order Save As, Rename, Delete, Delete All.
    const auto enabled = [this] {
        form->pmManageStylesPopup();
        return QList<bool>{form->pmiSaveStyleAs->isEnabled(), form->pmiRenameStyle->isEnabled(),
                           form->pmiDeleteStyle->isEnabled(), form->pmiDeleteAllStyles->isEnabled()};
    };
    Open(ThreeStyles());
    EXPECT_EQ(enabled(), QList<bool>({true, true, true, true}));
    // This drops the selection: Rename and Delete need a selected style, Save As and Delete All do
    // not.
    form->chkTradChars->click();
    EXPECT_EQ(enabled(), QList<bool>({true, false, false, true}));
    TScopedMessageBoxScript boxes({idOk});
    form->pmiDeleteAllStylesClick();
    // With no styles left, only Save As remains.
    EXPECT_EQ(enabled(), QList<bool>({true, false, false, false}));
}
