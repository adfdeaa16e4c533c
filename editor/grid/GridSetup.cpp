// The word grid joined to the window: its model, order, header and cells
// on grdDoc, the panel's caption, the cell menu pmDocEdit and the header
// menu pmGridFixed from one table of actions (through aclDocGrid and the
// window's dispatcher), and the grid's events bound to the window's
// handlers.
#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/grid/DocGridDelegate.h"
#include "editor/grid/DocGridHeader.h"
#include "editor/grid/DocGridModel.h"
#include "editor/grid/DocGridProxy.h"
#include "editor/grid/GridCells.h"
#include "editor/grid/GridPanel.h"
#include "platform/widgets/FocusFrameStyle.h"

namespace {

using F = TfrmDocViewer;
using THandler = void (*)(F&, QAction*);

// The grid's own face: Tahoma at 12 points (the word cells use their
// words' fonts), rows 30 pixels high.
constexpr int GridFontSize = 12;
constexpr int GridRowHeight = 30;

struct TGridActionRow {
    const char* Name;
    const char* Caption;
    const char* Hint;   // nullptr: the caption
    bool Checkable;
    // The sort style of the two style items.
    int Tag;
    THandler Execute;
    // nullptr: the state is set when the menu opens.
    THandler Update = nullptr;
    // A key of the grid (only while it has the focus), or none.
    const char* GridKeys = nullptr;
};

constexpr TGridActionRow GridActions[] = {
    // The cell menu.
    {"actAutoFitGridCols", "Auto arrange grid", "Auto fit grid columns", true, 0,
     [](F& f, QAction*) { f.actGridAutoArrangeExecute(); }},
    {"pmiEditCopyAll", "Copy All", nullptr, false, 0, [](F& f, QAction*) { f.pmiEditCopyAllClick(); }},
    {"pmiEditCopyColumn", "Copy Column(s)", nullptr, false, 0, [](F& f, QAction*) { f.pmiEditCopyColumnClick(); }},
    // Ctrl+C in the grid copies its selected cells; the table's own copy
    // took the current cell alone, past the program's clipboard.
    {"pmiEditCopy", "Copy", nullptr, false, 0, [](F& f, QAction*) { f.pmiEditCopyClick(); }, nullptr, "Ctrl+C"},
    {"pmiEditPaste", "Paste", nullptr, false, 0, [](F& f, QAction*) { f.pmiEditPasteClick(); }},
    {"pmiEditBlank", "Blank", nullptr, false, 0, [](F& f, QAction*) { f.pmiEditBlankClick(); }},
    {"pmiDocGridClearFilters", "Clear Column Filter", nullptr, false, 0,
     [](F& f, QAction*) { f.pmiDocGridClearFiltersClick(); }},
    {"pmiDocGridFilterBySel", "Filter Column By Selection", nullptr, false, 0,
     [](F& f, QAction*) { f.pmiDocGridFilterBySelClick(); }},
    {"pmiDocGridWordFormat", "Word Format...", nullptr, false, 0, [](F& f, QAction*) { f.EditWordFormat(); }},
    {"pmiDocGridWordLocked", "Word Locked", nullptr, true, 0,
     [](F& f, QAction* a) { f.pmiWordLockedClick(a->isChecked()); }},
    {"pmiDocGridWordChecked", "Word Checked", nullptr, true, 0,
     [](F& f, QAction* a) { f.pmiWordCheckedClick(a->isChecked()); }},
    // The header menu.
    {"pmiGridClearAll", "Clear All Filters and Sort Orders", nullptr, false, 0,
     [](F& f, QAction*) { f.ClearGridSortsAndFilters(); }},
    {"pmiGridSortAsc", "Sort Column (Ascending)", nullptr, true, 0, [](F& f, QAction*) { f.pmiGridSortAscClick(); }},
    {"pmiGridSortDesc", "Sort Column (Descending)", nullptr, true, 0,
     [](F& f, QAction*) { f.pmiGridSortDescClick(); }},
    {"pmiColFilterClear", "Column Filter - None", nullptr, false, 0, [](F& f, QAction*) { f.pmiColFilterClearClick(); }},
    {"pmiColFilterBlank", "Column Filter - Blanks", nullptr, false, 0,
     [](F& f, QAction*) { f.pmiColFilterBlankClick(); }},
    {"pmiColFilterNonBlank", "Column Filter - Non-blanks", nullptr, false, 0,
     [](F& f, QAction*) { f.pmiColFilterNonBlankClick(); }},
    {"pmiColFilterCustom", "Column Filter - Custom...", nullptr, false, 0,
     [](F& f, QAction*) { f.pmiColFilterCustomClick(); }},
    {"mmiPresetListWordsByFreq", "List Words By Frequency", nullptr, false, 0,
     [](F& f, QAction*) { f.mmiPresetListWordsByFreqClick(); }},
    {"mmiPresetDistinctNoDefs", "List Words Without Definitions", nullptr, false, 0,
     [](F& f, QAction*) { f.mmiPresetDistinctNoDefsClick(); }},
    {"pmiGridSortFreq", "Sort Rows by Word Frequency", nullptr, true, gssFrequency,
     [](F& f, QAction* a) { f.pmiGridSortOptionClick(a); }},
    {"pmiGridSortLength", "Sort Columns by Text Length", nullptr, true, gssTextLength,
     [](F& f, QAction* a) { f.pmiGridSortOptionClick(a); }},
    {"pmiGridDistinctRows", "Distinct Rows", nullptr, true, 0, [](F& f, QAction*) { f.GridFilterDistinctRows(); }},
    // The "View" page's button.
    {"actShowWordLocks", "Show Word Locks", "Show word locks in document grid", true, 0,
     [](F& f, QAction*) { f.btnShowWordLocksClick(); }, [](F& f, QAction* a) { a->setChecked(f.GridShowLocks); }},
};

QAction* MakeGridAction(F& Form, const TGridActionRow& Row)
{
    auto* action = new QAction(QString::fromUtf8(Row.Caption), &Form);
    action->setObjectName(QLatin1String(Row.Name));
    action->setToolTip(QString::fromUtf8(Row.Hint ? Row.Hint : Row.Caption));
    action->setCheckable(Row.Checkable);
    action->setData(Row.Tag);
    const THandler execute = Row.Execute;
    const THandler update = Row.Update;
    TActionList::TUpdate updateRule;
    if (update)
        updateRule = [&Form, update](QAction* a) { update(Form, a); };
    if (Row.GridKeys)
        action->setShortcut(QKeySequence(QLatin1String(Row.GridKeys)));
    Form.aclDocGrid.Add(action, [&Form, action, execute] { execute(Form, action); }, updateRule,
                        Row.GridKeys ? Form.grdDoc : nullptr);
    return action;
}

QMenu* NewMenu(QWidget* Owner, const char* Name, const char* Caption = "")
{
    auto* menu = new QMenu(QString::fromUtf8(Caption), Owner);
    menu->setObjectName(QLatin1String(Name));
    return menu;
}

// An event hook for a widget of the grid: the window's handlers see the
// events they need without the widgets being subclassed.
class TEventHook : public QObject {
public:
    using TFilter = std::function<bool(QEvent*)>;
    TEventHook(QObject* Watched, TFilter Filter) : QObject(Watched), m_filter(std::move(Filter))
    {
        Watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* Event) override { return m_filter(Event); }

private:
    TFilter m_filter;
};

// The grid lines light grey; the focus frame the program's.
class TGridStyle : public TFocusFrameStyle {
public:
    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* Return) const override
    {
        if (Hint == SH_Table_GridLineColor)
            return int(QColor(Qt::lightGray).rgba());
        return TFocusFrameStyle::styleHint(Hint, Option, Widget, Return);
    }
};

// Enter's move: the cell below becomes current (and selected).
void MoveGridCellDown(QTableView& Grid)
{
    const QModelIndex below = Grid.currentIndex().siblingAtRow(Grid.currentIndex().row() + 1);
    if (below.isValid())
        Grid.setCurrentIndex(below);
}

// The top-left cell: a button with the grid's first picture over the
// table's corner, which would select all.
QToolButton* MakeCornerButton(QAbstractButton& Corner)
{
    auto* button = new QToolButton(&Corner);
    button->setObjectName(QStringLiteral("grdDocCorner"));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(QIcon(QStringLiteral(":/editor/icons/grid-reset.svg")));
    button->setToolTip(QStringLiteral("Reset sorts and filters"));
    new TEventHook(&Corner, [button, &Corner](QEvent* Event) {
        if (Event->type() == QEvent::Resize)
            button->setGeometry(Corner.rect());
        return false;
    });
    return button;
}

}  // namespace

void TfrmDocViewer::SetUpDocGrid()
{
    grdDocRows = new TDocGridModel(*this, this);
    grdDocOrder = new TDocGridProxy(*grdDocRows, this);
    grdDocHeader = new TDocGridHeader(grdDoc);
    grdDocHeader->setObjectName(QStringLiteral("grdDocHeader"));
    grdDocCells = new TDocGridDelegate(this);
    grdDocCells->SetLockPicture(QIcon(QStringLiteral(":/editor/icons/lock.svg")));
    grdDoc->setHorizontalHeader(grdDocHeader);
    grdDoc->setModel(grdDocOrder);
    grdDoc->setItemDelegate(grdDocCells);
    auto* style = new TGridStyle;
    style->setParent(grdDoc);
    grdDoc->setStyle(style);
    grdDoc->setFont(QFont(QStringLiteral("Tahoma"), GridFontSize));
    grdDoc->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grdDoc->setSelectionBehavior(QAbstractItemView::SelectItems);
    grdDoc->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // Tab goes on to the window's next control, as everywhere else; the
    // arrow keys move between cells. Tab from cell to cell kept the focus
    // in the grid for good.
    grdDoc->setTabKeyNavigation(false);
    grdDoc->setContextMenuPolicy(Qt::CustomContextMenu);
    grdDoc->setMouseTracking(true);
    grdDoc->setWordWrap(false);
    grdDoc->verticalHeader()->setDefaultSectionSize(GridRowHeight);
    grdDoc->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grdDoc->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grdDoc->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    pnlDocGridCaption = new TDocGridCaption(pnlDocGrid);
    pnlDocGridCaption->setObjectName(QStringLiteral("pnlDocGridCaption"));
    pnlDocGridCaption->setText(QStringLiteral("Word Grid"));
    pnlDocGridCaption->setToolTip(QStringLiteral("Double-click to collapse or restore the word grid"));
    static_cast<QVBoxLayout*>(pnlDocGrid->layout())->insertWidget(0, pnlDocGridCaption);

    SetUpDispatcher(aclDocGrid);
    for (const TGridActionRow& row : GridActions)
        MakeGridAction(*this, row);
    actShowWordLocks = findChild<QAction*>(QStringLiteral("actShowWordLocks"));
    actShowWordLocks->setIcon(QIcon(QStringLiteral(":/editor/icons/lock.svg")));
    actAutoFitGridCols = findChild<QAction*>(QStringLiteral("actAutoFitGridCols"));
    pmiGridSortFreq = findChild<QAction*>(QStringLiteral("pmiGridSortFreq"));
    pmiGridSortLength = findChild<QAction*>(QStringLiteral("pmiGridSortLength"));
    pmiGridDistinctRows = findChild<QAction*>(QStringLiteral("pmiGridDistinctRows"));
    SetUpDocGridMenus();
    ConnectDocGrid();
}

void TfrmDocViewer::SetUpDocGridMenus()
{
    const auto item = [this](const char* name) { return findChild<QAction*>(QLatin1String(name)); };
    const auto fill = [&item](QMenu* menu, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (*name)
                menu->addAction(item(name));
            else
                menu->addSeparator();
        }
    };
    pmDocEdit = NewMenu(this, "pmDocEdit");
    fill(pmDocEdit, {"actAutoFitGridCols", "", "pmiEditCopyAll", "pmiEditCopyColumn", "pmiEditCopy", "pmiEditPaste",
                     "pmiEditBlank", "", "pmiDocGridClearFilters", "pmiDocGridFilterBySel", "",
                     "pmiDocGridWordFormat", "pmiDocGridWordLocked", "pmiDocGridWordChecked"});
    pmGridFixed = NewMenu(this, "pmGridFixed");
    fill(pmGridFixed, {"pmiGridClearAll", "", "pmiGridSortAsc", "pmiGridSortDesc", "", "pmiColFilterClear",
                       "pmiColFilterBlank", "pmiColFilterNonBlank", "pmiColFilterCustom", ""});
    pmGridPresets = NewMenu(this, "pmGridPresets", "Presets");
    fill(pmGridPresets, {"mmiPresetListWordsByFreq", "mmiPresetDistinctNoDefs"});
    pmGridAdvanced = NewMenu(this, "pmGridAdvanced", "Advanced");
    fill(pmGridAdvanced, {"pmiGridSortFreq", "pmiGridSortLength", "pmiGridDistinctRows"});
    pmGridFixed->addMenu(pmGridPresets);
    pmGridFixed->addMenu(pmGridAdvanced);
    connect(pmDocEdit, &QMenu::aboutToShow, this, &TfrmDocViewer::pmDocEditPopup);
    connect(pmGridFixed, &QMenu::aboutToShow, this, &TfrmDocViewer::pmGridFixedPopup);
}

void TfrmDocViewer::ConnectDocGrid()
{
    grdDocCells->SetEditorSetup([this](const QModelIndex& Index, QStringList& Items) {
        TBWDocument& doc = *GetCurrentDocument();
        const int word = GridRowToWord(Index.row());
        const TGridEditorKind kind = GridEditorKind(doc, *this, Index.column(), word);
        if (kind == gekCombo)
            Items = GridComboItems(doc, *this, Index.column(), word);
        return kind;
    });
    grdDocCells->SetCommit([this](const QModelIndex& Index, const QString& Text) {
        grdDocCellValidate(Index.column(), Index.row(), Text);
    });
    grdDocCells->SetMoveDown([this] { MoveGridCellDown(*grdDoc); });
    connect(grdDoc->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        int left, top, right, bottom;
        if (!m_gridSelecting && GridSelectionBounds(left, top, right, bottom))
            ChangeGridSelection(left, top, right, bottom, true);
    });
    connect(grdDoc, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& Index) { grdDocClickCell(Index.column(), Index.row()); });
    connect(grdDoc, &QWidget::customContextMenuRequested, this, [this](const QPoint& Place) {
        const QModelIndex index = grdDoc->indexAt(Place);
        if (index.isValid())
            grdDocRightClickCell(index.column(), index.row(), grdDoc->viewport()->mapToGlobal(Place));
    });
    // A header press would make the table select the whole column, and
    // with it every word of the document, before the click sorts: a click
    // on a header only sorts.
    disconnect(grdDocHeader, &QHeaderView::sectionPressed, grdDoc, nullptr);
    disconnect(grdDocHeader, &QHeaderView::sectionEntered, grdDoc, nullptr);
    connect(grdDocHeader, &QHeaderView::sectionClicked, this, [this](int Column) { grdDocFixedCellClick(Column); });
    connect(grdDocHeader, &TDocGridHeader::DropDownClicked, this,
            [this](int Column, const QPoint& Below) { grdDocFixedDropDownClick(Column, Below); });
    connect(grdDocHeader, &TDocGridHeader::ColumnSizeEnded, this, [this](int Column) { grdDocEndColumnSize(Column); });
    connect(grdDocHeader, &QWidget::customContextMenuRequested, this, [this](const QPoint& Place) {
        const int column = grdDocHeader->logicalIndexAt(Place);
        if (column >= 0)
            grdDocRightClickCell(column, -1, grdDocHeader->mapToGlobal(Place));
    });
    connect(pnlDocGridCaption, &TDocGridCaption::Clicked, this, [this] { pnlDocGridCaptionClick(); });
    connect(pnlDocGridCaption, &TDocGridCaption::DoubleClicked, this, [this] { pnlDocGridCaptionDBlClick(); });

    // Enter goes to the cell below without opening its editor.
    new TEventHook(grdDoc, [this](QEvent* Event) {
        if (Event->type() != QEvent::KeyPress || grdDocCells->OpenEditor())
            return false;
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        MoveGridCellDown(*grdDoc);
        return true;
    });
    // The viewport resizes with the panel and as the scroll bars come and
    // go; the row under the mouse shows lighter.
    new TEventHook(grdDoc->viewport(), [this](QEvent* Event) {
        if (Event->type() == QEvent::Resize)
            grdDocResize();
        int row = grdDocCells->HoverRow();
        if (Event->type() == QEvent::MouseMove)
            row = grdDoc->rowAt(static_cast<QMouseEvent*>(Event)->position().toPoint().y());
        else if (Event->type() == QEvent::Leave)
            row = -1;
        if (row != grdDocCells->HoverRow()) {
            grdDocCells->SetHoverRow(row);
            grdDoc->viewport()->update();
        }
        return false;
    });
    // The top-left cell resets sorts and filters instead of selecting all.
    if (auto* corner = grdDoc->findChild<QAbstractButton*>()) {
        corner->disconnect(grdDoc);
        connect(MakeCornerButton(*corner), &QToolButton::clicked, this, [this] {
            EndGridCellEdit();
            grdDocFixedCellClick(GridColNumber);
        });
    }
}
