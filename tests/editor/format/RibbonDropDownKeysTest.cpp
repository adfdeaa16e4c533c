// The ribbon's drop-downs that hold controls, worked from the keyboard:
// each group folded into its compact button (a narrow window folds them)
// and the punctuation palette. A keyboard user opens one with Space on
// its button; the focus is then in its first control, Tab and Shift+Tab
// go round its controls, and Escape closes it with the focus back on the
// button. In "Page Margins" digits and Enter set the margin, as typing
// and leaving the box with the mouse does, and give the page the keyboard.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "platform/widgets/ActionList.h"
#include "platform/widgets/CharSelectorButton.h"
#include "tests/editor/format/FormatFixture.h"
#include "tests/support/WaitFor.h"

namespace {

// The controls a drop-down shows, enabled, each by the widget that takes
// its focus (a box's line edit).
QList<QWidget*> Controls(const QMenu& Menu)
{
    QList<QWidget*> controls;
    for (QWidget* w : Menu.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w)
                             || qobject_cast<QComboBox*>(w);
        if (control && w->isVisible() && w->isEnabled())
            controls.append(w->focusProxy() ? w->focusProxy() : w);
    }
    return controls;
}

// The widget that takes the keys: in an open drop-down its focus widget.
QWidget* Focus()
{
    const QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup->focusWidget() : QApplication::focusWidget();
}

class RibbonDropDownKeysTest : public FormatWindowTest {
protected:
    void SetUp() override
    {
        FormatWindowTest::SetUp();
        Editor().resize(1800, 900);
        Editor().show();
        Editor().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Editor()));
    }

    // A key as the desktop sends it: to the window, whose open drop-down
    // takes it before the focus widget.
    void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Editor().windowHandle(), Key, Modifiers);
    }

    // Brings Button to the keyboard, opens its drop-down with Key and runs
    // Work in it; whatever Work leaves open is closed.
    void WorkInDropDown(QToolButton* Button, std::function<void(QMenu&)> Work,
                               QKeyCombination Key = QKeyCombination(Qt::Key_Space))
    {
        Button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(WaitFor([Button] { return Button->hasFocus(); }, 2000));
        // The drop-down runs its own event loop until it closes: the work
        // is done in it, when it shows.
        bool opened = false;
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&watch, &opened, Work] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            watch.stop();
            opened = true;
            Work(*menu);
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        watch.start();
        Press(Key.key(), Key.keyboardModifiers());
        watch.stop();
        EXPECT_TRUE(opened) << "the key opened no drop-down";
        // The offscreen desktop makes a drop-down the active window, and
        // leaves it so when it closes; a real one keeps the editor active.
        Editor().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Editor()));
    }

    // Tab (Shift+Tab when Back) as many times as Menu has controls: the
    // controls in the order the focus visits them, back at the first.
    QList<QWidget*> Walk(QMenu& Menu, bool Back)
    {
        QList<QWidget*> visited{Focus()};
        const qsizetype count = Controls(Menu).size();
        for (qsizetype i = 0; i < count; ++i) {
            Press(Back ? Qt::Key_Backtab : Qt::Key_Tab, Back ? Qt::ShiftModifier : Qt::NoModifier);
            visited.append(Focus());
        }
        return visited;
    }
};

TEST_F(RibbonDropDownKeysTest, EveryDropDownOfControlsIsWorkedFromTheKeyboard)
{
    struct TDropDown {
        QString Name;
        QToolButton* Button;
        QKeyCombination Key;
    };
    QList<TDropDown> dropDowns;
    for (TRibbonGroup* group : Editor().tbcMain->Groups())
        dropDowns.append({group->objectName(), group->CompactButton(), QKeyCombination(Qt::Key_Space)});
    auto* palette = Widget<TCharSelectorButton>(u"selInsertPunct"_s);
    dropDowns.append({palette->objectName(), palette, Qt::AltModifier | Qt::Key_Down});

    for (const TDropDown& dropDown : dropDowns) {
        SCOPED_TRACE(dropDown.Name.toStdString());
        auto* group = Editor().findChild<TRibbonGroup*>(dropDown.Name);
        for (int page = 0; page < Editor().tbcMain->PageCount(); ++page)
            if (Editor().tbcMain->Page(page)->isAncestorOf(dropDown.Button))
                Select(0, 0, page);
        if (group)
            group->SetCompact(true);
        // The commands' states as the editor keeps them while it waits for input.
        for (TActionList* list : Editor().findChildren<TActionList*>())
            list->UpdateActions();
        bool worked = false;
        WorkInDropDown(dropDown.Button, [this, &worked](QMenu& menu) {
            // A group whose commands are all disabled now has nothing to reach.
            if (const QList<QWidget*> controls = Controls(menu); !controls.isEmpty()) {
                ASSERT_TRUE(WaitFor([&controls] { return controls.contains(Focus()); }, 2000))
                    << "no control of the drop-down has the focus";
                const QList<QWidget*> forth = Walk(menu, false);
                EXPECT_EQ(forth.first(), forth.last()) << "Tab did not come round";
                for (QWidget* control : controls)
                    EXPECT_EQ(forth.count(control) - (control == forth.first()), 1)
                        << control->objectName().toStdString();
                QList<QWidget*> back = Walk(menu, true);
                std::reverse(back.begin(), back.end());
                EXPECT_EQ(back, forth) << "Shift+Tab did not go the way back";
            }
            Press(Qt::Key_Escape);
            EXPECT_FALSE(menu.isVisible());
            worked = true;
        }, dropDown.Key);
        EXPECT_TRUE(worked);
        EXPECT_TRUE(WaitFor([&dropDown] { return dropDown.Button->hasFocus(); }, 2000)) << "the focus did not come back";
        if (group)
            group->SetCompact(false);
    }
}

// Space and Enter press a split button's face; Alt+Down opens the menu
// on its arrow, on every split button of the ribbon that is enabled.
TEST_F(RibbonDropDownKeysTest, AltDownOpensEverySplitButtonsMenu)
{
    QStringList buttons;
    for (QToolButton* button : Editor().tbcMain->findChildren<QToolButton*>()) {
        if (button->popupMode() != QToolButton::MenuButtonPopup || !button->menu())
            continue;
        buttons.append(button->objectName());
        SCOPED_TRACE(button->objectName().toStdString());
        for (int page = 0; page < Editor().tbcMain->PageCount(); ++page)
            if (Editor().tbcMain->Page(page)->isAncestorOf(button))
                Select(0, 0, page);
        if (!button->isEnabled())
            continue;
        QMenu* shown = nullptr;
        WorkInDropDown(button, [&shown](QMenu& menu) { shown = &menu; }, Qt::AltModifier | Qt::Key_Down);
        EXPECT_EQ(shown, button->menu());
    }
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"btn1Line", "btn2Line", "btn3Line", "btnBorders", "btnCapitalization", "btnCopy",
                                    "btnMergeWords", "btnOverrideColors", "btnPaste", "btnSplitWord",
                                    "btnSwitchToMain", "selInsertPunct"}));
}

TEST_F(RibbonDropDownKeysTest, DigitsAndEnterInTheFoldedPageMarginsSetTheMargin)
{
    Select(0, 0, 1);
    auto* margins = Editor().findChild<TRibbonGroup*>(u"tlbMargins"_s);
    margins->SetCompact(true);
    const float bottom = Doc().PageLayout.MarginBottom;
    WorkInDropDown(margins->CompactButton(), [this](QMenu&) {
        auto* top = Widget<TBlankableDoubleSpin>(u"spnMarginTop"_s);
        ASSERT_TRUE(top->hasFocus());
        Press(Qt::Key_3);
        Press(Qt::Key_6);
        Press(Qt::Key_Return);
    });
    EXPECT_FLOAT_EQ(Doc().PageLayout.MarginTop, 36.0f);
    EXPECT_FLOAT_EQ(Doc().PageLayout.MarginBottom, bottom);
    EXPECT_FALSE(margins->CompactButton()->menu()->isVisible());
    // As after Enter in the unfolded box, the page has the keyboard again.
    EXPECT_TRUE(WaitFor([this] { return Editor().lstPreview->hasFocus(); }, 2000));
}

}  // namespace
