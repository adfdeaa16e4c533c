// Dictionary Settings and "Advanced...": what OK brings back into the
// settings and onto the screen, and that Cancel changes nothing.
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "dictionary/dialogs/DictSettingsForm.h"
#include "dictionary/dialogs/DictSummaryForm.h"
#include "tests/shell/dictcommands/DictCommandsFixture.h"

// Drives the settings dialog and the summary through the main window's actions. The answer is
// queued with AnswerNextDialog before the trigger, because the trigger returns after the dialog
// has closed. The first test sends the same change through two actions and sets languages, options
// and Saved afresh for each, so the second round cannot pass on what the first one left. The
// second test compares the state before and after a cancelled change and a closed summary.
TEST_F(DictCommandsTest, SettingsOkStoresTheShownLanguagesAndBothLanguageNumbers)
{
    TMainForm& form = StartResults();
    for (QAction* action : {form.actDictSettings, form.findChild<QAction*>(u"actLangDefAdvanced"_qs)}) {
        ASSERT_NE(action, nullptr);
        TDictionary* dictionary = GetDictionary();
        dictionary->Languages = {u"English=1"_qs, u"German=2"_qs};
        // Starts as saved, so the false checked at the end must come from this round.
        dictionary->Saved = true;
        GetOptions()->SetDisplayLanguages(1);
        GetOptions()->SetDefsMainLangID(1);
        GetOptions()->SetDefsSubLangID(0);
        form.UpdateDisplay();
        form.UpdateActions();
        ASSERT_TRUE(action->isEnabled());
        // German first, both shown.
        AnswerNextDialog<TfrmDictSettings>([](TfrmDictSettings* dialog) {
            // Rows count from 0, so row 1 is German. Moved up, it comes first and keeps its number
            // 2, so the main ID goes from 1 to 2 and the second ID from 0 to 1.
            dialog->sgLanguages->setCurrentCell(1, TfrmDictSettings::colLanguage);
            dialog->btnMoveLangUpClick();
            dialog->cboLangCount->setCurrentIndex(dialog->cboLangCount->findText(u"2"_qs));
            dialog->btnApply->click();
        });
        action->trigger();
        EXPECT_EQ(dictionary->Languages, (QStringList{u"German=2"_qs, u"English=1"_qs}));
        EXPECT_EQ(GetOptions()->DisplayLanguages, 2);
        EXPECT_EQ(GetOptions()->DefsMainLangID, 2);
        EXPECT_EQ(GetOptions()->DefsSubLangID, 1);
        EXPECT_EQ(form.pgcWordLists->tabText(2), u"German"_qs) << "the display was not brought up to date";
        EXPECT_FALSE(dictionary->Saved);
    }
}

TEST_F(DictCommandsTest, SettingsCancelAndTheSummaryChangeNothing)
{
    TMainForm& form = StartResults();
    TDictionary* dictionary = GetDictionary();
    dictionary->Saved = true;
    const QStringList languages = dictionary->Languages;
    const int shown = GetOptions()->DisplayLanguages;
    AnswerNextDialog<TfrmDictSettings>([](TfrmDictSettings* dialog) {
        // A real change is made before Cancel; without one the comparison below would prove
        // nothing.
        dialog->cboLangCount->setCurrentIndex(dialog->cboLangCount->findText(u"2"_qs));
        dialog->btnCancel->click();
    });
    form.actDictSettings->trigger();
    // Becomes true inside the answer, so the test also fails if no summary opens.
    bool summaryShown = false;
    AnswerNextDialog<TfrmDictSummary>([&summaryShown](TfrmDictSummary* dialog) {
        summaryShown = dialog->isVisible();
        dialog->close();
    });
    form.actDictSummary->trigger();
    EXPECT_TRUE(summaryShown);
    EXPECT_EQ(dictionary->Languages, languages);
    EXPECT_EQ(GetOptions()->DisplayLanguages, shown);
    EXPECT_TRUE(dictionary->Saved);
}
