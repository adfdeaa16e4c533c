// The action list of the program's windows: the one dispatcher, the update
// callbacks and when they run, and the reach of each action's shortcut.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <stdexcept>

#include "platform/actions/CommandGuard.h"
#include "platform/widgets/ActionList.h"
#include "tests/support/ScriptedMessageBox.h"

namespace {

// A window with a page view (a widget with a child that takes the focus)
// and a box beside it, as the editor has.
class ActionListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&m_window);
        m_pageView = new QWidget;
        m_inPageView = new QLineEdit(m_pageView);
        m_box = new QLineEdit;
        layout->addWidget(m_pageView);
        layout->addWidget(m_box);
        m_list.SetOwner(&m_window);
    }

    QAction* Make(const char* name, const char* key = nullptr)
    {
        auto* action = new QAction(QString::fromLatin1(name), &m_window);
        if (key)
            action->setShortcut(QKeySequence(QString::fromLatin1(key)));
        return action;
    }

    void ShowActive()
    {
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    QWidget m_window;
    QWidget* m_pageView = nullptr;
    QLineEdit* m_inPageView = nullptr;
    QLineEdit* m_box = nullptr;
    TActionList m_list;
    QStringList m_log;
};

// The owner's step comes first (the editor ends a cell edit there), then
// the gate, then the handler.
TEST_F(ActionListTest, EveryTriggerPassesTheDispatcher)
{
    bool keyElsewhere = false;
    m_list.SetBeforeExecute([this](QAction* action) { m_log << QStringLiteral("before ") + action->text(); });
    m_list.SetGate([&] { return !keyElsewhere; });
    QAction* bold = Make("Bold");
    m_list.Add(bold, [this] { m_log << QStringLiteral("Bold"); });

    bold->trigger();
    EXPECT_EQ(m_log, (QStringList{u"before Bold"_qs, u"Bold"_qs}));
    m_log.clear();
    keyElsewhere = true;
    bold->trigger();
    EXPECT_EQ(m_log, QStringList{u"before Bold"_qs});
    EXPECT_FALSE(m_list.Execute(bold));
    keyElsewhere = false;
    EXPECT_TRUE(m_list.Execute(bold));
    EXPECT_EQ(m_log.last(), QStringLiteral("Bold"));
}

// While a modal dialog of another window is open, no trigger of the
// window's actions runs (a tray menu item, a key the window manager sent
// behind the dialog); the dialog's own actions do, and the window's again
// once it is closed. Nothing runs before it either (the owner's step).
TEST_F(ActionListTest, NothingRunsWhileAnotherWindowsDialogIsModal)
{
    m_list.SetBeforeExecute([this](QAction*) { m_log << QStringLiteral("before"); });
    QAction* bold = Make("Bold", "Ctrl+B");
    m_list.Add(bold, [this] { m_log << QStringLiteral("Bold"); });
    QDialog dialog;
    TActionList dialogList;
    dialogList.SetOwner(&dialog);
    auto* own = new QAction(QStringLiteral("Own"), &dialog);
    dialogList.Add(own, [this] { m_log << QStringLiteral("Own"); });
    ShowActive();
    QTimer::singleShot(0, &dialog, [&] {
        bold->trigger();
        QTest::keyClick(m_box, Qt::Key_B, Qt::ControlModifier);
        own->trigger();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(m_log, QStringList{u"Own"_qs});
    bold->trigger();
    EXPECT_EQ(m_log.last(), QStringLiteral("Bold"));
}

// An escaping error becomes an error box over the window, and the program
// goes on.
TEST_F(ActionListTest, AnEscapingErrorIsToldInABox)
{
    QAction* failing = Make("Fail");
    m_list.Add(failing, [] { throw std::runtime_error("the page is gone"); });
    TScopedMessageBoxScript boxes({idOk});
    failing->trigger();
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_EQ(boxes.Script().Shown()[0].Text, QStringLiteral("the page is gone"));
    EXPECT_EQ(boxes.Script().Shown()[0].Flags & 0xF0, mbIconError);

    static QWidget* reportedOwner = nullptr;
    SetCommandErrorReporter([](QWidget* owner, const QString&) { reportedOwner = owner; });
    failing->trigger();
    SetCommandErrorReporter(nullptr);
    EXPECT_EQ(reportedOwner, &m_window);
}

TEST_F(ActionListTest, UpdatesRunOnDemandBeforeAMenuShowsAndWhenIdleAfterInput)
{
    QAction* paste = Make("Paste");
    bool canPaste = false;
    QMenu editMenu;
    editMenu.addAction(paste);
    m_list.Add(paste, [] {}, [&](QAction* action) { action->setEnabled(canPaste); });
    QAction* ruler = Make("Ruler");
    bool rulerShown = true;
    m_list.Add(ruler, [] {}, [&](QAction* action) {
        action->setCheckable(true);
        action->setChecked(rulerShown);
        action->setVisible(rulerShown);
    });
    m_list.UpdateActions();
    EXPECT_FALSE(paste->isEnabled());
    EXPECT_TRUE(ruler->isChecked());

    // The menu that held the action when it was added.
    canPaste = true;
    editMenu.popup(QPoint(10, 10));
    EXPECT_TRUE(paste->isEnabled());
    editMenu.close();

    // A menu built later, once asked.
    QMenu later;
    later.addAction(ruler);
    m_list.UpdateBeforeShowing(&later);
    rulerShown = false;
    later.popup(QPoint(10, 10));
    EXPECT_FALSE(ruler->isChecked());
    EXPECT_FALSE(ruler->isVisible());
    later.close();

    // Input, then an idle loop.
    ShowActive();
    canPaste = false;
    QTest::keyClick(m_box, Qt::Key_A);
    QTest::qWait(20);
    EXPECT_FALSE(paste->isEnabled());
}

// A window-wide shortcut works wherever the focus is in the window; a
// page-view one only while the focus is in the page view.
TEST_F(ActionListTest, ShortcutsReachTheWindowOrOnlyTheirWidget)
{
    QAction* find = Make("Find", "Ctrl+K");
    QAction* nextWord = Make("Next Word", "Ctrl+J");
    m_window.addAction(find);
    m_list.Add(find, [this] { m_log << QStringLiteral("Find"); });
    m_list.Add(nextWord, [this] { m_log << QStringLiteral("Next Word"); }, {}, m_pageView);
    EXPECT_EQ(find->shortcutContext(), Qt::WindowShortcut);
    EXPECT_EQ(nextWord->shortcutContext(), Qt::WidgetWithChildrenShortcut);
    EXPECT_TRUE(m_pageView->actions().contains(nextWord));
    ShowActive();

    m_box->setFocus();
    QTest::keyClick(m_box, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(m_box, Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(m_log, QStringList{u"Find"_qs});
    m_log.clear();
    m_inPageView->setFocus();
    QTest::keyClick(m_inPageView, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(m_inPageView, Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(m_log, (QStringList{u"Find"_qs, u"Next Word"_qs}));
}

}  // namespace
