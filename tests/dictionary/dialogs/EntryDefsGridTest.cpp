// The definitions grid of the Dictionary Editor on small grids: filling,
// adding, removing, moving, editing, flags, columns, keys and clicks.
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/EntryDefsGrid.h"
#include "foundation/settings/Options.h"
#include "tests/dictionary/ScopedDataFolders.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/support/QtPrinters.h"

namespace {

// Checks the definitions grid apart from its dialog, on a bare tree and four buttons. Each test
// starts with one entry filled in, which gives the rows 0 [English], 1 good, 2 well, 3 [German]
// and 4 gut, and the row numbers in the tests refer to this list. A test selects a row, calls a
// handler of the grid directly or triggers a menu action, and then reads back the rows, flags,
// buttons or columns. Dictionary and options are shared objects and are freed after each test.
class EntryDefsGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        dict = GetDictionary();
        dict->Languages = {u"English=1"_qs, u"German=2"_qs};
        dict->PartsOfSpeech = {u"- (-)=0"_qs, u"noun (n)=1"_qs, u"verb (v)=2"_qs};
        dict->Categories = {u"- (-)=0"_qs, u"biology (bio)=4"_qs};
        TDefsData good = Def(u"good"_qs, 1, u"said of food"_qs);
        // The one flag set at the start. The tests use it to show that an edit adds flags and
        // keeps this one.
        good.DefFlags = dfImported;
        AddWords(*dict, {{u"好"_qs, u"好"_qs, u"hao3"_qs, u"hou2"_qs,
                          {good, Def(u"well"_qs, 1), Def(u"gut"_qs, 2)}}});
        GetOptions()->UserFlag1Text = u"Check"_qs;
        GetOptions()->UserFlag2Text = u"Favourite"_qs;
        window.resize(600, 300);
        grid = new TEntryDefsGrid(tree, add, up, down, del, &window);
        // Counts the calls the grid makes to its owner when the OK button may have to change.
        grid->UpdateOkButton = [this] { ++okUpdates; };
        // The highest rank given so far. The next definition added gets 4 and moves the counter on
        // to 4.
        grid->DefinitionCounter = 3;
        dict->FillDefinitionGrid(1, -1, QString(), *grid);
    }
    void TearDown() override
    {
        FreeDictionary();
        FreeOptions();
    }

    // The rows as "text" or "[heading]", in row order.
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 0; row < grid->RowCount(); ++row) {
            const QTreeWidgetItem* item = grid->RowItem(row);
            // Column 1 holds the text of a definition and also the name of a language in a heading
            // row.
            rows << (TEntryDefsGrid::IsHeading(item) ? u"[%1]"_qs.arg(item->text(1)) : item->text(1));
        }
        return rows;
    }
    quint8 FlagsOf(int row) const { return TEntryDefsGrid::RowCells(grid->RowItem(row)).Flags; }
    // One character per button in the order add, up, down and delete, with a dash for a disabled
    // one: "a-dx" means that only up is disabled.
    QString Buttons() const
    {
        return QString(add->isEnabled() ? "a" : "-") + (up->isEnabled() ? "u" : "-") + (down->isEnabled() ? "d" : "-")
               + (del->isEnabled() ? "x" : "-");
    }

    TScopedDataFolders folders;
    TDictionary* dict = nullptr;
    // Declared before the tree and the buttons because their initialisers take its address. As
    // their parent it also deletes them.
    QWidget window;
    QTreeWidget* tree = new QTreeWidget(&window);
    QPushButton* add = new QPushButton(&window);
    QPushButton* up = new QPushButton(&window);
    QPushButton* down = new QPushButton(&window);
    QPushButton* del = new QPushButton(&window);
    TEntryDefsGrid* grid = nullptr;
    int okUpdates = 0;
};

}  // namespace

TEST_F(EntryDefsGrid, FilledRowsShowTheirCells)
{
    EXPECT_EQ(Rows(), (QStringList{u"[English]"_qs, u"good"_qs, u"well"_qs, u"[German]"_qs, u"gut"_qs}));
    const QTreeWidgetItem* good = grid->RowItem(1);
    EXPECT_EQ(good->toolTip(TEntryDefsGrid::colMain), u"said of food"_qs) << "the notes are the hint";
    EXPECT_EQ(good->text(TEntryDefsGrid::colFlagsText), u"I"_qs);
    EXPECT_EQ(good->text(TEntryDefsGrid::colRank), u"1"_qs);
    EXPECT_TRUE(grid->RowItem(0)->isExpanded());
    // After filling, the first language is open and the other one closed.
    EXPECT_FALSE(grid->RowItem(3)->isExpanded());
    // Only the text column and no header until a column is chosen.
    EXPECT_TRUE(tree->isHeaderHidden());
    // Column 1 is left out of the list, as it is the text column and stays visible.
    for (int column : {0, 2, 3, 4, 5, 6, 7, 8, 9})
        EXPECT_TRUE(tree->isColumnHidden(column)) << column;
    // The hidden language column takes no room.
    window.show();
    EXPECT_EQ(tree->header()->sectionViewportPosition(TEntryDefsGrid::colMain), 0);
    // Headings are neither editable nor deletable.
    EXPECT_FALSE(grid->RowItem(0)->flags() & Qt::ItemIsEditable);
    // The handler itself refuses a heading, even when it is called without an editor.
    EXPECT_FALSE(grid->sgDefsEditAccept(grid->RowItem(0), TEntryDefsGrid::colMain, u"x"_qs));
}

TEST_F(EntryDefsGrid, NumbersShowWithThousandsSeparators)
{
    // The default locale holds for the whole program, so the test sets it back to C at its end.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(grid->sgDefsEditAccept(grid->RowItem(1), TEntryDefsGrid::colFrequency, qint64(1234567)));
    EXPECT_EQ(grid->RowItem(1)->text(TEntryDefsGrid::colFrequency), u"1,234,567"_qs);
    // The separators are in the shown text only; the cell still gives the plain number.
    EXPECT_EQ(TEntryDefsGrid::RowCells(grid->RowItem(1)).Frequency, 1234567);
    QLocale::setDefault(QLocale::c());
}

TEST_F(EntryDefsGrid, ButtonsFollowTheSelectedRow)
{
    add->setEnabled(true);
    // A definition can move only within its language. Row 1 is the first of its group and can go
    // down, row 2 is the last and can go up, and row 4 is alone and can only be deleted. The
    // headings at 0 and 3 allow none of the three.
    const struct {
        int Row;
        QString Buttons;
    } cases[] = {{0, u"a---"_qs}, {1, u"a-dx"_qs}, {2, u"au-x"_qs}, {3, u"a---"_qs}, {4, u"a--x"_qs}};
    for (const auto& c : cases) {
        grid->SelectRow(c.Row);
        EXPECT_EQ(Buttons(), c.Buttons) << c.Row;
    }
}

TEST_F(EntryDefsGrid, AddingGoesIntoTheGroupOfTheSelectedRow)
{
    // A heading selected: its language.
    grid->SelectRow(3);
    grid->AddDefinitionRow(u"Wohl"_qs, grid->SelectedRow());
    EXPECT_EQ(Rows(), (QStringList{u"[English]"_qs, u"good"_qs, u"well"_qs, u"[German]"_qs, u"gut"_qs, u"Wohl"_qs}));
    const TDefinitionCells cells = TEntryDefsGrid::RowCells(grid->RowItem(5));
    EXPECT_EQ(cells.Language, 2);
    // The counter stood at 3, so the new row gets rank 4, counted over both languages.
    EXPECT_EQ(cells.Rank, 4);
    EXPECT_EQ(cells.Flags, dfUserAmended);
    EXPECT_EQ(cells.PartOfSpeech, u"-"_qs);
    EXPECT_EQ(grid->SelectedRow(), 5);
    // This group was closed after filling. Adding opens it, so that the new row can be seen.
    EXPECT_TRUE(grid->RowItem(3)->isExpanded());
    EXPECT_EQ(grid->DefinitionCounter, 4);
    EXPECT_GT(okUpdates, 0);
    // No valid row: the first language.
    grid->AddDefinitionRow(u"fine"_qs, -1);
    EXPECT_EQ(Rows().mid(0, 4), (QStringList{u"[English]"_qs, u"good"_qs, u"well"_qs, u"fine"_qs}));
}

TEST_F(EntryDefsGrid, EmptyRowsGoWhenTheNextIsAddedUnlessFirstOfTheirGroup)
{
    // The empty first German row stays; the empty English row goes.
    grid->RowItem(4)->setText(TEntryDefsGrid::colMain, u"  "_qs);
    // Row 1 is in the English group, so an empty row is added at the end of that group, as row 3.
    grid->AddDefinitionRow(QString(), 1);
    // Five rows and the new one: the blank German row was not removed, as it is the first of its
    // group.
    EXPECT_EQ(Rows().size(), 6);
    grid->AddDefinitionRow(u"next"_qs, 1);
    EXPECT_EQ(Rows(), (QStringList{u"[English]"_qs, u"good"_qs, u"well"_qs, u"next"_qs, u"[German]"_qs, u"  "_qs}));
}

TEST_F(EntryDefsGrid, AddingBesideASelectedEmptyRowStaysInItsLanguage)
{
    // The selected empty row is removed first; the new row still belongs
    // to English, not to the heading that moved up into its place.
    grid->AddDefinitionRow(QString(), 2);
    // Row 3 is the empty row. Once it is removed, [German] is at 3, so the group has to be found
    // before the removal.
    ASSERT_EQ(grid->SelectedRow(), 3);
    grid->AddDefinitionRow(u"new"_qs, grid->SelectedRow());
    EXPECT_EQ(Rows(), (QStringList{u"[English]"_qs, u"good"_qs, u"well"_qs, u"new"_qs, u"[German]"_qs, u"gut"_qs}));
}

TEST_F(EntryDefsGrid, MovesStayWithinTheGroup)
{
    // The first four moves are refused at the edge of a group or on a heading and change nothing.
    // The fifth swaps the two English rows and the sixth swaps them back, so it depends on the
    // fifth. The selection goes along with the moved row.
    const struct {
        int Row;
        bool Up;
        QStringList Rows;
        int Selected;
    } cases[] = {
        {1, true, {u"[English]"_qs, u"good"_qs, u"well"_qs, u"[German]"_qs, u"gut"_qs}, 1},
        {2, false, {u"[English]"_qs, u"good"_qs, u"well"_qs, u"[German]"_qs, u"gut"_qs}, 2},
        {4, true, {u"[English]"_qs, u"good"_qs, u"well"_qs, u"[German]"_qs, u"gut"_qs}, 4},
        {0, false, {u"[English]"_qs, u"good"_qs, u"well"_qs, u"[German]"_qs, u"gut"_qs}, 0},
        {1, false, {u"[English]"_qs, u"well"_qs, u"good"_qs, u"[German]"_qs, u"gut"_qs}, 2},
        {2, true, {u"[English]"_qs, u"good"_qs, u"well"_qs, u"[German]"_qs, u"gut"_qs}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Row);
        grid->SelectRow(c.Row);
        c.Up ? grid->btnDefUpClick() : grid->btnDefDownClick();
        EXPECT_EQ(Rows(), c.Rows);
        EXPECT_EQ(grid->SelectedRow(), c.Selected);
    }
}

TEST_F(EntryDefsGrid, DeletingRemovesDefinitionsOnly)
{
    grid->SelectRow(3);
    // The selected row is a heading, so nothing is removed and all five rows stay.
    grid->btnDefDelClick();
    EXPECT_EQ(Rows().size(), 5);
    grid->SelectRow(2);
    grid->btnDefDelClick();
    EXPECT_EQ(Rows(), (QStringList{u"[English]"_qs, u"good"_qs, u"[German]"_qs, u"gut"_qs}));
    // "well" was the last of its group, so the selection goes to the row above it and not to the
    // next heading.
    EXPECT_EQ(grid->SelectedRow(), 1);
    // The first letter, for the add button, is skipped. "good" is now alone in its group, so it
    // can only be deleted.
    EXPECT_EQ(Buttons().mid(1), u"--x"_qs);
}

TEST_F(EntryDefsGrid, OnlyARealChangeMarksTheDefinitionAmended)
{
    // Values are compared exactly: a space at the end or a capital counts as a change, while
    // entering the same text, number or label again does not.
    const struct {
        int Column;
        QVariant Value;
        bool Changed;
    } cases[] = {
        {TEntryDefsGrid::colMain, u"good"_qs, false},
        {TEntryDefsGrid::colMain, u"good "_qs, true},
        {TEntryDefsGrid::colNotes, u"said of food"_qs, false},
        {TEntryDefsGrid::colNotes, u"Said of food"_qs, true},
        {TEntryDefsGrid::colLevel, qint64(0), false},
        {TEntryDefsGrid::colLevel, qint64(2), true},
        {TEntryDefsGrid::colPOS, u"-"_qs, false},
        {TEntryDefsGrid::colPOS, u"v"_qs, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Column);
        grid->SetColumnShown(c.Column, true);
        // Fills the grid afresh, so that a change from the case before does not leave its flag on
        // the row.
        dict->FillDefinitionGrid(1, -1, QString(), *grid);
        EXPECT_EQ(grid->sgDefsEditAccept(grid->RowItem(1), c.Column, c.Value), c.Changed);
        EXPECT_EQ(FlagsOf(1), c.Changed ? dfImported | dfUserAmended : dfImported);
    }
    // The notes hint follows an edit of the notes.
    grid->sgDefsEditAccept(grid->RowItem(1), TEntryDefsGrid::colNotes, u"new note"_qs);
    EXPECT_EQ(grid->RowItem(1)->toolTip(TEntryDefsGrid::colMain), u"new note"_qs);
    // "I" for the imported flag was there from the start, and the edit put "U" in front of it.
    EXPECT_EQ(grid->RowItem(1)->text(TEntryDefsGrid::colFlagsText), u"UI"_qs);
}

TEST_F(EntryDefsGrid, TheLabelEditorListsNamesAndStoresTheShortForm)
{
    window.show();
    grid->SetColumnShown(TEntryDefsGrid::colPOS, true);
    tree->setCurrentItem(grid->RowItem(1), TEntryDefsGrid::colPOS);
    tree->editItem(grid->RowItem(1), TEntryDefsGrid::colPOS);
    // The box exists as a child of the tree only while the cell is being edited.
    auto* box = tree->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    EXPECT_EQ(items, (QStringList{u"- (-)"_qs, u"noun (n)"_qs, u"verb (v)"_qs}));
    // The item "verb (v)" is chosen, and the cell then gets the short form from the brackets, "v".
    box->setCurrentIndex(2);
    // Ends the edit and takes over the choice; the checks below read the cell and not the box.
    grid->EndEdit();
    EXPECT_EQ(grid->RowItem(1)->text(TEntryDefsGrid::colPOS), u"v"_qs);
    EXPECT_TRUE(FlagsOf(1) & dfUserAmended);
    // Headings get no editor.
    tree->editItem(grid->RowItem(0), TEntryDefsGrid::colMain);
    EXPECT_EQ(tree->findChild<QLineEdit*>(), nullptr);
}

TEST_F(EntryDefsGrid, TheFlagsMenuTogglesFlagsOfDefinitionRows)
{
    grid->SelectRow(0);
    // Called directly, as the menu is not opened; it fits the items to the selected row, and a
    // heading has no flags to offer.
    grid->pmDefGridPopup();
    EXPECT_FALSE(grid->pmiDefFlags->menuAction()->isVisible());
    EXPECT_FALSE(grid->pmiUserFlag1->isVisible());

    grid->SelectRow(1);
    grid->pmDefGridPopup();
    EXPECT_TRUE(grid->pmiDefFlags->menuAction()->isVisible());
    EXPECT_EQ(grid->pmiUserFlag1->text(), u"Check"_qs);
    EXPECT_EQ(grid->pmiUserFlag2->text(), u"Favourite"_qs);
    EXPECT_TRUE(grid->pmiDefFlagImported->isChecked());
    // The imported mark is shown but cannot be changed by hand.
    EXPECT_FALSE(grid->pmiDefFlagImported->isEnabled());
    // The flags add up from step to step. The first step also brings dfUserAmended, which stays
    // even when dfMandOnly is taken off again in the fourth.
    const struct {
        QAction* Item;
        quint8 Flags;
    } steps[] = {
        {grid->pmiDefFlagMandOnly, dfImported | dfUserAmended | dfMandOnly},
        {grid->pmiDefFlagCantOnly, dfImported | dfUserAmended | dfMandOnly | dfCantOnly},
        {grid->pmiUserFlag1, dfImported | dfUserAmended | dfMandOnly | dfCantOnly | dfUserFlag1},
        {grid->pmiDefFlagMandOnly, dfImported | dfUserAmended | dfCantOnly | dfUserFlag1},
        {grid->pmiUserFlag2, dfImported | dfUserAmended | dfCantOnly | dfUserFlag1 | dfUserFlag2},
    };
    for (const auto& step : steps) {
        // Called before each trigger, as opening the menu would be, so that the checks match the
        // flags the row has by then.
        grid->pmDefGridPopup();
        step.Item->trigger();
        EXPECT_EQ(FlagsOf(1), step.Flags) << step.Item->text().toStdString();
    }
}

TEST_F(EntryDefsGrid, BothColumnMenusShareTheirChecks)
{
    QWidget other;
    QMenu* viewMenu = grid->CreateColumnMenu(u"Definition Info Columns"_qs, &other);
    auto items = [](const QMenu* menu) {
        QList<QAction*> items;
        for (QAction* item : menu->actions()) {
            // Separators are left out, so that the lists hold just the items that can be chosen.
            if (!item->isSeparator())
                items << item;
        }
        return items;
    };
    // The lists compare pointers: both menus hold the very same actions, so a check set in one
    // shows in the other.
    EXPECT_EQ(items(viewMenu), items(grid->pmiExtraColumns));
    EXPECT_EQ(items(viewMenu).size(), 9);
    grid->ColumnActions[TEntryDefsGrid::colRank]->trigger();
    EXPECT_FALSE(tree->isColumnHidden(TEntryDefsGrid::colRank));
    EXPECT_FALSE(tree->isHeaderHidden());
    EXPECT_TRUE(grid->ColumnActions[TEntryDefsGrid::colRank]->isChecked());
    // One visible column is enough to uncheck the item for none.
    EXPECT_FALSE(grid->mmiViewDefNone->isChecked());
    grid->mmiViewDefAll->trigger();
    for (int column = TEntryDefsGrid::colPOS; column <= TEntryDefsGrid::colNotes; ++column)
        EXPECT_FALSE(tree->isColumnHidden(column)) << column;
    EXPECT_TRUE(grid->mmiViewDefAll->isChecked());
    // This column stays hidden even when all columns are asked for.
    EXPECT_TRUE(tree->isColumnHidden(TEntryDefsGrid::colFlags));
    grid->mmiViewDefNone->trigger();
    EXPECT_TRUE(tree->isHeaderHidden());
    EXPECT_TRUE(grid->mmiViewDefNone->isChecked());
    EXPECT_FALSE(grid->mmiViewDefAll->isChecked());
}

TEST_F(EntryDefsGrid, TheTextAndNotesColumnsKeepTheirLeastWidths)
{
    window.show();
    for (const int width : {900, 250}) {
        tree->resize(width, 200);
        // Triggered again after each resize, so that the widths are worked out for the new size.
        grid->mmiViewDefAll->trigger();
        EXPECT_GE(tree->columnWidth(TEntryDefsGrid::colMain), TEntryDefsGrid::MinTextWidth) << width;
        EXPECT_GE(tree->columnWidth(TEntryDefsGrid::colNotes), TEntryDefsGrid::MinNotesWidth) << width;
    }
    grid->mmiViewDefNone->trigger();
    // With the other columns gone, the text column fills the view, give or take a pixel.
    EXPECT_GE(tree->columnWidth(TEntryDefsGrid::colMain), tree->viewport()->width() - 1);
}

TEST_F(EntryDefsGrid, KeysAndClicksOpenAndCloseGroups)
{
    QTreeWidgetItem* english = grid->RowItem(0);
    QTreeWidgetItem* german = grid->RowItem(3);
    grid->SelectRow(0);
    // The handler returns true when it has used the key.
    EXPECT_TRUE(grid->sgDefsKeyUp(Qt::Key_Left, Qt::NoModifier));
    EXPECT_FALSE(english->isExpanded());
    EXPECT_TRUE(grid->sgDefsKeyUp(Qt::Key_Plus, Qt::KeypadModifier));
    EXPECT_TRUE(english->isExpanded());
    EXPECT_FALSE(grid->sgDefsKeyUp(Qt::Key_Plus, Qt::NoModifier)) << "only the keypad's +";
    // '*' gives every group the opposite of the first one's state.
    EXPECT_TRUE(grid->sgDefsKeyUp(Qt::Key_Asterisk, Qt::KeypadModifier));
    EXPECT_FALSE(english->isExpanded());
    // German was closed before the key and stays closed. The groups do not each switch over; they
    // take the opposite of English, which was open.
    EXPECT_FALSE(german->isExpanded());
    grid->sgDefsKeyUp(Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_TRUE(german->isExpanded());
    // A click on the heading closes the group that the second '*' opened.
    grid->sgDefsMouseUp(german);
    EXPECT_FALSE(german->isExpanded());
    // Not on a definition row.
    grid->SelectRow(1);
    EXPECT_FALSE(grid->sgDefsKeyUp(Qt::Key_Left, Qt::NoModifier));
    // F2 edits a definition's text.
    window.show();
    // An editor opens in place, so the line edit is found as a child of the tree.
    EXPECT_TRUE(grid->sgDefsKeyDown(Qt::Key_F2, Qt::NoModifier));
    EXPECT_NE(tree->findChild<QLineEdit*>(), nullptr);
    grid->SelectRow(0);
    // A heading has no text to edit, so the key is left unused.
    EXPECT_FALSE(grid->sgDefsKeyDown(Qt::Key_F2, Qt::NoModifier));
}
