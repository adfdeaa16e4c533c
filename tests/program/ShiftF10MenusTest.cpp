// Shift+F10 opens the menu the right button opens, in every widget of the
// program that has one: the main window's result list and search box, the
// editor's word grid and page view, the Dictionary Editor's boxes and its
// grid of definitions. The key goes in as a key press to the focused
// widget; the right button presses on the widget's current item.
#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <functional>

#include "tests/program/ProgramWindowsFixture.h"
#include "tests/support/WaitFor.h"

namespace {

// The open menu's name and the texts of its shown items, "" without a
// menu; the menu is closed.
QStringList OpenMenuItems()
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    QStringList items{menu->objectName()};
    for (const QAction* action : menu->actions())
        if (action->isVisible())
            items.append(action->text());
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    return items;
}

// The right button pressed and released through the widget's window, as
// the desktop's mouse is: a list on its current item, another widget (or
// its viewport) in the middle.
void RightClickAtFocusPlace(QWidget& widget)
{
    QWidget* target = &widget;
    QPoint place = widget.rect().center();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&widget)) {
        target = area->viewport();
        place = target->rect().center();
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(&widget); view && view->currentIndex().isValid())
        place = view->visualRect(view->currentIndex()).center();
    QWindow* window = widget.window()->windowHandle();
    const QPoint inWindow = target->mapTo(widget.window(), place);
    QTest::mousePress(window, Qt::RightButton, {}, inWindow);
    QTest::mouseRelease(window, Qt::RightButton, {}, inWindow);
}

using ShiftF10Menus = ProgramWindowsTest;

TEST_F(ShiftF10Menus, ShiftF10OpensTheMenuTheRightButtonOpens)
{
    TfrmDocViewer* editor = nullptr;
    TfrmDictionary* dictionary = nullptr;
    TMainForm& form = OpenWindows(editor, dictionary, u"中国"_qs);

    struct TCase {
        QWidget* Window;
        const char* Widget;
    };
    const TCase cases[] = {
        {&form, "sgChinWords"},      {&form, "edtSearchText"},      {editor, "grdDoc"},
        {editor, "lstPreview"},      {dictionary, "edtChinSimp"},   {dictionary, "edtMand"},
        {dictionary, "sgDefs"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Widget);
        Activate(*c.Window);
        auto* widget = c.Window->findChild<QWidget*>(QString::fromLatin1(c.Widget));
        ASSERT_NE(widget, nullptr);
        widget->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(WaitFor([widget] { return widget->hasFocus(); }, 2000));

        RightClickAtFocusPlace(*widget);
        const QStringList rightButton = OpenMenuItems();
        ASSERT_FALSE(rightButton.isEmpty()) << "no menu on the right button";
        widget->setFocus(Qt::TabFocusReason);

        QTest::keyClick(widget, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_EQ(OpenMenuItems(), rightButton);
    }
}

}  // namespace
