// The ribbon driven as a user would: pages, groups and their layout, each
// kind of button, the collapse by a double click on a tab, the signals.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "platform/widgets/RibbonBar.h"

namespace {

// Drives a real ribbon with synthetic mouse clicks and resizes, then checks what its signals,
// actions and widget positions show. Each test starts from a fresh ribbon of two pages, with two
// empty groups on the first and one on the second, and adds the items it needs. Items go in before
// Show, and geometry and visibility are read after it, once the window is exposed. A click that
// opens a menu does not return until the menu closes, so whatever answers the menu is queued on a
// timer before the click.
class RibbonBarTest : public ::testing::Test {
protected:
    // AddGroup takes the page index that AddPage returned, so the pages come first. Groups() is
    // later expected in this same order, page by page.
    void SetUp() override
    {
        m_home = m_ribbon.AddPage(QStringLiteral("pgHome"), QStringLiteral("Home"));
        m_layout = m_ribbon.AddPage(QStringLiteral("pgLayout"), QStringLiteral("Page Layout"));
        m_clipboard = m_ribbon.AddGroup(m_home, QStringLiteral("grpClipboard"), QStringLiteral("Clipboard"));
        // The last argument gives the group its option button; the other groups leave it out, and
        // the clipboard group is checked to have none.
        m_font = m_ribbon.AddGroup(m_home, QStringLiteral("grpFont"), QStringLiteral("Font"), true);
        m_margins = m_ribbon.AddGroup(m_layout, QStringLiteral("grpMargins"), QStringLiteral("Margins"));
        m_ribbon.resize(900, m_ribbon.sizeHint().height());
    }

    // The ribbon is the parent, so it deletes the action and a test never has to. The name serves
    // as both text and object name, and the button's own name is built from it: actPaste gives
    // actPasteButton.
    QAction* Action(const char* name, bool checkable = false)
    {
        auto* action = new QAction(QString::fromLatin1(name), &m_ribbon);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(checkable);
        return action;
    }

    // Waits for the window to be exposed, since clicks and positions mean little before that. A
    // timeout ends this helper with a fatal failure, which needs a void function.
    void Show()
    {
        m_ribbon.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_ribbon));
    }

    // Clicks at a point of button (its middle by default); a menu it
    // opens gets its first item triggered.
    static void ClickAndChooseFirst(QToolButton* button, QPoint at = QPoint())
    {
        // Must be queued before the click: the button runs its menu in a nested event loop, and
        // this timer fires inside that loop. If no menu is open it does nothing, and the caller
        // notices from its signal counts.
        QTimer::singleShot(0, [] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menu->actions().first()->trigger();
                // Triggering the action from code does not close the menu. Without this the nested
                // loop would keep running and the click below would not return.
                menu->close();
            }
        });
        // A default QPoint is (0, 0), which counts as null, so that exact corner cannot be asked
        // for; it would give the middle instead.
        QTest::mouseClick(button, Qt::LeftButton, {}, at.isNull() ? button->rect().center() : at);
    }

    TRibbonBar m_ribbon;
    int m_home = -1;
    int m_layout = -1;
    // The groups belong to the ribbon's pages, so these are plain pointers that must not be
    // deleted here.
    TRibbonGroup* m_clipboard = nullptr;
    TRibbonGroup* m_font = nullptr;
    TRibbonGroup* m_margins = nullptr;
};

TEST_F(RibbonBarTest, PagesAreTabsOverTheirGroups)
{
    // Made after SetUp has added the pages, so it counts just the two changes made below.
    QSignalSpy changed(&m_ribbon, &TRibbonBar::PageChanged);
    EXPECT_EQ(m_ribbon.PageCount(), 2);
    EXPECT_EQ(m_ribbon.PageCaption(m_layout), QStringLiteral("Page Layout"));
    EXPECT_EQ(m_ribbon.Groups(), (QList<TRibbonGroup*>{m_clipboard, m_font, m_margins}));
    EXPECT_EQ(m_font->parentWidget(), m_ribbon.Page(m_home));
    // Only pages 0 and 1 exist; an index out of range gives a null group instead of a new page.
    EXPECT_EQ(m_ribbon.AddGroup(5, QStringLiteral("grpNone"), QStringLiteral("None")), nullptr);
    // A line between the two groups of the first page, none on the second.
    EXPECT_EQ(m_ribbon.Page(m_home)->findChildren<QFrame*>(Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_EQ(m_ribbon.Page(m_layout)->findChildren<QFrame*>(Qt::FindDirectChildrenOnly).size(), 0);

    Show();
    QTest::mouseClick(m_ribbon.TabBar(), Qt::LeftButton, {}, m_ribbon.TabBar()->tabRect(m_layout).center());
    EXPECT_EQ(m_ribbon.CurrentPage(), m_layout);
    EXPECT_TRUE(m_margins->isVisible());
    EXPECT_FALSE(m_font->isVisible());
    m_ribbon.SetCurrentPage(m_home);
    // The user's click and the program's SetCurrentPage both report the change, one signal each.
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed[0][0].toInt(), m_layout);
    EXPECT_EQ(changed[1][0].toInt(), m_home);
}

// Large buttons stand alone, small ones and widgets go three to a column,
// icons share a row; the caption is under them all.
TEST_F(RibbonBarTest, GroupsLayTheirItemsOutAsARibbonDoes)
{
    QToolButton* paste = m_clipboard->AddButton(Action("actPaste"));
    QList<QToolButton*> small;
    // Four buttons, one more than a column holds, so that the last has to begin a second column.
    for (const char* name : {"actCut", "actCopy", "actFormatPainter", "actSelectAll"})
        small << m_clipboard->AddButton(Action(name), rbsSmall);
    auto* face = new QComboBox;
    auto* size = new QSpinBox;
    m_font->AddWidget(face);
    m_font->AddWidget(size, QStringLiteral("Size"));
    QToolButton* bold = m_font->AddButton(Action("actBold", true), rbsIcon);
    QToolButton* italic = m_font->AddButton(Action("actItalic", true), rbsIcon);
    Show();

    EXPECT_EQ(paste->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(paste->iconSize(), QSize(32, 32));
    EXPECT_EQ(small[0]->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(bold->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(paste->objectName(), QStringLiteral("actPasteButton"));
    for (int i = 0; i < 3; ++i) {
        // QRect::right() is the last pixel inside the rectangle, so a greater x means the two do
        // not overlap.
        EXPECT_GT(small[i]->x(), paste->geometry().right()) << i;
        EXPECT_EQ(small[i]->x(), small[0]->x()) << i;
    }
    EXPECT_LT(small[0]->y(), small[1]->y());
    EXPECT_LT(small[1]->y(), small[2]->y());
    EXPECT_GT(small[3]->x(), small[0]->geometry().right());   // the fourth begins a column
    EXPECT_EQ(small[3]->y(), small[0]->y());
    EXPECT_GE(paste->height(), 3 * small[0]->height());
    // The combo, the labelled spin and the icon row are the font group's rows.
    EXPECT_LT(face->y(), size->y());
    EXPECT_LT(size->y(), bold->y());
    EXPECT_EQ(bold->y(), italic->y());
    EXPECT_GT(italic->x(), bold->x());
    // Takes the first label found in the group; the buddy check then proves that it is the one
    // made for the spin box, the only item added with a caption.
    const auto* label = m_font->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), size);
    EXPECT_LT(label->x(), size->x());
    // Both groups end at the same line, captions under the items.
    EXPECT_EQ(m_clipboard->geometry().bottom(), m_font->geometry().bottom());
    EXPECT_GT(m_font->height(), bold->geometry().bottom());
}

TEST_F(RibbonBarTest, EachKindOfButtonTriggersItsAction)
{
    QAction* paste = Action("actPaste");
    QAction* bold = Action("actBold", true);
    QAction* underline = Action("actUnderline");
    QAction* underlineDouble = Action("actUnderlineDouble");
    QAction* styles = Action("actStyles");
    QAction* heading = Action("actHeading");
    // Both menus are locals passed by address, so the buttons may use them but must not delete
    // them.
    QMenu underlines;
    underlines.addAction(underlineDouble);
    QMenu styleMenu;
    styleMenu.addAction(heading);
    QToolButton* pasteButton = m_clipboard->AddButton(paste);
    QToolButton* boldButton = m_font->AddButton(bold, rbsIcon);
    QToolButton* splitButton = m_font->AddSplitButton(underline, &underlines, rbsSmall);
    QToolButton* dropButton = m_font->AddDropDownButton(styles, &styleMenu);
    Show();
    QSignalSpy pasted(paste, &QAction::triggered);
    QSignalSpy bolded(bold, &QAction::triggered);
    QSignalSpy underlined(underline, &QAction::triggered);
    QSignalSpy doubled(underlineDouble, &QAction::triggered);
    QSignalSpy styled(styles, &QAction::triggered);
    QSignalSpy headed(heading, &QAction::triggered);

    QTest::mouseClick(pasteButton, Qt::LeftButton);
    EXPECT_EQ(pasted.size(), 1);

    QTest::mouseClick(boldButton, Qt::LeftButton);
    EXPECT_EQ(bolded.size(), 1);
    // The action and its button must stay in step: the first click checks both and the second
    // unchecks the action.
    EXPECT_TRUE(bold->isChecked());
    EXPECT_TRUE(boldButton->isChecked());
    QTest::mouseClick(boldButton, Qt::LeftButton);
    EXPECT_FALSE(bold->isChecked());

    // A split button: its face runs the action, its arrow opens the menu.
    EXPECT_EQ(splitButton->popupMode(), QToolButton::MenuButtonPopup);
    // Four pixels from the left edge is on the face; the next click, three pixels short of the
    // full width, lands on the arrow.
    QTest::mouseClick(splitButton, Qt::LeftButton, {}, QPoint(4, splitButton->height() / 2));
    EXPECT_EQ(underlined.size(), 1);
    ClickAndChooseFirst(splitButton, QPoint(splitButton->width() - 3, splitButton->height() / 2));
    EXPECT_EQ(doubled.size(), 1);
    // Still one: opening the menu by the arrow must not run the face's action as well.
    EXPECT_EQ(underlined.size(), 1);

    // A drop-down button only opens its menu.
    EXPECT_EQ(dropButton->popupMode(), QToolButton::InstantPopup);
    ClickAndChooseFirst(dropButton);
    EXPECT_EQ(headed.size(), 1);
    // The styles action only dresses the button; its own triggered signal stays silent.
    EXPECT_EQ(styled.size(), 0);
}

TEST_F(RibbonBarTest, ADoubleClickOnATabCollapsesAndExpandsThePages)
{
    m_clipboard->AddButton(Action("actPaste"));
    Show();
    QSignalSpy expanded(&m_ribbon, &TRibbonBar::ExpandedChanged);
    // Measured while expanded and after the button is added, because expanding again must bring
    // back exactly this height.
    const int fullHeight = m_ribbon.sizeHint().height();
    const QPoint tab = m_ribbon.TabBar()->tabRect(m_home).center();

    QTest::mouseDClick(m_ribbon.TabBar(), Qt::LeftButton, {}, tab);
    EXPECT_FALSE(m_ribbon.IsExpanded());
    EXPECT_FALSE(m_clipboard->isVisible());
    EXPECT_LT(m_ribbon.sizeHint().height(), fullHeight / 2);

    QTest::mouseDClick(m_ribbon.TabBar(), Qt::LeftButton, {}, tab);
    EXPECT_TRUE(m_ribbon.IsExpanded());
    EXPECT_TRUE(m_clipboard->isVisible());
    EXPECT_EQ(m_ribbon.sizeHint().height(), fullHeight);
    ASSERT_EQ(expanded.size(), 2);
    EXPECT_FALSE(expanded[0][0].toBool());
    EXPECT_TRUE(expanded[1][0].toBool());
    m_ribbon.SetExpanded(true);   // no change, no signal
    EXPECT_EQ(expanded.size(), 2);
}

TEST_F(RibbonBarTest, TheGroupsOptionButtonAndDoubleClickAreSignalled)
{
    m_font->AddButton(Action("actBold", true), rbsIcon);
    Show();
    QSignalSpy options(&m_ribbon, &TRibbonBar::GroupOptionClicked);
    QSignalSpy doubleClicks(&m_ribbon, &TRibbonBar::GroupDoubleClicked);
    EXPECT_EQ(m_clipboard->OptionButton(), nullptr);
    ASSERT_NE(m_font->OptionButton(), nullptr);
    EXPECT_TRUE(m_font->OptionButton()->isVisible());
    EXPECT_EQ(m_font->OptionButton()->toolTip(), QStringLiteral("Font"));

    QTest::mouseClick(m_font->OptionButton(), Qt::LeftButton);
    ASSERT_EQ(options.size(), 1);
    EXPECT_EQ(options[0][0].value<TRibbonGroup*>(), m_font);
    // On the group's caption, away from its buttons.
    QTest::mouseDClick(m_clipboard, Qt::LeftButton, {}, QPoint(m_clipboard->width() / 2, m_clipboard->height() - 4));
    ASSERT_EQ(doubleClicks.size(), 1);
    EXPECT_EQ(doubleClicks[0][0].value<TRibbonGroup*>(), m_clipboard);
    m_font->SetCaption(QStringLiteral("Characters"));
    EXPECT_EQ(m_font->Caption(), QStringLiteral("Characters"));
    EXPECT_EQ(m_font->OptionButton()->toolTip(), QStringLiteral("Characters"));
}

TEST_F(RibbonBarTest, TheApplicationMenuAndHelpButtons)
{
    // Asks isHidden rather than isVisible: the ribbon is not shown yet, so isVisible would be
    // false for any child, while isHidden tells that the button itself was hidden.
    EXPECT_TRUE(m_ribbon.ApplicationButton()->isHidden());
    EXPECT_TRUE(m_ribbon.HelpButton()->isHidden());
    QMenu fileMenu;
    QAction* open = fileMenu.addAction(QStringLiteral("Open"));
    QAction* help = Action("actHelp");
    m_ribbon.SetApplicationMenu(&fileMenu, QStringLiteral("File"));
    m_ribbon.SetHelpAction(help);
    Show();
    QSignalSpy opened(open, &QAction::triggered);
    QSignalSpy helped(help, &QAction::triggered);
    EXPECT_EQ(m_ribbon.ApplicationButton()->text(), QStringLiteral("File"));
    EXPECT_LT(m_ribbon.ApplicationButton()->x(), m_ribbon.TabBar()->x());
    EXPECT_GT(m_ribbon.HelpButton()->x(), m_ribbon.TabBar()->geometry().right());
    ClickAndChooseFirst(m_ribbon.ApplicationButton());
    EXPECT_EQ(opened.size(), 1);
    QTest::mouseClick(m_ribbon.HelpButton(), Qt::LeftButton);
    EXPECT_EQ(helped.size(), 1);
}

// Narrowed, a page folds its groups from the right into compact buttons
// (a group whose compact form saves little stays full) until it fits;
// a compact button's drop-down holds the whole group and closes when a
// command is chosen from it; widened, the groups unfold.
TEST_F(RibbonBarTest, GroupsFoldFromTheRightAsTheWidthShrinks)
{
    m_clipboard->AddButton(Action("actPaste"));
    for (const char* name : {"actCut", "actCopy", "actFormatPainter"})
        m_clipboard->AddButton(Action(name), rbsSmall);
    m_font->AddWidget(new QComboBox);
    m_font->AddWidget(new QSpinBox, QStringLiteral("Size"));
    TRibbonGroup* paragraph = m_ribbon.AddGroup(m_home, QStringLiteral("grpParagraph"), QStringLiteral("Paragraph"));
    QAction* left = Action("actAlignLeft", true);
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    left->setIcon(QIcon(picture));
    QToolButton* leftButton = paragraph->AddButton(left, rbsSmall);
    for (const char* name : {"actAlignCentre", "actAlignRight", "actJustify"})
        paragraph->AddButton(Action(name, true), rbsSmall);
    TRibbonGroup* window = m_ribbon.AddGroup(m_home, QStringLiteral("grpWindow"), QStringLiteral("Window"));
    window->AddButton(Action("actMain"));
    m_ribbon.resize(1600, m_ribbon.sizeHint().height());
    Show();
    QWidget* page = m_ribbon.Page(m_home);
    // What the bar takes beyond its page. If the bar is 1600 wide and the page 1590, this is 10;
    // with a full page width of 700, a bar of 709 leaves the page 699, one pixel too few.
    const int chrome = m_ribbon.width() - page->width();
    const int full = page->sizeHint().width();
    const QList<TRibbonGroup*> groups{m_clipboard, m_font, paragraph, window};
    // One letter per group from left to right, so "--C-" means that only the paragraph group is
    // folded.
    const auto compact = [&groups] {
        QString flags;
        for (const TRibbonGroup* group : groups)
            flags += group->IsCompact() ? u'C' : u'-';
        return flags;
    };
    EXPECT_EQ(compact(), QStringLiteral("----"));
    QSignalSpy folded(paragraph, &TRibbonGroup::CompactChanged);

    // One pixel short is enough to fold one group. The window group is further right but saves
    // little, so the paragraph group goes first.
    m_ribbon.resize(full - 1 + chrome, m_ribbon.height());
    // Lets the pending layout work run before the state is read.
    QApplication::processEvents();
    EXPECT_EQ(compact(), QStringLiteral("--C-"));
    ASSERT_EQ(folded.size(), 1);
    EXPECT_TRUE(folded[0][0].toBool());
    QToolButton* button = paragraph->CompactButton();
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(leftButton->isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("Paragraph"));
    // Copies of an icon share a cache key, so equal keys mean the compact button took this very
    // icon. No other action in the group has one.
    EXPECT_EQ(button->icon().cacheKey(), left->icon().cacheKey());   // the first picture of its buttons
    EXPECT_LE(page->sizeHint().width(), page->width());
    for (const TRibbonGroup* group : groups)
        EXPECT_GE(group->width(), group->IsCompact() ? group->CompactWidth() : group->FullWidth())
            << group->objectName().toStdString();

    // The drop-down shows the whole group; a command chosen closes it.
    QSignalSpy aligned(left, &QAction::triggered);
    // Set inside the callback and checked after the click. An ASSERT there leaves only the lambda,
    // so a menu that never opened also shows up as false here.
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // The drop-down holds the group's real button, not a copy, and this must be read before
        // the click closes the menu.
        shown = leftButton->isVisible() && menu->isAncestorOf(leftButton);
        QTest::mouseClick(leftButton, Qt::LeftButton);
        EXPECT_FALSE(menu->isVisible());
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_EQ(aligned.size(), 1);

    // Far too narrow for the page, so each group that can fold does, and the window group still
    // stays full.
    m_ribbon.resize(150, m_ribbon.height());
    QApplication::processEvents();
    EXPECT_EQ(compact(), QStringLiteral("CCC-"));
    m_ribbon.resize(1600, m_ribbon.height());
    QApplication::processEvents();
    EXPECT_EQ(compact(), QStringLiteral("----"));
    EXPECT_TRUE(leftButton->isVisible());
    // Unfolding must bring the button back from the drop-down into the group.
    EXPECT_TRUE(paragraph->isAncestorOf(leftButton));
    EXPECT_FALSE(button->isVisible());
    // One signal for folding and one for unfolding. Neither opening the drop-down nor narrowing
    // further while already compact adds another.
    EXPECT_EQ(folded.size(), 2);
}

}  // namespace
