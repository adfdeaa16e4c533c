#pragma once
// The ribbon of the document editor: at the left an application-menu button
// that holds the file menu, then the pages as tabs (a QTabBar over a
// QStackedWidget), at the right a help button. Each page is a row of named
// groups divided by lines; each group shows its caption under it and may
// have an option button in its caption's corner (the small button that
// opens the group's dialog). Groups hold tool buttons bound to QActions
// (plain, checkable, split and drop-down; large ones with the caption
// under the picture, small ones three to a column with the caption beside
// it) and widgets such as combo boxes and spins. When a page is wider than
// the window its groups fold, from the right, into their compact form: one
// large button with the group's caption whose drop-down shows the whole
// group; they unfold as the window widens. A double click on a tab
// collapses the page area; another expands it.
#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>

class QAction;
class QBoxLayout;
class QGridLayout;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolButton;
class QWidgetAction;
class TRibbonCaption;

// Large: the picture of 32 pixels over the caption, as tall as the group.
// Small: the picture of 16 pixels beside the caption, three to a column.
// Icon: the small picture alone (the caption its tool tip); the icons
// that follow each other share one small row.
enum TRibbonButtonSize { rbsLarge, rbsSmall, rbsIcon };

class TRibbonGroup : public QWidget {
    Q_OBJECT
public:
    // optionButton: the group has the corner button that opens its dialog.
    TRibbonGroup(const QString& caption, bool optionButton, QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& caption);
    // The corner button; nullptr for a group without one.
    QToolButton* OptionButton() const { return m_optionButton; }

    // A button bound to action: it runs the action, and is checkable when
    // the action is.
    QToolButton* AddButton(QAction* action, TRibbonButtonSize size = rbsLarge);
    // A button that runs action, with menu on its arrow.
    QToolButton* AddSplitButton(QAction* action, QMenu* menu, TRibbonButtonSize size = rbsLarge);
    // A button that shows action's caption and picture and opens menu.
    QToolButton* AddDropDownButton(QAction* action, QMenu* menu, TRibbonButtonSize size = rbsLarge);
    // A widget (a combo box, a spin) in a small row, after label when one
    // is given; the group does not own label's translation.
    void AddWidget(QWidget* widget, const QString& label = QString());

    // The compact form: the button with the caption and a picture (the
    // compact icon, else the first picture of the group's buttons) whose
    // drop-down holds the whole group. The bar folds and unfolds groups as
    // its width asks; a group can also be folded by hand.
    bool IsCompact() const { return m_compact; }
    void SetCompact(bool compact);
    void SetCompactIcon(const QIcon& icon);
    QToolButton* CompactButton() const { return m_compactButton; }
    // The widths the group needs in its full and its compact form.
    int FullWidth() const;
    int CompactWidth() const;

    // The controls Tab stops at, in the order of the screen: the compact
    // button, or the columns of the full form from the left, each from the
    // top (a row from the left), then the option button.
    QList<QWidget*> TabStops() const;

Q_SIGNALS:
    void OptionClicked();
    void DoubleClicked();
    void CompactChanged(bool compact);
    // An item came in or the group folded or unfolded: the order of Tab
    // follows the screen again.
    void ItemsChanged();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QToolButton* MakeButton(QAction* action, TRibbonButtonSize size);
    void AddItem(QWidget* item, TRibbonButtonSize size);
    // The next small row: its label goes into column 0, its item into
    // column 1; a new column of rows begins after three.
    int NextSmallRow();
    // Closes the compact form's drop-down (a command chosen in it).
    void CloseCompactMenu();

    // The full form: the items over the caption.
    QWidget* m_full;
    QBoxLayout* m_items;
    QGridLayout* m_smallColumn = nullptr;
    int m_smallRows = 0;
    QBoxLayout* m_iconRow = nullptr;
    TRibbonCaption* m_caption;
    QToolButton* m_optionButton = nullptr;
    QToolButton* m_compactButton;
    QMenu* m_compactMenu;
    // Carries m_full into the compact button's drop-down.
    QWidgetAction* m_fullInMenu;
    QIcon m_compactIcon;
    bool m_compact = false;
};

class TRibbonBar : public QWidget {
    Q_OBJECT
public:
    explicit TRibbonBar(QWidget* parent = nullptr);

    // The application-menu button at the left; it opens menu.
    void SetApplicationMenu(QMenu* menu, const QString& caption);
    QToolButton* ApplicationButton() const { return m_applicationButton; }
    // The help button at the right runs action.
    void SetHelpAction(QAction* action);
    QToolButton* HelpButton() const { return m_helpButton; }

    // Adds a page (a tab); its index. name is the page widget's object name.
    int AddPage(const QString& name, const QString& caption);
    // Adds a group at the right of the page's groups.
    TRibbonGroup* AddGroup(int page, const QString& name, const QString& caption, bool optionButton = false);
    int PageCount() const;
    QWidget* Page(int index) const;
    QString PageCaption(int index) const;
    void SetPageCaption(int index, const QString& caption);
    int CurrentPage() const;
    void SetCurrentPage(int index);
    // Every group of every page, in page order.
    QList<TRibbonGroup*> Groups() const;

    // Whether the page area shows (false: only the tab row).
    bool IsExpanded() const { return m_expanded; }
    void SetExpanded(bool expanded);
    QTabBar* TabBar() const { return m_tabs; }

    // Folds each page's groups, from the right, until the page fits the
    // width its area has, and unfolds the rest; a group whose compact form
    // saves less than a third of its width stays full. Runs whenever the
    // page area is resized.
    void FoldGroups();

Q_SIGNALS:
    void PageChanged(int index);
    void ExpandedChanged(bool expanded);
    void GroupOptionClicked(TRibbonGroup* group);
    void GroupDoubleClicked(TRibbonGroup* group);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FoldPage(QWidget* page, int width);
    // Tab goes through the ribbon in the order of the screen: the file
    // menu's button, the tabs and the help button, then each page's groups
    // from the left. Set from the layout whenever it changes, so that a new
    // control falls into place.
    void OrderTabChain();

    QToolButton* m_applicationButton;
    QTabBar* m_tabs;
    QToolButton* m_helpButton;
    QWidget* m_pageArea;
    QStackedWidget* m_pages;
    bool m_expanded = true;
};
