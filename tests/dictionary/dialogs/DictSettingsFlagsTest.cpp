// The user flags page, OK and Help.
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "foundation/desktop/OptionsDialogService.h"
#include "platform/desktop/HelpTopics.h"
#include "tests/dictionary/dialogs/DictSettingsFixture.h"
#include "tests/support/ScriptedMessageBox.h"

using F = TfrmDictSettings;

namespace {

// Stands for the options dialog: records the page and renames flag 1 as
// the user would there.
class TScriptedOptionsDialog : public TOptionsDialogService {
public:
    // Installing and removing the service follow the lifetime of the object, so a test declares it
    // before the dialog can ask for the options, and no pointer to it stays behind. As the
    // destructor sets null, two of these must not overlap.
    TScriptedOptionsDialog() { SetOptionsDialogService(this); }
    ~TScriptedOptionsDialog() override { SetOptionsDialogService(nullptr); }
    void ShowOptionsDialog(int TabIndex) override
    {
        // The new texts are written during the call, as if the user had confirmed them, so the
        // caller finds them in the options as soon as it returns.
        pages.append(TabIndex);
        GetOptions()->UserFlag1Text = QStringLiteral("Revise");
        GetOptions()->UserFlag1Char = u'R';
    }
    QList<int> pages;
};

// Kept outside the fixture because RecordPage is a free function without an object to write to.
QList<QUrl> g_openedPages;
bool RecordPage(const QUrl& page)
{
    g_openedPages.append(page);
    return true;
}

} // namespace

TEST_F(DictSettingsTest, FlagRowsComeFromTheSettingsAndCannotBeEdited)
{
    Open(F::pgUserFlags);
    QTableWidget* grid = form->sgUserFlags;
    EXPECT_EQ(Column(grid, F::colFlagDescription), QStringList({"Check", "Favourite"}));
    EXPECT_EQ(Column(grid, F::colFlagAbbreviation), QStringList({"K", "F"}));
    // Flag 1 is on "book" and "person", flag 2 on "groß" alone.
    EXPECT_EQ(Column(grid, F::colFlagDefCount), QStringList({"2", "1"}));
    for (int column = 0; column < grid->columnCount(); ++column)
        EXPECT_FALSE(grid->item(0, column)->flags() & Qt::ItemIsEditable) << column;
    EXPECT_TRUE(form->btnClearFlag->isEnabled());
    EXPECT_EQ(form->CurrentKind, F::kindUserFlag);
}

TEST_F(DictSettingsTest, ClearingAFlagAsksAndClearsItOnEveryDefinitionAtOnce)
{
    Open(F::pgUserFlags);
    QTableWidget* grid = form->sgUserFlags;
    grid->setCurrentCell(0, F::colFlagDescription);
    // The answers are used in order: the first click is cancelled and must change nothing, the
    // second is confirmed.
    TScopedMessageBoxScript boxes({idCancel, idOk});
    form->btnClearFlagClick();
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_EQ(boxes.Script().Shown()[0].Text, "The selected flag will be cleared.");
    EXPECT_EQ(boxes.Script().Shown()[0].Caption, "Clear Flag?");
    // Cancel is the default button, so pressing Enter by habit does not clear the flag.
    EXPECT_EQ(MessageBoxDefaultResult(boxes.Script().Shown()[0].Flags), idCancel);
    EXPECT_EQ(grid->item(0, F::colFlagDefCount)->text(), "2");

    form->btnClearFlagClick();
    // A cleared flag goes back to its default name and character in the grid, and its count drops
    // from 2 to 0; the row of the other flag is untouched.
    EXPECT_EQ(Column(grid, F::colFlagDescription), QStringList({"User Flag 1", "Favourite"}));
    EXPECT_EQ(Column(grid, F::colFlagAbbreviation), QStringList({"1", "F"}));
    EXPECT_EQ(Column(grid, F::colFlagDefCount), QStringList({"0", "1"}));
    int flag1 = 0;
    int flag2 = 0;
    // Definitions are numbered from 1, and a count asked for with 0 covers the languages together.
    // Both flags are counted, to show that only the chosen one was cleared.
    for (int d = 1; d <= dict->GetDefinitionCount(0); ++d) {
        flag1 += dict->HasUserFlag1(d) ? 1 : 0;
        flag2 += dict->HasUserFlag2(d) ? 1 : 0;
    }
    EXPECT_EQ(flag1, 0);
    EXPECT_EQ(flag2, 1);
    // The dictionary is changed at once and is now unsaved, whereas the options keep "Check" for
    // the time being; the new name exists only in the grid.
    EXPECT_FALSE(dict->Saved);
    EXPECT_EQ(GetOptions()->UserFlag1Text, "Check");
    EXPECT_TRUE(form->btnApply->isEnabled());
}

TEST_F(DictSettingsTest, DoubleClickOpensTheOptionsOnTheirOtherPageAndReloadsTheFlags)
{
    TScriptedOptionsDialog options;
    Open(F::pgUserFlags);
    // The double click is on the second row but the scripted dialog renames the first flag, so the
    // whole grid must be reloaded and not just the clicked row.
    Q_EMIT form->sgUserFlags->cellDoubleClicked(1, F::colFlagDescription);
    EXPECT_EQ(options.pages, QList<int>({OptionsPageOther}));
    EXPECT_EQ(Column(form->sgUserFlags, F::colFlagDescription), QStringList({"Revise", "Favourite"}));
    EXPECT_EQ(Column(form->sgUserFlags, F::colFlagAbbreviation), QStringList({"R", "F"}));
    // The counts come from the definitions, which a new name does not touch.
    EXPECT_EQ(Column(form->sgUserFlags, F::colFlagDefCount), QStringList({"2", "1"}));
}

TEST_F(DictSettingsTest, OkWritesTheListsAndTheShownLanguagesAndLeavesTheDialogReusable)
{
    Open(F::pgLanguages, 1);
    form->btnAddLangClick();
    // The second item stands for two languages shown, against the one the dialog was opened with.
    form->cboLangCount->setCurrentIndex(1);
    // Add works on the grid of the current page, so the page has to be changed first for the new
    // row to become a category.
    form->pgcDictSettings->setCurrentIndex(F::pgCategories);
    form->btnAddCPClick();
    form->btnApply->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    int shown = 0;
    form->SaveForm(languages, partsOfSpeech, categories, shown);
    EXPECT_EQ(languages, QStringList({"English=1", "German=2", "French=3", "NewLanguage=4"}));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(partsOfSpeech, QStringList({"- (-)=0", "noun (n)=1", "adjective (adj)=2"}));
    // The lists are written by id: the new category took the free id 1 and so stands between 0 and
    // 2.
    EXPECT_EQ(categories, QStringList({"- (-)=0", "Category 1 (Cat1)=1", "zoology (zool)=2", "botany (bot)=5"}));

    // Opened again, the dialog starts from the lists it is given.
    languages = {u"English=1"_qs};
    Open(F::pgPartsOfSpeech, 1);
    EXPECT_EQ(form->sgLanguages->rowCount(), 1);
    // Four rows, because SaveForm put the new category into the list given here; the language
    // added before is gone, since that list was replaced.
    EXPECT_EQ(form->sgCategories->rowCount(), 4);
    EXPECT_EQ(form->pgcDictSettings->currentIndex(), F::pgPartsOfSpeech);
    EXPECT_FALSE(form->btnApply->isEnabled());
}

TEST_F(DictSettingsTest, HelpOpensTheDictionarySettingsPage)
{
    QTemporaryDir help;
    QFile page(help.filePath("Dictionary_Settings.html"));
    // An empty page will do: RecordPage notes the address and does not read the file.
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    SetHelpFolder(help.path());
    SetHelpPageOpener(RecordPage);
    Open();
    form->btnLangHelp->click();
    // The opener and the folder are put back before the checks, as a failed ASSERT leaves the test
    // at once and would otherwise skip this.
    SetHelpPageOpener(nullptr);
    SetHelpFolder(QString());
    ASSERT_EQ(g_openedPages.size(), 1);
    EXPECT_EQ(g_openedPages[0], QUrl::fromLocalFile(help.filePath("Dictionary_Settings.html")));
}
