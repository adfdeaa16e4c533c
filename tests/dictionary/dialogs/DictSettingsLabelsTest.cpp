// The part-of-speech and category pages: filling and writing the lists,
// adding, removing, re-assigning, refused edits, counts and buttons.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "dictionary/dialogs/GridCells.h"
#include "tests/dictionary/dialogs/DictSettingsFixture.h"
#include "tests/support/ScriptedMessageBox.h"

using F = TfrmDictSettings;

namespace {

// Answers the input box with Answer (or cancels it) and records its texts.
struct TInputScript {
    // The handler holds a pointer to this object, so the object must stay in place until the
    // destructor has taken the handler away.
    explicit TInputScript(QString answer, bool confirm = true)
    {
        SetInputBoxHandler([this, answer, confirm](QWidget*, const QString& caption, const QString& prompt,
                                                   QString& value) {
            // Recorded before the answer is written, so the third text is the value the dialog
            // proposed.
            shown.append({caption, prompt, value});
            if (confirm)
                value = answer;
            return confirm;
        });
    }
    ~TInputScript() { SetInputBoxHandler({}); }
    QList<QStringList> shown;
};

// The grids are sorted by name and rows come and go, so tests find a row by its id; -1 means the
// id has no row. The category grid is searched with the same column number, so its ids must stand
// in the same column.
int RowOfId(const QTableWidget* grid, int id)
{
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (CellNumber(grid, row, F::colPOSID) == id)
            return row;
    }
    return -1;
}

} // namespace

TEST_F(DictSettingsTest, LabelGridsSplitNameAndAbbreviationAndSortByName)
{
    // The input is in no order, has a name with parentheses of its own, and a label without an
    // abbreviation. Only the last parentheses are the abbreviation: "noun (countable) (n)=1" gives
    // the name "noun (countable)" and "n".
    partsOfSpeech = {u"- (-)=0"_qs, u"verb (v)=3"_qs, u"noun (countable) (n)=1"_qs, u"adjective (adj)=2"_qs,
                     u"bare=4"_qs};
    Open(F::pgPartsOfSpeech);
    QTableWidget* grid = form->sgPartsOfSpeech;
    EXPECT_EQ(Column(grid, F::colPOSText), QStringList({"-", "adjective", "bare", "noun (countable)", "verb"}));
    EXPECT_EQ(Column(grid, F::colPOSAbbreviation), QStringList({"-", "adj", "", "n", "v"}));
    EXPECT_EQ(Column(grid, F::colPOSID), QStringList({"0", "2", "4", "1", "3"}));
    // In the order of the rows: "person" has no part of speech, "big" and "groß" are adjectives,
    // "book", "Buch" and "grand" are nouns, and ids 4 and 3 are unused.
    EXPECT_EQ(Column(grid, F::colPOSDefCount), QStringList({"1", "2", "0", "3", "0"}));
    // The row with id 0 stands for having no label, so its texts are fixed.
    EXPECT_FALSE(grid->item(0, F::colPOSText)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(grid->item(1, F::colPOSText)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(form->pgcDictSettings->currentIndex(), F::pgPartsOfSpeech);
    EXPECT_EQ(form->CurrentGrid, grid);
    EXPECT_EQ(form->CurrentKind, F::kindPartOfSpeech);
    EXPECT_FALSE(form->cboDefLanguage->isHidden());
    // One entry for the languages together and one for each of the three.
    EXPECT_EQ(form->cboDefLanguage->count(), 4);
    EXPECT_EQ(form->cboDefLanguage->itemText(0), "All Languages");
    EXPECT_EQ(form->cboDefLanguage->itemText(3), "French");

    int shown = 0;
    form->SaveForm(languages, partsOfSpeech, categories, shown);
    // Written back by id and not in the sorted order of the grid. A label without an abbreviation
    // comes back with empty parentheses.
    EXPECT_EQ(partsOfSpeech, QStringList({"- (-)=0", "noun (countable) (n)=1", "adjective (adj)=2", "verb (v)=3",
                                          "bare ()=4"}));
    EXPECT_EQ(categories, QStringList({"- (-)=0", "zoology (zool)=2", "botany (bot)=5"}));
}

TEST_F(DictSettingsTest, CountsFollowTheCountLanguageAndThePage)
{
    Open(F::pgCategories);
    QTableWidget* grid = form->sgCategories;
    EXPECT_EQ(Column(grid, F::colCatText), QStringList({"-", "botany", "zoology"}));
    // "Buch", "big" and "groß" have no category, "grand" is botany, "book" and "person" are
    // zoology.
    EXPECT_EQ(Column(grid, F::colCatDefCount), QStringList({"3", "1", "2"}));
    struct Case {
        int item;
        QStringList counts;
    };
    // The counts of the three languages add up to the first line: 1+2+0 without a category, 0+0+1
    // botany, 2+0+0 zoology. The last case goes back to the languages together.
    for (const Case& c : {Case{1, {"1", "0", "2"}}, Case{2, {"2", "0", "0"}}, Case{3, {"0", "1", "0"}},
                          Case{0, {"3", "1", "2"}}}) {
        form->cboDefLanguage->setCurrentIndex(c.item);
        EXPECT_EQ(Column(grid, F::colCatDefCount), c.counts) << c.item;
    }
    // A new page starts again from all languages and shows its own counts.
    form->cboDefLanguage->setCurrentIndex(2);
    form->pgcDictSettings->setCurrentIndex(F::pgPartsOfSpeech);
    EXPECT_EQ(form->cboDefLanguage->currentIndex(), 0);
    EXPECT_EQ(Column(form->sgPartsOfSpeech, F::colPOSDefCount), QStringList({"1", "2", "3"}));
    form->pgcDictSettings->setCurrentIndex(F::pgLanguages);
    EXPECT_TRUE(form->cboDefLanguage->isHidden());
    // The languages page has no label grid, so there is nothing for the shared add, remove and
    // re-assign methods to work on.
    EXPECT_EQ(form->CurrentGrid, nullptr);
}

TEST_F(DictSettingsTest, LabelButtonsFollowTheSelectedRow)
{
    partsOfSpeech.append(u"verb (v)=3"_qs);
    Open(F::pgPartsOfSpeech);
    QTableWidget* grid = form->sgPartsOfSpeech;
    struct Case {
        int id;
        bool remove;
        bool reassign;
    };
    // Id 0 can never be removed but is used by "person", so it can be re-assigned. Id 1 is used
    // and allows both. Id 3 is unused, which leaves nothing to re-assign.
    for (const Case& c : {Case{0, false, true}, Case{1, true, true}, Case{3, true, false}}) {
        grid->setCurrentCell(RowOfId(grid, c.id), F::colPOSText);
        EXPECT_EQ(form->btnRemovePOS->isEnabled(), c.remove) << c.id;
        EXPECT_EQ(form->btnReassignPOS->isEnabled(), c.reassign) << c.id;
        EXPECT_TRUE(form->btnAddPOS->isEnabled());
    }
    // The count of the chosen language decides Re-assign.
    grid->setCurrentCell(RowOfId(grid, 0), F::colPOSText);
    form->cboDefLanguage->setCurrentIndex(2);   // German: no definition without a part of speech
    EXPECT_FALSE(form->btnReassignPOS->isEnabled());

    // At 256 rows nothing more is added.
    QStringList full{u"- (-)=0"_qs};
    // With the row for 0 this takes up the ids 0 to 255, so no id is free.
    for (int id = 1; id <= 255; ++id)
        full.append(QStringLiteral("label %1 (l%1)=%1").arg(id));
    partsOfSpeech = full;
    Open(F::pgPartsOfSpeech);
    EXPECT_EQ(grid->rowCount(), 256);
    EXPECT_FALSE(form->btnAddPOS->isEnabled());
    // Called directly, past the disabled button: the method itself has to refuse as well.
    form->btnAddCPClick();
    EXPECT_EQ(grid->rowCount(), 256);
}

TEST_F(DictSettingsTest, AddGivesTheLowestFreeIdWithDefaultTexts)
{
    Open(F::pgPartsOfSpeech);
    form->btnAddCPClick();
    QTableWidget* grid = form->sgPartsOfSpeech;
    // Add makes the new row the current one, so its place is read from the grid.
    const int row = grid->currentRow();
    EXPECT_EQ(grid->item(row, F::colPOSID)->text(), "3");
    EXPECT_EQ(grid->item(row, F::colPOSText)->text(), "Part of Speech 3");
    EXPECT_EQ(grid->item(row, F::colPOSAbbreviation)->text(), "POS3");
    EXPECT_EQ(grid->item(row, F::colPOSDefCount)->text(), "0");
    EXPECT_EQ(grid->currentColumn(), F::colPOSText);
    EXPECT_TRUE(form->btnApply->isEnabled());

    form->pgcDictSettings->setCurrentIndex(F::pgCategories);
    form->btnAddCPClick();
    form->btnAddCPClick();
    // The ids 0, 2 and 5 are taken, so the first new row fills the gap at 1 and the second gets 3.
    // New rows go to the end without sorting, hence the first three are skipped.
    EXPECT_EQ(Column(form->sgCategories, F::colCatID).mid(3), QStringList({"1", "3"}));
    EXPECT_EQ(Column(form->sgCategories, F::colCatText).mid(3), QStringList({"Category 1", "Category 3"}));
    EXPECT_EQ(Column(form->sgCategories, F::colCatAbbreviation).mid(3), QStringList({"Cat1", "Cat3"}));
}

TEST_F(DictSettingsTest, RemovingAnUnusedLabelAsksNothing)
{
    partsOfSpeech.append(u"verb (v)=3"_qs);
    Open(F::pgPartsOfSpeech);
    QTableWidget* grid = form->sgPartsOfSpeech;
    const int row = RowOfId(grid, 3);
    grid->setCurrentCell(row, F::colPOSText);
    form->btnRemoveCPClick();
    EXPECT_EQ(RowOfId(grid, 3), -1);
    // The selection stays at the same row number, or moves to the last row when the last one was
    // removed, as here: "verb" was row 3 of four and row 2 is selected after it.
    EXPECT_EQ(grid->currentRow(), qMin(row, grid->rowCount() - 1));
    EXPECT_TRUE(form->btnApply->isEnabled());
    // The "none" row stays.
    grid->setCurrentCell(RowOfId(grid, 0), F::colPOSText);
    // No message box is scripted here either: for id 0 the call simply does nothing.
    form->btnRemoveCPClick();
    EXPECT_NE(RowOfId(grid, 0), -1);
}

TEST_F(DictSettingsTest, RemovingAUsedLabelAsksAndClearsItFromTheDefinitionsAtOnce)
{
    Open(F::pgPartsOfSpeech);
    QTableWidget* grid = form->sgPartsOfSpeech;
    // Cancel for the first removal, OK for the second.
    TScopedMessageBoxScript boxes({idCancel, idOk});
    grid->setCurrentCell(RowOfId(grid, 1), F::colPOSText);
    form->btnRemoveCPClick();   // cancelled
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_EQ(boxes.Script().Shown()[0].Text, "The selected parts of speech will be removed. The parts of "
                                              "speech for associated definitions will also be removed.");
    EXPECT_EQ(boxes.Script().Shown()[0].Caption, "Remove?");
    EXPECT_EQ(MessageBoxDefaultResult(boxes.Script().Shown()[0].Flags), idCancel);
    EXPECT_NE(RowOfId(grid, 1), -1);
    EXPECT_EQ(DefsWithPartOfSpeech(1, 2), QStringList({"Buch"}));

    form->btnRemoveCPClick();
    EXPECT_EQ(RowOfId(grid, 1), -1);
    // The count language is still "All Languages", so the label goes from the definitions of the
    // three languages alike.
    EXPECT_TRUE(DefsWithPartOfSpeech(1, 1).isEmpty());
    EXPECT_TRUE(DefsWithPartOfSpeech(1, 2).isEmpty());
    EXPECT_TRUE(DefsWithPartOfSpeech(1, 3).isEmpty());
    EXPECT_EQ(DefsWithPartOfSpeech(0, 2), QStringList({"Buch"}));
    EXPECT_FALSE(dict->Saved);
    // The definitions now count as having no part of speech.
    EXPECT_EQ(grid->item(RowOfId(grid, 0), F::colPOSDefCount)->text(), "4");
    EXPECT_EQ(form->UseCounts[0][1][1], 0);
}

TEST_F(DictSettingsTest, ReassignMovesDefinitionsOfTheCountLanguageToAnotherId)
{
    Open(F::pgPartsOfSpeech);
    QTableWidget* grid = form->sgPartsOfSpeech;
    grid->setCurrentCell(RowOfId(grid, 1), F::colPOSText);
    form->cboDefLanguage->setCurrentIndex(2);   // German
    {
        // The block ends this script before the second one below installs its handler; otherwise
        // the two would share the single handler.
        TInputScript input("7");
        form->btnReassignCPClick();
        ASSERT_EQ(input.shown.size(), 1);
        // The box proposes 0, which would leave the definitions without a part of speech.
        EXPECT_EQ(input.shown[0], QStringList({"Re-assign Parts of Speech",
                                               "The selected parts of speech for the selected language(s)\n"
                                               "will be re-assigned to the following ID:",
                                               "0"}));
    }
    const int added = RowOfId(grid, 7);
    // No row had the id 7, so one is made with the same default texts that Add gives.
    ASSERT_NE(added, -1);
    EXPECT_EQ(grid->item(added, F::colPOSText)->text(), "Part of Speech 7");
    EXPECT_EQ(grid->item(added, F::colPOSAbbreviation)->text(), "POS7");
    EXPECT_EQ(grid->item(added, F::colPOSDefCount)->text(), "1");
    // Counted for German alone, where "Buch" was the one noun.
    EXPECT_EQ(grid->item(RowOfId(grid, 1), F::colPOSDefCount)->text(), "0");
    EXPECT_EQ(DefsWithPartOfSpeech(7, 2), QStringList({"Buch"}));
    EXPECT_EQ(DefsWithPartOfSpeech(1, 1), QStringList({"book"}));   // other languages keep it
    EXPECT_EQ(DefsWithPartOfSpeech(1, 3), QStringList({"grand"}));
    EXPECT_TRUE(form->btnApply->isEnabled());

    // For all languages onto an existing row: no row is added.
    form->cboDefLanguage->setCurrentIndex(0);
    grid->setCurrentCell(RowOfId(grid, 1), F::colPOSText);
    const int rows = grid->rowCount();
    TInputScript input("２");   // full-width digits are numbers too
    form->btnReassignCPClick();
    EXPECT_EQ(grid->rowCount(), rows);
    // "book" has joined "big"; the texts come in the order of the definitions in the dictionary.
    EXPECT_EQ(DefsWithPartOfSpeech(2, 1), QStringList({"book", "big"}));
    EXPECT_EQ(DefsWithPartOfSpeech(2, 3), QStringList({"grand"}));
    // "book" and "grand" have moved to "big" and "groß". "Buch" is not among them, having gone to
    // id 7 above.
    EXPECT_EQ(grid->item(RowOfId(grid, 2), F::colPOSDefCount)->text(), "4");
    EXPECT_FALSE(form->btnReassignPOS->isEnabled());   // id 1 is used no more
}

TEST_F(DictSettingsTest, ReassignIgnoresACancelledBoxAndTheSameIdAndRejectsNonIds)
{
    Open(F::pgCategories);
    QTableWidget* grid = form->sgCategories;
    grid->setCurrentCell(RowOfId(grid, 2), F::colCatText);
    struct Case {
        QString answer;
        bool confirm;
        bool message;
    };
    // The selected row has id 2. A cancelled box counts for nothing even with a valid answer, and
    // re-assigning to the same id is silently ignored. The other answers are refused with a
    // message, 256 and -1 being the first numbers outside the range.
    for (const Case& c : {Case{"5", false, false}, Case{"2", true, false}, Case{"abc", true, true},
                          Case{"256", true, true}, Case{"-1", true, true}, Case{"", true, true}}) {
        // A fresh script for each case, so the number of boxes shown belongs to that case alone.
        TScopedMessageBoxScript boxes({idOk});
        TInputScript input(c.answer, c.confirm);
        form->btnReassignCPClick();
        EXPECT_EQ(boxes.Script().Shown().size(), c.message ? 1 : 0) << qPrintable(c.answer);
        if (c.message)
            EXPECT_EQ(boxes.Script().Shown()[0].Text,
                      QStringLiteral("\"%1\" is not an ID. Enter a number from 0 to 255.").arg(c.answer));
        EXPECT_EQ(grid->rowCount(), 3) << qPrintable(c.answer);
        EXPECT_EQ(grid->item(RowOfId(grid, 2), F::colCatDefCount)->text(), "2") << qPrintable(c.answer);
    }
    // None of the cases changed a definition or added a row, so there is nothing to confirm.
    EXPECT_FALSE(form->btnApply->isEnabled());
    EXPECT_EQ(form->UseCounts[1][0][2], 2);
}

TEST_F(DictSettingsTest, AnEditRepeatingAnotherRowsTextInTheSameGridIsRefused)
{
    Open(F::pgCategories);
    QTableWidget* grid = form->sgCategories;
    const int botany = RowOfId(grid, 5);
    struct Case {
        int column;
        QString text;
        QString message;   // empty when accepted
    };
    // The cases edit one row in turn, so an accepted text is what the next case starts from:
    // "noun" is in place when "Zoology" is entered.
    for (const Case& c : {
             Case{F::colCatText, "zoology", "Another row already has the name \"zoology\"."},
             Case{F::colCatAbbreviation, "zool", "Another row already has the abbreviation \"zool\"."},
             Case{F::colCatAbbreviation, "b(t)", "An abbreviation cannot contain parentheses."},
             Case{F::colCatText, "", "A name cannot be empty."},
             Case{F::colCatText, "noun", ""},        // a part of speech's name is no obstacle
             Case{F::colCatText, "Zoology", ""},     // exact text only
             Case{F::colCatAbbreviation, "plant", ""},
         }) {
        // Read before the edit, since a refused text must give way to exactly this one.
        const QString before = grid->item(botany, c.column)->text();
        TScopedMessageBoxScript boxes({idOk});
        Edit(grid, botany, c.column, c.text);
        if (c.message.isEmpty()) {
            EXPECT_EQ(grid->item(botany, c.column)->text(), c.text);
            EXPECT_TRUE(boxes.Script().Shown().isEmpty()) << qPrintable(c.text);
        } else {
            EXPECT_EQ(grid->item(botany, c.column)->text(), before) << qPrintable(c.text);
            ASSERT_EQ(boxes.Script().Shown().size(), 1) << qPrintable(c.text);
            EXPECT_EQ(boxes.Script().Shown()[0].Text, c.message);
        }
    }
    int shown = 0;
    form->SaveForm(languages, partsOfSpeech, categories, shown);
    // Only the last accepted texts are left, and they are written under the unchanged id 5.
    EXPECT_EQ(categories, QStringList({"- (-)=0", "zoology (zool)=2", "Zoology (plant)=5"}));
}

TEST_F(DictSettingsTest, AbbreviationEditorsTakeFiveCharactersAndTabEndsTheEdit)
{
    Open(F::pgCategories);
    QTableWidget* grid = form->sgCategories;
    form->show();
    const int botany = RowOfId(grid, 5);
    grid->setCurrentCell(botany, F::colCatAbbreviation);
    grid->editItem(grid->item(botany, F::colCatAbbreviation));
    // The view makes its cell editors children of the viewport, so that is where they are looked
    // for.
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->maxLength(), 5);
    // The line edit cuts text set by a program to its maximum length too, so "plants" becomes
    // "plant".
    editor->setText("plants");   // longer than the limit
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(editor, &tab);
    // Lets queued work run, so that the text is in the cell before it is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->item(botany, F::colCatAbbreviation)->text(), "plant");
    // A null index widget shows that the cell no longer has an open editor.
    EXPECT_EQ(grid->indexWidget(grid->model()->index(botany, F::colCatAbbreviation)), nullptr);
    EXPECT_TRUE(form->btnApply->isEnabled());

    // Tab in the name editor moves to the abbreviation beside it, without
    // opening its editor.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // the closed editor
    grid->setCurrentCell(botany, F::colCatText);
    grid->editItem(grid->item(botany, F::colCatText));
    auto* nameEditor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(nameEditor, nullptr);
    EXPECT_GT(nameEditor->maxLength(), 5);
    nameEditor->setText("plants");
    QApplication::sendEvent(nameEditor, &tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->item(botany, F::colCatText)->text(), "plants");
    EXPECT_EQ(grid->indexWidget(grid->model()->index(botany, F::colCatText)), nullptr);
    // The selection has moved to the abbreviation but its editor has not opened.
    EXPECT_EQ(grid->indexWidget(grid->model()->index(botany, F::colCatAbbreviation)), nullptr);
    EXPECT_EQ(grid->currentColumn(), F::colCatAbbreviation);
    form->hide();
}

// A new row by keys alone: its name, Tab, its abbreviation ("noun", Tab,
// "n." as a user types it); Shift+Tab goes back to the name. The second
// text never replaces the first.
TEST_F(DictSettingsTest, TabMovesFromANewNameToItsAbbreviation)
{
    for (const int page : {F::pgPartsOfSpeech, F::pgCategories}) {
        Open(page);
        form->show();
        form->activateWindow();
        QTableWidget* grid = page == F::pgPartsOfSpeech ? form->sgPartsOfSpeech : form->sgCategories;
        QPushButton* add = page == F::pgPartsOfSpeech ? form->btnAddPOS : form->btnAddCat;
        // A click on Add also opens the editor of the new name, which is why one is found without
        // a call to editItem.
        QTest::mouseClick(add, Qt::LeftButton);
        const int row = grid->currentRow();
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << page;
        // Selects the default name, so that the typed one replaces it instead of being added to
        // it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("quasi"));
        QTest::keyClick(editor, Qt::Key_Tab);
        const int textColumn = page == F::pgPartsOfSpeech ? int(F::colPOSText) : int(F::colCatText);
        const int abbreviationColumn = page == F::pgPartsOfSpeech ? int(F::colPOSAbbreviation) : int(F::colCatAbbreviation);
        EXPECT_EQ(grid->currentColumn(), abbreviationColumn) << page;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // the closed editor
        // Typing on the cell opens its editor with the text typed.
        QTest::keyClicks(grid, QStringLiteral("q"));
        // Asked for by cell and not by type, so this is surely the editor of the abbreviation.
        auto* abbreviationEditor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
        ASSERT_NE(abbreviationEditor, nullptr) << page;
        // Typed after the editor has opened: the result "q." shows that the first character was
        // kept and not selected and overwritten.
        QTest::keyClicks(abbreviationEditor, QStringLiteral("."));
        QTest::keyClick(abbreviationEditor, Qt::Key_Return);
        QCoreApplication::processEvents();   // Enter commits the edit queued
        EXPECT_EQ(grid->item(row, textColumn)->text(), "quasi") << page;
        EXPECT_EQ(grid->item(row, abbreviationColumn)->text(), "q.") << page;

        // Shift+Tab from the abbreviation's editor: back on the name.
        grid->editItem(grid->item(row, abbreviationColumn));
        editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(row, abbreviationColumn)));
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(grid->currentColumn(), textColumn) << page;
        // Closes the dialog, so the next page is loaded into a hidden form again.
        form->reject();
    }
}
