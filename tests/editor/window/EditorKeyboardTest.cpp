// The editor by keyboard alone: Alt+F opens the File menu and the letters
// of its items run them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/widgets/RibbonBar.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/MnemonicCheck.h"
#include "tests/support/WaitFor.h"

namespace {

class EditorKeyboardTest : public EditorTest {
protected:
    void ShowActive()
    {
        Editor().show();
        Editor().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Editor()));
    }

    // Presses Alt+F in the window, then each key into the menu open at the
    // time (the menus run their own event loops); the object names of the
    // menus that were open, in order. A menu still open at the end is
    // closed.
    QStringList AltFThen(const QList<Qt::Key>& keys)
    {
        auto pending = std::make_shared<QList<Qt::Key>>(keys);
        auto opened = std::make_shared<QStringList>();
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [pending, opened] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            if (opened->isEmpty() || opened->last() != menu->objectName())
                opened->append(menu->objectName());
            if (pending->isEmpty())
                menu->close();
            else
                QTest::keyClick(menu, pending->takeFirst());
        });
        timer.start();
        QTest::keyClick(&Editor(), Qt::Key_F, Qt::AltModifier);
        WaitFor([&] { return pending->isEmpty() && !QApplication::activePopupWidget(); }, 2000);
        timer.stop();
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        return *opened;
    }
};

// Alt+F, R opens the recent files, whose numbers open them.
TEST_F(EditorKeyboardTest, TheRecentFilesOpenByTheirNumbers)
{
    const QString a = WriteDocument("a.bwdoc", 2);
    const QString b = WriteDocument("b.bwdoc", 3);
    Editor().AddRecentFile(a, 0);
    Editor().AddRecentFile(b, 0);
    ShowActive();
    EXPECT_EQ(AltFThen({Qt::Key_R, Qt::Key_2}), QStringList({"mnuPreview", "mnuRecentFiles"}));
    EXPECT_EQ(Doc().FileName, a);
}

// Every item of the File menu and of its sub-menus has a letter of its own.
TEST_F(EditorKeyboardTest, EveryFileMenuItemHasAMnemonicOfItsOwn)
{
    Editor().AddRecentFile(WriteDocument("a.bwdoc", 1), 0);
    EXPECT_EQ(MenuMnemonicFaults(Editor().findChild<QMenu*>("mnuPreview"), "File"), QStringList());
    EXPECT_EQ(Editor().findChild<TRibbonBar*>("tbcMain")->ApplicationButton()->text(), "&File");
}

}  // namespace
