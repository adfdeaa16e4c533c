// The Languages page: filling, adding, removing, moving and dragging rows,
// the display choice and unique names.
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include "tests/dictionary/dialogs/DictSettingsFixture.h"
#include "tests/support/ScriptedMessageBox.h"

using F = TfrmDictSettings;

// Opens the page with two languages shown and checks it before any edit. The hidden code column
// carries each language's number, so a row keeps its tie to its definitions when names or order
// change.
TEST_F(DictSettingsTest, LanguageGridShowsNamesCountsAndTheDisplayChoice)
{
    Open(F::pgLanguages, 2);
    EXPECT_EQ(Column(form->sgLanguages, F::colCode), QStringList({"1", "2", "3"}));
    EXPECT_TRUE(form->sgLanguages->isColumnHidden(F::colCode));
    EXPECT_EQ(Column(form->sgLanguages, F::colLanguage), QStringList({"English", "German", "French"}));
    EXPECT_EQ(Column(form->sgLanguages, F::colDefCount), QStringList({"3", "2", "1"}));
    EXPECT_EQ(form->lblTotalCount->text(), "6");
    EXPECT_EQ(DisplayChecks(form->sgLanguages), QList<bool>({true, true, false}));
    EXPECT_EQ(form->cboLangCount->currentText(), "2");
    EXPECT_EQ(form->sgLanguages->currentRow(), 0);
    EXPECT_FALSE(form->btnApply->isEnabled());
    EXPECT_TRUE(form->cboDefLanguage->isHidden());
    EXPECT_TRUE(form->lblDefLanguage->isHidden());
    // Row 0 is current, so it can go down but not up; with three rows there is still room for the
    // fourth and last language.
    EXPECT_FALSE(form->btnMoveLangUp->isEnabled());
    EXPECT_TRUE(form->btnMoveLangDown->isEnabled());
    EXPECT_TRUE(form->btnAddLang->isEnabled());
}

TEST_F(DictSettingsTest, AddTakesTheLowestFreeNumberAndAUniqueNameUpToFourLanguages)
{
    // Numbers 1 and 3 are taken, so the first new row gets 2. Its name is chosen separately:
    // "NewLanguage" is in use, which makes it "NewLanguage2".
    languages = {u"English=1"_qs, u"NewLanguage=3"_qs};
    Open();
    form->btnAddLangClick();
    EXPECT_EQ(Column(form->sgLanguages, F::colCode), QStringList({"1", "3", "2"}));
    EXPECT_EQ(form->sgLanguages->item(2, F::colLanguage)->text(), "NewLanguage2");
    // The count is looked up by number, so a reused number shows the definitions still stored
    // under it.
    EXPECT_EQ(form->sgLanguages->item(2, F::colDefCount)->text(), "2");   // language 2's definitions
    EXPECT_EQ(form->sgLanguages->currentRow(), 2);
    EXPECT_TRUE(form->btnApply->isEnabled());
    form->btnAddLangClick();
    // Name and number run apart here: "NewLanguage" and "NewLanguage2" are taken, so the name ends
    // in 3, while 4 is the only number left in 1 to 4.
    EXPECT_EQ(form->sgLanguages->item(3, F::colLanguage)->text(), "NewLanguage3");
    EXPECT_EQ(form->sgLanguages->item(3, F::colCode)->text(), "4");
    EXPECT_FALSE(form->btnAddLang->isEnabled());
    // The handler is called directly, past the disabled button, so it has to keep the limit of
    // four itself.
    form->btnAddLangClick();
    EXPECT_EQ(form->sgLanguages->rowCount(), 4);
}

TEST_F(DictSettingsTest, RemovingALanguageAsksWhenItHasDefinitionsAndDeletesThemAtOnce)
{
    Open();
    TScopedMessageBoxScript boxes({idCancel, idOk});
    form->sgLanguages->setCurrentCell(1, F::colLanguage);
    form->btnRemoveLangClick();   // cancelled
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_EQ(boxes.Script().Shown()[0].Text,
              "The selected language and all 2 definitions will be deleted.\n\nAre you sure?");
    EXPECT_EQ(boxes.Script().Shown()[0].Caption, "Delete?");
    EXPECT_EQ(MessageBoxDefaultResult(boxes.Script().Shown()[0].Flags), idCancel);
    EXPECT_EQ(form->sgLanguages->rowCount(), 3);
    EXPECT_EQ(dict->GetDefinitionCount(2), 2);
    EXPECT_FALSE(form->btnApply->isEnabled());

    form->btnRemoveLangClick();   // confirmed
    EXPECT_EQ(dict->GetDefinitionCount(2), 0);
    // Number 0 asks for the definitions of all languages together: 6 - 2 = 4.
    EXPECT_EQ(dict->GetDefinitionCount(0), 4);
    EXPECT_FALSE(dict->Saved);
    EXPECT_EQ(Column(form->sgLanguages, F::colLanguage), QStringList({"English", "French"}));
    // French has moved up into row 1, and the selection stays on that row.
    EXPECT_EQ(form->sgLanguages->currentRow(), 1);
    EXPECT_EQ(form->lblTotalCount->text(), "4");
    EXPECT_TRUE(form->btnApply->isEnabled());

    // Cancel puts the list back; the definitions stay deleted.
    form->btnCancel->click();
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(languages, QStringList({"English=1", "German=2", "French=3"}));
    EXPECT_EQ(dict->GetDefinitionCount(2), 0);
}

TEST_F(DictSettingsTest, ALanguageWithoutDefinitionsIsRemovedWithoutAQuestionAndTheLastCannotBe)
{
    languages = {u"English=1"_qs, u"Spanish=4"_qs};
    Open();
    form->sgLanguages->setCurrentCell(1, F::colLanguage);
    form->btnRemoveLangClick();   // no box: the test main fails any unexpected one
    EXPECT_EQ(Column(form->sgLanguages, F::colLanguage), QStringList({"English"}));
    EXPECT_EQ(form->sgLanguages->currentRow(), 0);
    EXPECT_FALSE(form->btnRemoveLang->isEnabled());
    // Called past the disabled button: the handler itself must keep the last row and leave its
    // three definitions alone.
    form->btnRemoveLangClick();
    EXPECT_EQ(form->sgLanguages->rowCount(), 1);
    EXPECT_EQ(dict->GetDefinitionCount(1), 3);
}

TEST_F(DictSettingsTest, MovingAndDraggingRowsReordersTheWrittenList)
{
    Open(F::pgLanguages, 2);
    // The selection travels with the moved row, which lets the calls below take French from row 2
    // to 1 to 0 and back to 1 without selecting it again.
    form->sgLanguages->setCurrentCell(2, F::colLanguage);
    form->btnMoveLangUpClick();
    EXPECT_EQ(Column(form->sgLanguages, F::colLanguage), QStringList({"English", "French", "German"}));
    EXPECT_EQ(form->sgLanguages->currentRow(), 1);
    form->btnMoveLangUpClick();
    EXPECT_EQ(Column(form->sgLanguages, F::colLanguage), QStringList({"French", "English", "German"}));
    EXPECT_FALSE(form->btnMoveLangUp->isEnabled());
    form->btnMoveLangDownClick();
    EXPECT_EQ(Column(form->sgLanguages, F::colLanguage), QStringList({"English", "French", "German"}));
    EXPECT_TRUE(form->btnApply->isEnabled());

    // Dragging row 1 below row 3 by its header.
    form->sgLanguages->verticalHeader()->moveSection(0, 2);
    // In Qt, moveSection changes only the visual order. The form has to move the cells themselves
    // and put the header back, or a row's index would no longer match its place on screen.
    EXPECT_EQ(Column(form->sgLanguages, F::colLanguage), QStringList({"French", "German", "English"}));
    EXPECT_EQ(form->sgLanguages->verticalHeader()->logicalIndex(0), 0);   // the header is back in order
    // The dragged row becomes the current one: French was selected at row 1 before the drag,
    // English is at row 2 after it.
    EXPECT_EQ(form->sgLanguages->currentRow(), 2);
    // The first two rows are the shown ones, whatever moved there.
    EXPECT_EQ(DisplayChecks(form->sgLanguages), QList<bool>({true, true, false}));

    // Starting from 0 shows that SaveForm writes the count. Names keep their numbers, as
    // "English=1" in last place does, so the new order is carried by the order of the lines alone.
    int shown = 0;
    form->SaveForm(languages, partsOfSpeech, categories, shown);
    EXPECT_EQ(languages, QStringList({"French=3", "German=2", "English=1"}));
    EXPECT_EQ(shown, 2);
}

TEST_F(DictSettingsTest, DisplayBoxesAndTheCountBoxAreOneChoice)
{
    Open(F::pgLanguages, 1);
    EXPECT_EQ(DisplayChecks(form->sgLanguages), QList<bool>({true, false, false}));
    // These pointers are used across the changes below, so the form must update the check states
    // in place; replacing the items would leave the pointers dangling.
    QTableWidgetItem* first = form->sgLanguages->item(0, F::colEnabled);
    QTableWidgetItem* second = form->sgLanguages->item(1, F::colEnabled);
    QTableWidgetItem* third = form->sgLanguages->item(2, F::colEnabled);

    // QTableWidget emits itemChanged for a check state set from code as it does for a click, so
    // the form can put a refused one back.
    first->setCheckState(Qt::Unchecked);   // the main language is always shown
    EXPECT_EQ(DisplayChecks(form->sgLanguages), QList<bool>({true, false, false}));
    second->setCheckState(Qt::Checked);
    EXPECT_EQ(form->cboLangCount->currentText(), "2");
    third->setCheckState(Qt::Checked);     // only the first two can be shown
    EXPECT_EQ(DisplayChecks(form->sgLanguages), QList<bool>({true, true, false}));
    form->cboLangCount->setCurrentIndex(0);
    EXPECT_EQ(DisplayChecks(form->sgLanguages), QList<bool>({true, false, false}));
    EXPECT_TRUE(form->btnApply->isEnabled());

    int shown = 0;
    form->cboLangCount->setCurrentIndex(1);
    form->SaveForm(languages, partsOfSpeech, categories, shown);
    EXPECT_EQ(shown, 2);
}

TEST_F(DictSettingsTest, WithOneLanguageOnlyOneIsShown)
{
    languages = {u"English=1"_qs};
    // Two are asked for but one exists, so the count is cut to 1, and that is also what SaveForm
    // hands back.
    Open(F::pgLanguages, 2);
    EXPECT_EQ(form->cboLangCount->currentText(), "1");
    form->sgLanguages->item(0, F::colEnabled)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(DisplayChecks(form->sgLanguages), QList<bool>({true}));
    int shown = 0;
    form->SaveForm(languages, partsOfSpeech, categories, shown);
    EXPECT_EQ(shown, 1);
}

TEST_F(DictSettingsTest, EditedLanguageNamesStayUniqueAndStorable)
{
    Open();
    Edit(form->sgLanguages, 2, F::colLanguage, "German");
    EXPECT_EQ(form->sgLanguages->item(2, F::colLanguage)->text(), "German2");
    Edit(form->sgLanguages, 2, F::colLanguage, "Français");
    EXPECT_EQ(form->sgLanguages->item(2, F::colLanguage)->text(), "Français");
    EXPECT_TRUE(form->btnApply->isEnabled());
    // The same name on its own row is kept as it is.
    Edit(form->sgLanguages, 0, F::colLanguage, "English");
    EXPECT_EQ(form->sgLanguages->item(0, F::colLanguage)->text(), "English");

    struct Refused {
        QString name;
        QString message;
    };
    // A name of blanks counts as no name. "=" is refused because it parts name from number in the
    // written line, as in "English=1".
    for (const Refused& c : {Refused{"  ", "A language needs a name."},
                             Refused{"Eng=lish", "A language name cannot contain \"=\"."}}) {
        TScopedMessageBoxScript boxes({idOk});
        Edit(form->sgLanguages, 0, F::colLanguage, c.name);
        EXPECT_EQ(form->sgLanguages->item(0, F::colLanguage)->text(), "English") << qPrintable(c.name);
        ASSERT_EQ(boxes.Script().Shown().size(), 1) << qPrintable(c.name);
        EXPECT_EQ(boxes.Script().Shown()[0].Text, c.message);
    }
    int shown = 0;
    form->SaveForm(languages, partsOfSpeech, categories, shown);
    EXPECT_EQ(languages, QStringList({"English=1", "German=2", "Français=3"}));
}
