/*
 * Turns a tree widget into a two-level table: bold language headings with editable definition rows
 * beneath them. AddHeadingRow and AddChildRow fill it, and RowCells reads a row back. Numbers and
 * flags are kept as raw values under NumberRole, and the text on screen is made from them. A cell
 * edit runs from the delegate to sgDefsEditAccept, which marks the row as amended and reports
 * through Changed to the UpdateOkButton callback. The methods that add, move or delete rows call
 * EndEdit first, so that a value still in an editor reaches its row.
 */
#include "dictionary/dialogs/EntryDefsGrid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/DictSettingsLists.h"
#include "dictionary/store/DictionaryTypes.h"
#include "foundation/settings/Options.h"
#include "foundation/text/TextScan.h"
#include "platform/text/Translation.h"

namespace {

// Widths of the optional columns besides the notes: labels, level and
// flags; frequency and rank (up to "100,000,000").
constexpr int NarrowColumnWidth = 56;
constexpr int NumberColumnWidth = 84;

// These columns keep their value under NumberRole; their text is formatted for display and is not
// read back.
bool IsNumberColumn(int Column)
{
    return Column == TEntryDefsGrid::colLevel || Column == TEntryDefsGrid::colFrequency
           || Column == TEntryDefsGrid::colRank;
}

bool IsLabelColumn(int Column)
{
    return Column == TEntryDefsGrid::colPOS || Column == TEntryDefsGrid::colCategory;
}

// The names of a label list (the text before '=').
QStringList LabelNames(const QStringList& List)
{
    // The last '=' divides name and value: "noun (n)=1" gives "noun (n)" and "a=b=3" gives "a=b".
    // A line without one is taken whole.
    QStringList names;
    for (const QString& line : List)
        names.append(line.left(line.lastIndexOf(u'=') < 0 ? line.size() : line.lastIndexOf(u'=')));
    return names;
}

// The in-place editors: a drop-down of label names for the two label
// columns, digits for the numbers, a line for the texts. The value goes
// back through the grid's accept rule, never straight into the cell.
class TDefCellDelegate : public QStyledItemDelegate {
public:
    // Owned by the tree, which deletes it. The grid object must live as long as editors can be
    // opened.
    TDefCellDelegate(TEntryDefsGrid* Grid) : QStyledItemDelegate(Grid->sgDefs), m_grid(Grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // Going through the row number and back gives null for an index that is no row of the
        // grid.
        QTreeWidgetItem* item = m_grid->RowItem(m_grid->RowOf(ItemAt(index)));
        const int column = index.column();
        // Headings are not edited, and the flag letters are derived from the flags, which change
        // through the context menu.
        if (!item || TEntryDefsGrid::IsHeading(item) || column == TEntryDefsGrid::colFlagsText)
            return nullptr;
        if (IsLabelColumn(column)) {
            // sgDefsBeforeEdit: the names of the column's labels.
            auto* box = new QComboBox(parent);
            const TDictionary* dict = GetDictionary();
            box->addItems(LabelNames(column == TEntryDefsGrid::colPOS ? dict->PartsOfSpeech : dict->Categories));
            OpenEditor = box;
            return box;
        }
        auto* edit = new QLineEdit(parent);
        // Levels run from 0 to 10. The other limit is the largest 32-bit value, so RowCells can
        // narrow frequency and rank without overflow.
        if (IsNumberColumn(column))
            edit->setValidator(new QIntValidator(0, column == TEntryDefsGrid::colLevel ? 10 : 2147483647, edit));
        OpenEditor = edit;
        return edit;
    }

    // Ends the open edit, if any, keeping its value.
    void EndEdit()
    {
        if (QWidget* editor = OpenEditor.data()) {
            // Forgotten before the signals, because committing runs sgDefsEditAccept and its
            // callback: an EndEdit called from there finds nothing open and does not commit twice.
            OpenEditor.clear();
            Q_EMIT commitData(editor);
            Q_EMIT closeEditor(editor);
        }
    }

    // Set by createEditor, which is const, hence mutable. The QPointer becomes null by itself when
    // the view deletes the editor.
    mutable QPointer<QWidget> OpenEditor;

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QTreeWidgetItem* item = ItemAt(index);
        const int column = index.column();
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            // The cell holds the short form in a label's last parentheses, the list the full
            // names: for a cell "n", the item "noun (n)" is chosen. Without a match the box stays
            // on its first item.
            for (int i = 0; i < box->count(); ++i) {
                if (TextInLastParens(box->itemText(i)) == item->text(column))
                    box->setCurrentIndex(i);
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            // The editor shows the plain digits, since the grouped cell text, such as "1,200",
            // would not pass the validator.
            edit->setText(IsNumberColumn(column) ? QString::number(item->data(column, TEntryDefsGrid::NumberRole).toLongLong())
                                                 : item->text(column));
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        QTreeWidgetItem* item = ItemAt(index);
        const int column = index.column();
        QVariant value;
        if (auto* box = qobject_cast<QComboBox*>(editor))
            value = TextInLastParens(box->currentText());   // sgDefsEditText: the short form
        else if (auto* edit = qobject_cast<QLineEdit*>(editor))
            value = IsNumberColumn(column) ? QVariant(edit->text().toLongLong()) : QVariant(edit->text());
        m_grid->sgDefsEditAccept(item, column, value);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Up or Down in a line editor ends the edit first.
        if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(object)) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                auto* editor = static_cast<QWidget*>(object);
                // The value is committed before the editor closes, and the key goes no further, so
                // it ends the edit without moving the selection.
                Q_EMIT const_cast<TDefCellDelegate*>(this)->commitData(editor);
                Q_EMIT const_cast<TDefCellDelegate*>(this)->closeEditor(editor);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    QTreeWidgetItem* ItemAt(const QModelIndex& index) const
    {
        // The tree's items are reached through its rows.
        const QTreeWidget* tree = m_grid->sgDefs;
        // Two levels are enough: an index without a parent is a heading, any other is a definition
        // below one.
        const QModelIndex parent = index.parent();
        if (!parent.isValid())
            return tree->topLevelItem(index.row());
        QTreeWidgetItem* heading = tree->topLevelItem(parent.row());
        return heading ? heading->child(index.row()) : nullptr;
    }

    TEntryDefsGrid* m_grid;
};

// Stores the number and its grouped text together. Setting just one of them would let the display
// and the saved value drift apart.
void SetNumberCell(QTreeWidgetItem* Item, int Column, qint64 Value)
{
    Item->setData(Column, TEntryDefsGrid::NumberRole, Value);
    Item->setText(Column, FormatCount(Value));
    Item->setTextAlignment(Column, Qt::AlignRight | Qt::AlignVCenter);
}

qint64 NumberCell(const QTreeWidgetItem* Item, int Column)
{
    return Item->data(Column, TEntryDefsGrid::NumberRole).toLongLong();
}

}  // namespace

TEntryDefsGrid::TEntryDefsGrid(QTreeWidget* Grid, QPushButton* Add, QPushButton* Up, QPushButton* Down,
                               QPushButton* Delete, QObject* parent)
    : QObject(parent), sgDefs(Grid), btnDefAdd(Add), btnDefUp(Up), btnDefDown(Down), btnDefDel(Delete)
{
    sgDefs->setColumnCount(ColumnCount);
    sgDefs->setHeaderLabels({QString(), QString(), _("POS"), _("Cat."), _("Level"), _("Flags"), _("Freq"),
                             _("Rank"), _("Notes"), _("Flags")});
    QTreeWidgetItem* header = sgDefs->headerItem();
    header->setToolTip(colPOS, _("Part of Speech"));
    header->setToolTip(colCategory, _("Category"));
    header->setToolTip(colFrequency, _("Frequency"));
    // Before any column is hidden: turning the stretch off afterwards
    // leaves the hidden columns' places in the header's positions.
    sgDefs->header()->setStretchLastSection(false);
    sgDefs->setColumnHidden(colLangID, true);
    sgDefs->setColumnHidden(colFlags, true);
    for (int column = colPOS; column <= colNotes; ++column)
        sgDefs->setColumnHidden(column, true);
    sgDefs->header()->setSectionsMovable(false);
    sgDefs->setSelectionMode(QAbstractItemView::SingleSelection);
    sgDefs->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The tree's branches are drawn in the text column.
    sgDefs->setTreePosition(colMain);
    // Groups open and close through the handlers below only.
    sgDefs->setItemsExpandable(false);
    sgDefs->setExpandsOnDoubleClick(false);
    sgDefs->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    // EndEdit casts the tree's delegate to this class, so no other delegate may be installed
    // later.
    sgDefs->setItemDelegate(new TDefCellDelegate(this));
    sgDefs->setContextMenuPolicy(Qt::CustomContextMenu);
    // Keys reach the tree itself, but its resizing is watched on the viewport, whose width is what
    // the columns share.
    sgDefs->installEventFilter(this);
    sgDefs->viewport()->installEventFilter(this);
    CreateMenus();
    connect(sgDefs, &QTreeWidget::currentItemChanged, this, &TEntryDefsGrid::sgDefsSelectCell);
    connect(sgDefs, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { sgDefsMouseUp(item); });
    connect(sgDefs, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        // The menu and its flag actions work on the current item, so the row under the pointer is
        // made current first. A click on empty space keeps the current one.
        if (QTreeWidgetItem* item = sgDefs->itemAt(point))
            sgDefs->setCurrentItem(item);
        pmDefGrid->popup(sgDefs->viewport()->mapToGlobal(point));
    });
    connect(btnDefAdd, &QPushButton::clicked, this, &TEntryDefsGrid::btnDefAddClick);
    connect(btnDefUp, &QPushButton::clicked, this, &TEntryDefsGrid::btnDefUpClick);
    connect(btnDefDown, &QPushButton::clicked, this, &TEntryDefsGrid::btnDefDownClick);
    connect(btnDefDel, &QPushButton::clicked, this, &TEntryDefsGrid::btnDefDelClick);
    btnDefAdd->setToolTip(_("Add new definition"));
    btnDefUp->setToolTip(_("Move up"));
    btnDefDown->setToolTip(_("Move down"));
    btnDefDel->setToolTip(_("Remove definition"));
    // Nothing is selected yet, so this starts with delete, up and down disabled.
    sgDefsSelectCell();
    UpdateColumnLayout();
}

void TEntryDefsGrid::CreateMenus()
{
    // Each column from colPOS to colNotes needs an entry here, because mmiViewDefColumnsClick uses
    // their actions without a null check.
    const struct {
        int Column;
        const char* Caption;
    } columns[] = {{colPOS, "&Part of Speech"}, {colCategory, "&Category"}, {colLevel, "&Level of Difficulty"},
                   {colFlagsText, "&Flags"},  {colFrequency, "F&requency"}, {colRank, "Ran&k"},
                   {colNotes, "No&tes"}};
    mmiViewDefAll = new QAction(_("&All"), this);
    mmiViewDefNone = new QAction(_("&None"), this);
    for (QAction* item : {mmiViewDefAll, mmiViewDefNone})
        item->setCheckable(true);
    connect(mmiViewDefAll, &QAction::triggered, this, &TEntryDefsGrid::mmiViewDefAllClick);
    connect(mmiViewDefNone, &QAction::triggered, this, &TEntryDefsGrid::mmiViewDefNoneClick);
    for (const auto& [column, caption] : columns) {
        QAction* item = new QAction(_(caption), this);
        item->setCheckable(true);
        // A plain copy, since a structured binding cannot be captured by a lambda before C++20.
        const int shownColumn = column;
        connect(item, &QAction::triggered, this, [this, shownColumn] {
            // Asks the tree for the present state instead of the action's check mark, which a
            // click has already flipped.
            SetColumnShown(shownColumn, !ColumnShown(shownColumn));
        });
        ColumnActions[column] = item;
    }

    pmDefGrid = new QMenu(sgDefs);
    pmiExtraColumns = CreateColumnMenu(_("&Extra Columns"), sgDefs);
    pmDefGrid->addMenu(pmiExtraColumns);
    pmDefGrid->addSeparator();
    pmiDefFlags = pmDefGrid->addMenu(_("Fla&gs"));
    pmiDefFlagAmended = pmiDefFlags->addAction(_("&Amended by User"));
    pmiDefFlagImported = pmiDefFlags->addAction(_("&Imported"));
    pmiDefFlagMandOnly = pmiDefFlags->addAction(_("&Mandarin Only"));
    pmiDefFlagCantOnly = pmiDefFlags->addAction(_("&Cantonese Only"));
    pmiUserFlag1 = pmDefGrid->addAction(_("User Flag &1"));
    pmiUserFlag2 = pmDefGrid->addAction(_("User Flag &2"));
    for (QAction* item : {pmiDefFlagAmended, pmiDefFlagImported, pmiDefFlagMandOnly, pmiDefFlagCantOnly,
                          pmiUserFlag1, pmiUserFlag2})
        item->setCheckable(true);
    // Shown, but the program sets these two.
    pmiDefFlagAmended->setEnabled(false);
    pmiDefFlagImported->setEnabled(false);
    connect(pmDefGrid, &QMenu::aboutToShow, this, &TEntryDefsGrid::pmDefGridPopup);
    connect(pmiDefFlagMandOnly, &QAction::triggered, this, &TEntryDefsGrid::pmiDefFlagMandOnlyClick);
    connect(pmiDefFlagCantOnly, &QAction::triggered, this, &TEntryDefsGrid::pmiDefFlagCantOnlyClick);
    connect(pmiUserFlag1, &QAction::triggered, this, &TEntryDefsGrid::pmiUserFlag1Click);
    connect(pmiUserFlag2, &QAction::triggered, this, &TEntryDefsGrid::pmiUserFlag2Click);
}

QMenu* TEntryDefsGrid::CreateColumnMenu(const QString& Title, QWidget* Parent)
{
    // The actions belong to the grid and are shared by each menu made here, so the check marks
    // agree in all of them. They must exist before this is called.
    QMenu* menu = new QMenu(Title, Parent);
    menu->addAction(mmiViewDefAll);
    menu->addAction(mmiViewDefNone);
    menu->addSeparator();
    // Goes through the array by column number, so the menu follows the order of the columns; slots
    // without an action are skipped.
    for (QAction* item : ColumnActions) {
        if (item)
            menu->addAction(item);
    }
    connect(menu, &QMenu::aboutToShow, this, &TEntryDefsGrid::mmiViewDefColumnsClick);
    return menu;
}

// ---- filling -------------------------------------------------------------

void TEntryDefsGrid::BeginGridUpdate()
{
    // Stops repainting while many rows are filled. EndGridUpdate must follow, or the tree stays
    // frozen.
    sgDefs->setUpdatesEnabled(false);
}

void TEntryDefsGrid::EndGridUpdate()
{
    sgDefs->setUpdatesEnabled(true);
    // The rows around the current one may be new, so the buttons are worked out again.
    sgDefsSelectCell();
}

void TEntryDefsGrid::ClearGrid()
{
    // takeChildren hands the headings over to the caller, so they are deleted here; their
    // definition rows go with them.
    qDeleteAll(sgDefs->invisibleRootItem()->takeChildren());
}

// Returns the position among the headings, which AddChildRow, GroupChildCount and SetGroupExpanded
// take as Group. It is not a row number as RowItem counts them.
int TEntryDefsGrid::AddHeadingRow(quint8 Language, const QString& Name)
{
    auto* item = new QTreeWidgetItem(sgDefs);
    item->setData(colLangID, NumberRole, Language);
    item->setText(colLangID, QString::number(Language));
    item->setText(colMain, Name);
    // IsHeading looks for this mark, which definition rows never get.
    item->setData(colMain, HeadingRole, true);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setFirstColumnSpanned(false);
    QFont font = item->font(colMain);
    font.setBold(true);
    item->setFont(colMain, font);
    return sgDefs->topLevelItemCount() - 1;
}

// The counterpart of RowCells: a cell written here under NumberRole or as text must be read there
// the same way. A Group that does not exist adds nothing.
void TEntryDefsGrid::AddChildRow(int Group, const TDefinitionCells& Cells)
{
    QTreeWidgetItem* heading = sgDefs->topLevelItem(Group);
    if (!heading)
        return;
    auto* item = new QTreeWidgetItem(heading);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    item->setData(colLangID, NumberRole, Cells.Language);
    item->setText(colLangID, QString::number(Cells.Language));
    item->setText(colMain, Cells.Text);
    item->setText(colPOS, Cells.PartOfSpeech);
    item->setText(colCategory, Cells.Category);
    SetNumberCell(item, colLevel, Cells.Level);
    SetNumberCell(item, colFrequency, Cells.Frequency);
    SetNumberCell(item, colRank, Cells.Rank);
    item->setText(colNotes, Cells.Notes);
    item->setData(colFlags, NumberRole, Cells.Flags);
    // The flag letters and the tooltip are derived, so this comes after the flags and notes are
    // set.
    RefreshRow(item);
}

int TEntryDefsGrid::GroupChildCount(int Group) const
{
    const QTreeWidgetItem* heading = sgDefs->topLevelItem(Group);
    return heading ? heading->childCount() : 0;
}

void TEntryDefsGrid::SetGroupExpanded(int Group, bool Expanded)
{
    if (QTreeWidgetItem* heading = sgDefs->topLevelItem(Group))
        heading->setExpanded(Expanded);
}

// Has to follow each change of the flags or the notes, which feed the letters and the tooltip of
// the text column.
void TEntryDefsGrid::RefreshRow(QTreeWidgetItem* Item)
{
    // colFlagsTextGetText and sgDefsCellHint.
    if (IsHeading(Item))
        return;
    Item->setText(colFlagsText, FormatDefFlagLetters(quint8(NumberCell(Item, colFlags)), false));
    Item->setText(colFlags, QString::number(NumberCell(Item, colFlags)));
    Item->setToolTip(colMain, Item->text(colNotes));
}

// ---- rows ------------------------------------------------------------------

int TEntryDefsGrid::RowCount() const
{
    int count = 0;
    for (int i = 0; i < sgDefs->topLevelItemCount(); ++i)
        count += 1 + sgDefs->topLevelItem(i)->childCount();
    return count;
}

// Rows count headings and definitions from the top, in closed groups too. With groups of 2 and 1
// definitions, row 4 is not in the first group, which takes up 3 rows; the remaining 1 gives the
// first child of the second. Numbers outside the grid give null.
QTreeWidgetItem* TEntryDefsGrid::RowItem(int Row) const
{
    if (Row < 0)
        return nullptr;
    for (int i = 0; i < sgDefs->topLevelItemCount(); ++i) {
        QTreeWidgetItem* heading = sgDefs->topLevelItem(i);
        if (Row == 0)
            return heading;
        if (Row <= heading->childCount())
            return heading->child(Row - 1);
        Row -= 1 + heading->childCount();
    }
    return nullptr;
}

// The inverse of RowItem, with -1 for null or an item not in the grid. In groups of 2 and 1
// definitions, the second group's child gives 3 + 1 + 0 = 4.
int TEntryDefsGrid::RowOf(const QTreeWidgetItem* Item) const
{
    int row = 0;
    for (int i = 0; Item && i < sgDefs->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* heading = sgDefs->topLevelItem(i);
        if (heading == Item)
            return row;
        const int child = heading->indexOfChild(const_cast<QTreeWidgetItem*>(Item));
        if (child >= 0)
            return row + 1 + child;
        row += 1 + heading->childCount();
    }
    return -1;
}

bool TEntryDefsGrid::IsHeading(const QTreeWidgetItem* Item)
{
    return Item && Item->data(colMain, HeadingRole).toBool();
}

// Definitions sit directly under their heading, so the parent is the answer.
QTreeWidgetItem* TEntryDefsGrid::HeadingOf(QTreeWidgetItem* Item) const
{
    if (!Item)
        return nullptr;
    return IsHeading(Item) ? Item : Item->parent();
}

int TEntryDefsGrid::SelectedRow() const
{
    return RowOf(sgDefs->currentItem());
}

void TEntryDefsGrid::SelectRow(int Row)
{
    QTreeWidgetItem* item = RowItem(Row);
    sgDefs->setCurrentItem(item);
    if (item)
        sgDefs->scrollToItem(item);
    // Called even when the current item stays the same: after a move or a deletion its neighbours
    // differ, though no change signal need come.
    sgDefsSelectCell();
}

QList<QTreeWidgetItem*> TEntryDefsGrid::DefinitionItems() const
{
    QList<QTreeWidgetItem*> items;
    // Ends at the first number without an item. The list keeps the order on screen, headings left
    // out.
    for (int row = 0; QTreeWidgetItem* item = RowItem(row); ++row) {
        if (!IsHeading(item))
            items.append(item);
    }
    return items;
}

TDefinitionCells TEntryDefsGrid::RowCells(const QTreeWidgetItem* Item)
{
    TDefinitionCells cells;
    // Numbers come from NumberRole, not from the text, whose grouping commas would not parse.
    cells.Language = quint8(NumberCell(Item, colLangID));
    cells.Text = Item->text(colMain);
    cells.PartOfSpeech = Item->text(colPOS);
    cells.Category = Item->text(colCategory);
    cells.Level = quint8(NumberCell(Item, colLevel));
    cells.Frequency = qint32(NumberCell(Item, colFrequency));
    cells.Rank = qint32(NumberCell(Item, colRank));
    cells.Notes = Item->text(colNotes);
    cells.Flags = quint8(NumberCell(Item, colFlags));
    return cells;
}

void TEntryDefsGrid::Changed()
{
    // The callback may be unset, and changes then go unreported.
    if (UpdateOkButton)
        UpdateOkButton();
}

// ---- adding, removing, moving --------------------------------------------

void TEntryDefsGrid::AddDefinitionRow(const QString& Text, int NearRow)
{
    EndEdit();
    // The group is taken before empty rows go, so that removing the
    // selected row cannot move NearRow into the next language.
    QTreeWidgetItem* heading = HeadingOf(RowItem(NearRow));
    // With nothing selected NearRow is -1 and the first language takes the new row. With no
    // headings at all, nothing is added.
    if (!heading)
        heading = sgDefs->topLevelItem(0);
    RemoveEmptyDefinitionRows();
    if (!heading)
        return;
    heading->setExpanded(true);
    const TDictionary* dict = GetDictionary();
    TDefinitionCells cells;
    cells.Language = quint8(NumberCell(heading, colLangID));
    // Counted up before use, so each added row gets a higher rank than the one added before it.
    cells.Rank = ++DefinitionCounter;
    cells.PartOfSpeech = dict->GetLabelText(0, dict->PartsOfSpeech);
    cells.Category = dict->GetLabelText(0, dict->Categories);
    cells.Flags = dfUserAmended;
    cells.Text = Text;
    // Appended as the last child, which is how the next line finds the new row.
    AddChildRow(sgDefs->indexOfTopLevelItem(heading), cells);
    SelectRow(RowOf(heading->child(heading->childCount() - 1)));
    Changed();
}

void TEntryDefsGrid::RemoveEmptyDefinitionRows()
{
    // Goes from the bottom up, so that a deletion does not shift the rows still to be looked at.
    // Row 0 is a heading and is left out.
    for (int row = RowCount() - 1; row >= 1; --row) {
        QTreeWidgetItem* item = RowItem(row);
        if (IsHeading(item) || !item->text(colMain).trimmed().isEmpty())
            continue;
        QTreeWidgetItem* heading = item->parent();
        // The first row of a language stays even when empty.
        if (heading->indexOfChild(item) == 0)
            continue;
        // Noted before the deletion, as the tree picks another current item itself. The row above
        // is a definition of the same language, because first rows are kept.
        const bool selected = sgDefs->currentItem() == item;
        delete item;
        if (selected)
            SelectRow(row - 1);
    }
}

void TEntryDefsGrid::btnDefAddClick()
{
    // The new row becomes the current one, so the editor opens in its empty text cell.
    AddDefinitionRow(QString(), SelectedRow());
    if (QTreeWidgetItem* item = sgDefs->currentItem())
        sgDefs->editItem(item, colMain);
}

void TEntryDefsGrid::MoveSelected(int Step)
{
    EndEdit();
    QTreeWidgetItem* item = sgDefs->currentItem();
    if (!item || IsHeading(item))
        return;
    QTreeWidgetItem* heading = item->parent();
    const int index = heading->indexOfChild(item);
    const int target = index + Step;
    // A definition cannot leave its language: at the top or bottom of the group the step does
    // nothing.
    if (target < 0 || target >= heading->childCount())
        return;
    heading->takeChild(index);
    // The target needs no correction after the removal: moving A down in A, B, C leaves B, C, and
    // inserting at 1 gives B, A, C.
    heading->insertChild(target, item);
    // Taking the item out made another one current, so it is selected again at its new row.
    SelectRow(RowOf(item));
    Changed();
}

void TEntryDefsGrid::btnDefUpClick()
{
    MoveSelected(-1);
}

void TEntryDefsGrid::btnDefDownClick()
{
    MoveSelected(1);
}

void TEntryDefsGrid::btnDefDelClick()
{
    EndEdit();
    QTreeWidgetItem* item = sgDefs->currentItem();
    if (!item || IsHeading(item))
        return;
    // Taken while the item still exists. It is at least 1, as a heading stands above each
    // definition, so row - 1 is valid.
    const int row = RowOf(item);
    delete item;
    SelectRow(row - 1);
    Changed();
}

void TEntryDefsGrid::sgDefsSelectCell()
{
    const int row = SelectedRow();
    const QTreeWidgetItem* item = RowItem(row);
    const bool definition = item && !IsHeading(item);
    const QTreeWidgetItem* above = RowItem(row - 1);
    const QTreeWidgetItem* below = RowItem(row + 1);
    btnDefDel->setEnabled(definition);
    // From row 2 on there is a row above that may be a definition; row 1 is directly under the
    // first heading. The heading tests keep a row from moving past its group.
    btnDefUp->setEnabled(definition && row >= 2 && !IsHeading(above));
    btnDefDown->setEnabled(definition && below && !IsHeading(below));
}

// ---- editing ---------------------------------------------------------------

bool TEntryDefsGrid::sgDefsEditAccept(QTreeWidgetItem* Item, int Column, const QVariant& Value)
{
    if (!Item || IsHeading(Item) || Column == colFlagsText || Column == colFlags || Column == colLangID)
        return false;
    if (IsNumberColumn(Column)) {
        const qint64 value = Value.toLongLong();
        // Opening an editor and closing it with the same value must not mark the row as changed by
        // the user.
        if (value == NumberCell(Item, Column))
            return false;
        SetNumberCell(Item, Column, value);
    } else {
        const QString text = Value.toString();
        if (text == Item->text(Column))   // compared exactly
            return false;
        Item->setText(Column, text);
    }
    // Set before RefreshRow, so that the letters show the new flag at once.
    Item->setData(colFlags, NumberRole, NumberCell(Item, colFlags) | dfUserAmended);
    RefreshRow(Item);
    Changed();
    return true;
}

void TEntryDefsGrid::EndEdit()
{
    static_cast<TDefCellDelegate*>(sgDefs->itemDelegate())->EndEdit();
}

// ---- flags -----------------------------------------------------------------

void TEntryDefsGrid::pmDefGridPopup()
{
    // Runs each time the menu opens and fits it to the current row. On a heading the flag items
    // are hidden and flags counts as 0.
    const QTreeWidgetItem* item = sgDefs->currentItem();
    const bool definition = item && !IsHeading(item);
    pmiDefFlags->menuAction()->setVisible(definition);
    pmiUserFlag1->setVisible(definition);
    pmiUserFlag2->setVisible(definition);
    const TBWOptions* options = GetOptions();
    // Read at each opening, so a changed option text appears the next time.
    pmiUserFlag1->setText(options->UserFlag1Text);
    pmiUserFlag2->setText(options->UserFlag2Text);
    const quint8 flags = definition ? quint8(NumberCell(item, colFlags)) : 0;
    pmiDefFlagAmended->setChecked(flags & dfUserAmended);
    pmiDefFlagImported->setChecked(flags & dfImported);
    pmiDefFlagMandOnly->setChecked(flags & dfMandOnly);
    pmiDefFlagCantOnly->setChecked(flags & dfCantOnly);
    pmiUserFlag1->setChecked(flags & dfUserFlag1);
    pmiUserFlag2->setChecked(flags & dfUserFlag2);
}

void TEntryDefsGrid::ToggleRowFlag(quint8 Flag)
{
    QTreeWidgetItem* item = sgDefs->currentItem();
    if (!item || IsHeading(item))
        return;
    const quint8 flags = quint8(NumberCell(item, colFlags));
    // The exclusive or turns the flag on or off, while the amended flag is added on both paths.
    item->setData(colFlags, NumberRole, quint8((flags ^ Flag) | dfUserAmended));
    RefreshRow(item);
    Changed();
}

void TEntryDefsGrid::pmiDefFlagMandOnlyClick()
{
    ToggleRowFlag(dfMandOnly);
}

void TEntryDefsGrid::pmiDefFlagCantOnlyClick()
{
    ToggleRowFlag(dfCantOnly);
}

void TEntryDefsGrid::pmiUserFlag1Click()
{
    ToggleRowFlag(dfUserFlag1);
}

void TEntryDefsGrid::pmiUserFlag2Click()
{
    ToggleRowFlag(dfUserFlag2);
}

// ---- columns ---------------------------------------------------------------

bool TEntryDefsGrid::ColumnShown(int Column) const
{
    // The text column and the two internal columns are outside this range and count as not shown,
    // so the menu and the layout leave them alone.
    return Column >= colPOS && Column <= colNotes && !sgDefs->isColumnHidden(Column);
}

void TEntryDefsGrid::SetColumnShown(int Column, bool Shown)
{
    if (Column < colPOS || Column > colNotes)
        return;
    sgDefs->setColumnHidden(Column, !Shown);
    // Brings the check marks in line with the tree, also when the call did not come from the menu.
    mmiViewDefColumnsClick();
    UpdateColumnLayout();
}

void TEntryDefsGrid::mmiViewDefColumnsClick()
{
    int shown = 0;
    for (int column = colPOS; column <= colNotes; ++column) {
        ColumnActions[column]->setChecked(ColumnShown(column));
        shown += ColumnShown(column) ? 1 : 0;
    }
    // colNotes - colPOS + 1 is the number of optional columns. With some but not all shown,
    // neither All nor None is checked.
    mmiViewDefAll->setChecked(shown == colNotes - colPOS + 1);
    mmiViewDefNone->setChecked(shown == 0);
}

void TEntryDefsGrid::mmiViewDefAllClick()
{
    for (int column = colPOS; column <= colNotes; ++column)
        sgDefs->setColumnHidden(column, false);
    mmiViewDefColumnsClick();
    UpdateColumnLayout();
}

void TEntryDefsGrid::mmiViewDefNoneClick()
{
    for (int column = colPOS; column <= colNotes; ++column)
        sgDefs->setColumnHidden(column, true);
    mmiViewDefColumnsClick();
    UpdateColumnLayout();
}

void TEntryDefsGrid::UpdateColumnLayout()
{
    // Optional columns but the notes have fixed widths; the rest is shared. With a viewport of
    // 601, one label column and the frequency take 56 + 84 = 140. Of the 461 left, the notes get
    // 230 and the text 231, unless a minimum is larger.
    bool any = false;
    int others = 0;
    for (int column = colPOS; column <= colNotes; ++column) {
        if (!ColumnShown(column))
            continue;
        any = true;
        if (column != colNotes) {
            const int width = column == colFrequency || column == colRank ? NumberColumnWidth : NarrowColumnWidth;
            sgDefs->setColumnWidth(column, width);
            others += width;
        }
    }
    // The text column has no title, so a header without optional columns would be empty.
    sgDefs->setHeaderHidden(!any);
    // The text and the notes share the free width, each kept readable.
    const int free = qMax(0, sgDefs->viewport()->width() - others);
    const bool notes = ColumnShown(colNotes);
    int text = notes ? free - free / 2 : free;
    int notesWidth = notes ? free / 2 : 0;
    // The minimum may push the total past the viewport; readable columns matter more here than
    // fitting.
    text = qMax(text, MinTextWidth);
    if (notes)
        notesWidth = qMax(notesWidth, MinNotesWidth);
    sgDefs->setColumnWidth(colMain, text);
    if (notes)
        sgDefs->setColumnWidth(colNotes, notesWidth);
}

// ---- keys and clicks -------------------------------------------------------

bool TEntryDefsGrid::sgDefsKeyDown(int Key, Qt::KeyboardModifiers Modifiers)
{
    QTreeWidgetItem* item = sgDefs->currentItem();
    // The tree's edit triggers leave out the edit key, so F2 is handled here and opens the text
    // cell whichever column is current.
    if (Key == Qt::Key_F2 && Modifiers == Qt::NoModifier && item && !IsHeading(item) && RowOf(item) != 0) {
        sgDefs->editItem(item, colMain);
        return true;
    }
    return false;
}

bool TEntryDefsGrid::sgDefsKeyUp(int Key, Qt::KeyboardModifiers Modifiers)
{
    QTreeWidgetItem* item = sgDefs->currentItem();
    // Also false for no current item, so the code below has a heading and topLevelItem(0) exists.
    if (!IsHeading(item))
        return false;
    const bool keypad = Modifiers & Qt::KeypadModifier;
    if (Key == Qt::Key_Left || (keypad && Key == Qt::Key_Minus)) {
        item->setExpanded(false);
    } else if (Key == Qt::Key_Right || (keypad && Key == Qt::Key_Plus)) {
        item->setExpanded(true);
    } else if (keypad && Key == Qt::Key_Asterisk) {
        // The first group decides for all: if it is open every group closes, otherwise every group
        // opens.
        const bool open = !sgDefs->topLevelItem(0)->isExpanded();
        for (int i = 0; i < sgDefs->topLevelItemCount(); ++i)
            sgDefs->topLevelItem(i)->setExpanded(open);
    } else {
        return false;
    }
    return true;
}

void TEntryDefsGrid::sgDefsMouseUp(QTreeWidgetItem* Item)
{
    if (IsHeading(Item))
        Item->setExpanded(!Item->isExpanded());
}

bool TEntryDefsGrid::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == sgDefs && (Event->type() == QEvent::KeyPress || Event->type() == QEvent::KeyRelease)) {
        auto* key = static_cast<QKeyEvent*>(Event);
        // True stops the press here; false lets the tree handle it, so the arrow keys still move
        // the selection.
        if (Event->type() == QEvent::KeyPress)
            return sgDefsKeyDown(key->key(), key->modifiers());
        // A held key sends repeated releases, which would flip the groups back and forth; just the
        // real one counts.
        if (!key->isAutoRepeat())
            sgDefsKeyUp(key->key(), key->modifiers());
    } else if (Watched == sgDefs->viewport() && Event->type() == QEvent::Resize) {
        UpdateColumnLayout();
    }
    return QObject::eventFilter(Watched, Event);
}
