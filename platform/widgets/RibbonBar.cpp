/*
 * Builds a ribbon: a row of tabs over a stack of pages, each page a row of groups that hold
 * buttons and other controls. A group has a full form and a compact button whose drop-down takes
 * over that full form when space is short. When the page stack is resized, the bar recomputes
 * which groups fold, starting from the right. Groups report added items and folding through
 * ItemsChanged, and the bar answers by rebuilding the Tab order over all pages. Tab index and page
 * index must always match, since the one selects the other.
 */
#include "platform/widgets/RibbonBar.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <algorithm>
#include <utility>

#include "platform/widgets/ControlsMenu.h"
#include "platform/widgets/SplitButtonKeys.h"

namespace {

constexpr int kSmallRowsPerColumn = 3;
constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;
constexpr int kOptionButtonSide = 15;

// The picture of the option button: a corner with an arrow out of it.
QIcon OptionButtonIcon(const QColor& color)
{
    QPixmap picture(9, 9);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(color, 1));
    painter.drawLine(0, 0, 4, 0);
    painter.drawLine(0, 0, 0, 4);
    painter.drawLine(2, 2, 8, 8);
    painter.drawLine(8, 4, 8, 8);
    painter.drawLine(4, 8, 8, 8);
    return QIcon(picture);
}

// The controls of layout that Tab stops at, in reading order: a grid's by
// row, then column; a box's in its order; nested layouts in their place.
void CollectRibbonTabStops(QLayout& layout, QList<QWidget*>& stops)
{
    QList<std::pair<std::pair<int, int>, QLayoutItem*>> items;
    auto* grid = qobject_cast<QGridLayout*>(&layout);
    for (int i = 0; i < layout.count(); ++i) {
        // Outside a grid every item gets row 0 and its own index as column, so the sort below
        // leaves a box layout in its order.
        int row = 0, column = i, rowSpan = 0, columnSpan = 0;
        if (grid)
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        items.append({{row, column}, layout.itemAt(i)});
    }
    // Pairs compare by row first, then column: cells (1,0), (0,1), (0,0) come out as (0,0), (0,1),
    // (1,0), whatever order they were added in.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [place, item] : items) {
        // A stretch is neither a layout nor a widget and falls through both branches.
        if (QLayout* inner = item->layout())
            CollectRibbonTabStops(*inner, stops);
        else if (QWidget* widget = item->widget(); widget && (widget->focusPolicy() & Qt::TabFocus))
            stops.append(widget);
    }
}

QFrame* GroupDivider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

// The strip under a group: its caption, centred and greyed as ribbons
// show it, and the option button in its right corner. A painted text, not
// a QLabel, so that the group's caption is translated once, as a caption.
class TRibbonCaption : public QWidget {
public:
    TRibbonCaption(const QString& text, QWidget* parent) : QWidget(parent), m_text(text)
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QString Text() const { return m_text; }
    void SetText(const QString& text)
    {
        m_text = text;
        // The size hint depends on the text, so the layout has to ask for it again; update() alone
        // would only repaint within the old width.
        updateGeometry();
        update();
    }
    void SetCornerButton(QToolButton* button)
    {
        // The button gets its geometry in resizeEvent alone, so it has to be set before the
        // caption is first laid out, as the group's constructor does.
        m_button = button;
        updateGeometry();
    }

    // Room for the caption and, on both sides so that it stays centred,
    // for the corner button.
    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        // With a corner button CornerWidth() is 17, so the hint is the text width plus 34 and 8,
        // and the height is at least 17. Without one only the 8 is added.
        return QSize(metrics.horizontalAdvance(m_text) + 2 * CornerWidth() + 8,
                     qMax(metrics.height() + 4, kOptionButtonSide + 2));
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // Leaves one pixel at the right edge: in a caption 100 wide the button starts at 84 and
        // ends before 99.
        if (m_button)
            m_button->setGeometry(width() - kOptionButtonSide - 1, (height() - kOptionButtonSide) / 2,
                                  kOptionButtonSide, kOptionButtonSide);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QColor color = palette().color(QPalette::WindowText);
        color.setAlpha(170);
        painter.setPen(color);
        // Cut by the same amount on both sides, which keeps the text centred on the group and
        // clear of the button. Text that doesn't fit is elided.
        const QRect area = rect().adjusted(CornerWidth(), 0, -CornerWidth(), 0);
        painter.drawText(area, Qt::AlignCenter, fontMetrics().elidedText(m_text, Qt::ElideRight, area.width()));
    }

private:
    int CornerWidth() const { return m_button ? kOptionButtonSide + 2 : 0; }

    QString m_text;
    QToolButton* m_button = nullptr;
};

// Creates both forms at once, one above the other in the root layout, and hides the compact
// button. SetCompact later swaps them, so items are always added to m_full, whichever form is
// showing.
TRibbonGroup::TRibbonGroup(const QString& caption, bool optionButton, QWidget* parent) : QWidget(parent)
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    m_full = new QWidget(this);
    m_full->setObjectName(QStringLiteral("pnlGroupFull"));
    auto* layout = new QVBoxLayout(m_full);
    layout->setContentsMargins(3, 2, 3, 0);
    layout->setSpacing(1);
    m_items = new QHBoxLayout;
    m_items->setSpacing(2);
    layout->addLayout(m_items, 1);
    m_caption = new TRibbonCaption(caption, m_full);
    layout->addWidget(m_caption);
    root->addWidget(m_full);
    if (optionButton) {
        m_optionButton = new QToolButton(m_caption);
        m_optionButton->setObjectName(QStringLiteral("btnGroupOption"));
        m_optionButton->setAutoRaise(true);
        m_optionButton->setIcon(OptionButtonIcon(palette().color(QPalette::WindowText)));
        m_optionButton->setIconSize(QSize(9, 9));
        m_optionButton->setToolTip(caption);
        m_caption->SetCornerButton(m_optionButton);
        connect(m_optionButton, &QToolButton::clicked, this, [this] {
            // The drop-down closes first, so that whatever answers the signal doesn't run under an
            // open popup. In the full form this does nothing.
            CloseCompactMenu();
            Q_EMIT OptionClicked();
        });
    }

    m_compactButton = new QToolButton(this);
    m_compactButton->setObjectName(QStringLiteral("btnGroupCompact"));
    m_compactButton->setText(caption);
    m_compactButton->setAutoRaise(true);
    m_compactButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_compactButton->setIconSize(QSize(kLargeIcon, kLargeIcon));
    m_compactButton->setPopupMode(QToolButton::InstantPopup);
    m_compactButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_compactMenu = new TControlsMenu(m_compactButton);
    m_compactMenu->setObjectName(QStringLiteral("pmGroupCompact"));
    m_compactButton->setMenu(m_compactMenu);
    // Stays empty and outside the menu until SetCompact gives it the full form.
    m_fullInMenu = new QWidgetAction(m_compactMenu);
    m_compactButton->hide();
    root->addWidget(m_compactButton);
}

QString TRibbonGroup::Caption() const
{
    return m_caption->Text();
}

void TRibbonGroup::SetCaption(const QString& caption)
{
    m_caption->SetText(caption);
    m_compactButton->setText(caption);
    if (m_optionButton)
        m_optionButton->setToolTip(caption);
}

void TRibbonGroup::SetCompact(bool compact)
{
    // FoldPage calls this for every group on each resize. Returning early here avoids moving
    // widgets about and emitting signals when nothing changes.
    if (compact == m_compact)
        return;
    m_compact = compact;
    if (compact) {
        // The action takes the full form out of the group (its default
        // widget is parentless until a menu asks for it); the menu places
        // it. Removing the action gives it back, hidden and parentless.
        m_fullInMenu->setDefaultWidget(m_full);
        m_compactMenu->addAction(m_fullInMenu);
        m_full->show();
        m_compactButton->show();
    } else {
        m_compactMenu->removeAction(m_fullInMenu);
        m_compactButton->hide();
        // Parentless after the removal, the full form must be adopted again and put back at index
        // 0, ahead of the compact button. It also comes back hidden, hence the show() below.
        m_full->setParent(this);
        static_cast<QBoxLayout*>(layout())->insertWidget(0, m_full);
        m_full->show();
    }
    Q_EMIT CompactChanged(compact);
    // Folding changes what TabStops() returns, so the bar has to rebuild its Tab order just as it
    // does for a new item.
    Q_EMIT ItemsChanged();
}

void TRibbonGroup::SetCompactIcon(const QIcon& icon)
{
    m_compactIcon = icon;
    m_compactButton->setIcon(icon);
}

int TRibbonGroup::FullWidth() const
{
    // Taken from the size hint, not the actual width, so it can be asked for while the group is
    // folded too. FoldPage relies on that to find out when a group fits again.
    return m_full->sizeHint().width();
}

int TRibbonGroup::CompactWidth() const
{
    return m_compactButton->sizeHint().width();
}

QList<QWidget*> TRibbonGroup::TabStops() const
{
    // Listed in both forms; in the full form the button is hidden, and Tab passes over hidden
    // widgets.
    QList<QWidget*> stops{m_compactButton};
    // Folded, the full form lives in the compact button's drop-down, a
    // window of its own.
    if (m_compact)
        return stops;
    CollectRibbonTabStops(*m_items, stops);
    if (m_optionButton)
        stops.append(m_optionButton);
    return stops;
}

void TRibbonGroup::CloseCompactMenu()
{
    if (m_compact)
        m_compactMenu->hide();
}

// Shared by the three Add...Button methods: makes the button, styles it for its size and places it
// through AddItem. The button takes text, icon, enabled state and tooltip from the action, so
// later changes to the action show up on it.
QToolButton* TRibbonGroup::MakeButton(QAction* action, TRibbonButtonSize size)
{
    auto* button = new QToolButton(m_full);
    if (!action->objectName().isEmpty())
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    switch (size) {
    case rbsLarge:
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(kLargeIcon, kLargeIcon));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        break;
    case rbsSmall:
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(kSmallIcon, kSmallIcon));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        break;
    case rbsIcon:
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIconSize(QSize(kSmallIcon, kSmallIcon));
        break;
    }
    AddItem(button, size);
    // The first action with an icon also supplies the compact button's picture. An icon set
    // earlier through SetCompactIcon is kept, and one set later replaces this.
    if (m_compactIcon.isNull() && !action->icon().isNull())
        SetCompactIcon(action->icon());
    // A command chosen from the compact form's drop-down closes it, as the
    // menu of a command would close.
    connect(button, &QToolButton::triggered, this, &TRibbonGroup::CloseCompactMenu);
    return button;
}

QToolButton* TRibbonGroup::AddButton(QAction* action, TRibbonButtonSize size)
{
    return MakeButton(action, size);
}

QToolButton* TRibbonGroup::AddSplitButton(QAction* action, QMenu* menu, TRibbonButtonSize size)
{
    QToolButton* button = MakeButton(action, size);
    button->setMenu(menu);
    // The main part of the button still triggers the action; only the arrow part opens the menu.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    OpenArrowMenuByKeys(button);
    return button;
}

QToolButton* TRibbonGroup::AddDropDownButton(QAction* action, QMenu* menu, TRibbonButtonSize size)
{
    QToolButton* button = MakeButton(action, size);
    button->setMenu(menu);
    // Pressing the button anywhere opens the menu, so its own action is not triggered.
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

void TRibbonGroup::AddWidget(QWidget* widget, const QString& label)
{
    widget->setParent(m_full);
    // Ends the current run of icon buttons, so that an icon added after this widget starts a row
    // below it.
    m_iconRow = nullptr;
    // Must come before m_smallColumn is used: the call may create the column or replace a full
    // one.
    const int row = NextSmallRow();
    if (label.isEmpty()) {
        // Without a label the widget spans both grid columns, the one for labels and the one for
        // controls, as the small buttons do.
        m_smallColumn->addWidget(widget, row, 0, 1, 2);
        Q_EMIT ItemsChanged();
        return;
    }
    auto* caption = new QLabel(label, m_full);
    caption->setBuddy(widget);
    m_smallColumn->addWidget(caption, row, 0);
    m_smallColumn->addWidget(widget, row, 1);
    Q_EMIT ItemsChanged();
}

// Places an item by size, with m_smallColumn and m_iconRow remembering where the next one may go.
// A large button ends both, so what follows starts a new column to its right. A small button takes
// a row and ends the icon row. Icon buttons share one row until something else is added.
void TRibbonGroup::AddItem(QWidget* item, TRibbonButtonSize size)
{
    switch (size) {
    case rbsLarge:
        m_smallColumn = nullptr;
        m_iconRow = nullptr;
        m_items->addWidget(item);
        break;
    case rbsSmall: {
        m_iconRow = nullptr;
        const int row = NextSmallRow();   // may begin a new column
        m_smallColumn->addWidget(item, row, 0, 1, 2);
        break;
    }
    case rbsIcon:
        if (!m_iconRow) {
            const int row = NextSmallRow();
            m_iconRow = new QHBoxLayout;
            m_iconRow->setSpacing(0);
            m_iconRow->addStretch();
            m_smallColumn->addLayout(m_iconRow, row, 0, 1, 2);
        }
        // Inserted before the stretch at the end, which keeps the icons together at the left in
        // the order they were added.
        m_iconRow->insertWidget(m_iconRow->count() - 1, item);
        break;
    }
    Q_EMIT ItemsChanged();
}

// Hands out the next free row and opens a new column when there is none or the current one is
// full. Four small buttons in a row get rows 0, 1 and 2, then row 0 of a second column. The count
// needn't be reset when a large button drops the column, because a new column sets it to 0.
int TRibbonGroup::NextSmallRow()
{
    if (!m_smallColumn || m_smallRows == kSmallRowsPerColumn) {
        m_smallColumn = new QGridLayout;
        m_smallColumn->setContentsMargins(0, 0, 0, 0);
        m_smallColumn->setSpacing(1);
        m_smallColumn->setHorizontalSpacing(4);
        // The rows keep to the top, as many as the column has.
        m_smallColumn->setRowStretch(kSmallRowsPerColumn, 1);
        m_items->addLayout(m_smallColumn);
        m_smallRows = 0;
    }
    return m_smallRows++;
}

void TRibbonGroup::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Accepted here, so that the double click doesn't travel on to the parent widgets.
    event->accept();
    Q_EMIT DoubleClicked();
}

TRibbonBar::TRibbonBar(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 2, 2, 0);
    tabRow->setSpacing(4);
    m_applicationButton = new QToolButton(this);
    m_applicationButton->setObjectName(QStringLiteral("btnApplicationMenu"));
    m_applicationButton->setPopupMode(QToolButton::InstantPopup);
    m_applicationButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The file menu's button stands out from the tabs, as in every ribbon.
    // Its own look draws no focus frame: a dotted border shows when Tab
    // brings the focus to it (the transparent one keeps its size).
    m_applicationButton->setStyleSheet(QStringLiteral(
        "QToolButton { background: palette(highlight); color: palette(highlighted-text);"
        " border: 1px solid transparent; padding: 2px 13px; }"
        "QToolButton:focus { border: 1px dotted palette(highlighted-text); }"
        "QToolButton::menu-indicator { image: none; width: 0px; }"));
    m_applicationButton->hide();
    // Lets eventFilter catch the button's shortcut before the button handles it.
    m_applicationButton->installEventFilter(this);
    tabRow->addWidget(m_applicationButton);
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("tabRibbonPages"));
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(false);
    tabRow->addWidget(m_tabs, 0, Qt::AlignBottom);
    tabRow->addStretch();
    m_helpButton = new QToolButton(this);
    m_helpButton->setObjectName(QStringLiteral("btnRibbonHelp"));
    m_helpButton->setAutoRaise(true);
    m_helpButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_helpButton->hide();
    tabRow->addWidget(m_helpButton);
    layout->addLayout(tabRow);

    auto* area = new QFrame(this);
    area->setObjectName(QStringLiteral("pnlRibbonPages"));
    area->setFrameShape(QFrame::StyledPanel);
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(1, 1, 1, 1);
    m_pages = new QStackedWidget(area);
    areaLayout->addWidget(m_pages);
    m_pageArea = area;
    // The window's width decides the pages', not the other way round: the
    // groups fold to fit it.
    area->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(area);
    // The groups fold as the pages' width changes.
    m_pages->installEventFilter(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        m_pages->setCurrentIndex(index);
        Q_EMIT PageChanged(index);
    });
    connect(m_tabs, &QTabBar::tabBarDoubleClicked, this, [this](int index) {
        // Qt reports -1 for a double click beside the tabs, which must not fold the ribbon.
        if (index >= 0)
            SetExpanded(!m_expanded);
    });
}

void TRibbonBar::SetApplicationMenu(QMenu* menu, const QString& caption)
{
    m_applicationButton->setMenu(menu);
    m_applicationButton->setText(caption);
    // A null menu hides the button, so a bar without an application menu shows just its tabs.
    m_applicationButton->setVisible(menu != nullptr);
}

void TRibbonBar::SetHelpAction(QAction* action)
{
    m_helpButton->setDefaultAction(action);
    m_helpButton->setVisible(action != nullptr);
}

int TRibbonBar::AddPage(const QString& name, const QString& caption)
{
    auto* page = new QWidget(m_pages);
    page->setObjectName(name);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    // This stretch stays the last item of the row: AddGroup inserts in front of it.
    row->addStretch();
    // The page goes in before its tab. Adding the first tab makes it current and emits
    // currentChanged(0) at once, and the page it selects has to exist by then.
    m_pages->addWidget(page);
    return m_tabs->addTab(caption);
}

TRibbonGroup* TRibbonBar::AddGroup(int page, const QString& name, const QString& caption, bool optionButton)
{
    // An index without a page gives null here, and the caller gets nullptr back.
    QWidget* pageWidget = Page(page);
    if (!pageWidget)
        return nullptr;
    auto* row = static_cast<QHBoxLayout*>(pageWidget->layout());
    auto* group = new TRibbonGroup(caption, optionButton, pageWidget);
    group->setObjectName(name);
    // Before the stretch that keeps the groups to the left; a line
    // divides each group from the one before.
    if (row->count() > 1)
        row->insertWidget(row->count() - 1, GroupDivider(pageWidget));
    row->insertWidget(row->count() - 1, group);
    connect(group, &TRibbonGroup::OptionClicked, this, [this, group] { Q_EMIT GroupOptionClicked(group); });
    connect(group, &TRibbonGroup::DoubleClicked, this, [this, group] { Q_EMIT GroupDoubleClicked(group); });
    connect(group, &TRibbonGroup::ItemsChanged, this, &TRibbonBar::OrderTabChain);
    OrderTabChain();
    return group;
}

int TRibbonBar::PageCount() const
{
    return m_tabs->count();
}

QWidget* TRibbonBar::Page(int index) const
{
    return m_pages->widget(index);
}

QString TRibbonBar::PageCaption(int index) const
{
    return m_tabs->tabText(index);
}

void TRibbonBar::SetPageCaption(int index, const QString& caption)
{
    m_tabs->setTabText(index, caption);
}

int TRibbonBar::CurrentPage() const
{
    return m_tabs->currentIndex();
}

void TRibbonBar::SetCurrentPage(int index)
{
    m_tabs->setCurrentIndex(index);
}

QList<TRibbonGroup*> TRibbonBar::Groups() const
{
    QList<TRibbonGroup*> groups;
    // Page by page, and within a page in the order the groups were added.
    for (int i = 0; i < m_pages->count(); ++i)
        groups += m_pages->widget(i)->findChildren<TRibbonGroup*>(Qt::FindDirectChildrenOnly);
    return groups;
}

bool TRibbonBar::eventFilter(QObject* watched, QEvent* event)
{
    // The button's mnemonic (Alt+F) opens the menu at once. A button plays
    // a short press first and ignores its mnemonic while that runs, so a
    // second Alt+F soon after the menu closed opened nothing.
    if (watched == m_applicationButton && event->type() == QEvent::Shortcut
        && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        m_applicationButton->showMenu();
        return true;
    }
    // The stack already has its new width when the event arrives. The event is then passed on, so
    // that the stack still lays out its pages.
    if (watched == m_pages && event->type() == QEvent::Resize)
        FoldGroups();
    return QWidget::eventFilter(watched, event);
}

void TRibbonBar::FoldGroups()
{
    // Every page fills the stack, also those not shown.
    for (int i = 0; i < m_pages->count(); ++i)
        FoldPage(m_pages->widget(i), m_pages->width());
}

// Decides from the full widths which groups must fold, whatever their present form, so the same
// width always gives the same result and groups unfold again as the window grows. Groups are taken
// from the right, which relies on child order matching the order in the row, as AddGroup keeps it.
void TRibbonBar::FoldPage(QWidget* page, int width)
{
    auto* row = static_cast<QBoxLayout*>(page->layout());
    const QList<TRibbonGroup*> groups = page->findChildren<TRibbonGroup*>(Qt::FindDirectChildrenOnly);
    const QMargins margins = row->contentsMargins();
    int needed = margins.left() + margins.right();
    int items = 0;
    for (int i = 0; i < row->count(); ++i) {
        QWidget* item = row->itemAt(i)->widget();
        if (!item)
            continue;   // the stretch
        const auto* group = qobject_cast<TRibbonGroup*>(item);
        needed += group ? group->FullWidth() : item->sizeHint().width();
        ++items;
    }
    // Full widths 300, 200 and 200 with two lines of 3, margins of 4 and four gaps of 2 need 718.
    // In a width of 600 the last group, 60 when compact, saves 140; 578 then fits and the others
    // stay open.
    needed += row->spacing() * qMax(items - 1, 0);
    QList<bool> fold(groups.size(), false);
    for (qsizetype i = groups.size() - 1; i >= 0 && needed > width; --i) {
        // A group folds only when that saves a third of its width: one
        // large button is as clear as the compact button that would replace it.
        const int saving = groups[i]->FullWidth() - groups[i]->CompactWidth();
        // A group 90 wide with a compact width of 60 saves 30 and folds, as 3 * 30 reaches 90; at
        // 61 it stays open and the loop tries the next one to the left.
        if (saving > 0 && 3 * saving >= groups[i]->FullWidth()) {
            fold[i] = true;
            needed -= saving;
        }
    }
    for (qsizetype i = 0; i < groups.size(); ++i)
        groups[i]->SetCompact(fold[i]);
}

void TRibbonBar::OrderTabChain()
{
    // The help button follows the tabs here although it sits at the far right, so Tab reaches it
    // before the groups.
    QList<QWidget*> stops{m_applicationButton, m_tabs, m_helpButton};
    for (int i = 0; i < m_pages->count(); ++i) {
        const QLayout* row = m_pages->widget(i)->layout();
        // The row also holds dividers and the stretch; the cast yields null for both and skips
        // them.
        for (int item = 0; item < row->count(); ++item)
            if (auto* group = qobject_cast<TRibbonGroup*>(row->itemAt(item)->widget()))
                stops += group->TabStops();
    }
    // setTabOrder links just two widgets at a time, so the chain is built pair by pair from the
    // front. Controls on pages not shown are linked too, and Tab skips them while they are hidden.
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

void TRibbonBar::SetExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    // Hides the page frame alone; the tab row stays, so a double click on a tab can bring the
    // pages back.
    m_pageArea->setVisible(expanded);
    Q_EMIT ExpandedChanged(expanded);
}
