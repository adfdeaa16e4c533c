// The editor by keyboard alone: Alt+F opens the File menu and the letters
// of its items run them, wherever the focus is; every stop of Tab shows
// that it has the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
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

    // Presses Alt+F in the focus widget, then each key into the menu open at the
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
            // The File menu becomes the active popup again when a sub-menu
            // closes.
            if (!opened->contains(menu->objectName()))
                opened->append(menu->objectName());
            if (pending->isEmpty())
                menu->close();
            else
                QTest::keyClick(menu, pending->takeFirst());
        });
        timer.start();
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &Editor(), Qt::Key_F, Qt::AltModifier);
        WaitFor([&] { return pending->isEmpty() && !QApplication::activePopupWidget(); }, 2000);
        timer.stop();
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        return *opened;
    }

    // A document of words, shown with its words in the page view and the
    // grid, the window active and the focus in the named widget.
    void ShowWordsWithFocusIn(const QString& name)
    {
        AddUnsavedWords(1);
        Doc().SelectWord(0, false);
        Editor().RefreshViews(-1, false, false);
        ShowActive();
        auto* widget = Editor().findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr) << name.toStdString();
        // A ribbon field of another page shows once its page does.
        Editor().tbcMain->SetCurrentPage(name.startsWith(QLatin1String("spn")) ? 1 : 0);
        // As if tabbed there: the focus marks show from then on.
        widget->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(WaitFor([widget] { return widget->hasFocus(); }, 2000)) << name.toStdString();
    }
};

// Where the focus may be when Alt+F is pressed: the page view, the grid and
// a ribbon field.
const char* const FocusPlaces[] = {"lstPreview", "grdDoc", "spnIndentLeft"};

// Alt+F opens the File menu over a document of words; its letters reach
// Save As (the file dialog answered) and the Export sub-menu.
TEST_F(EditorKeyboardTest, AltFReachesSaveAsAndExportWhereverTheFocusIs)
{
    for (const char* place : FocusPlaces) {
        SCOPED_TRACE(place);
        ShowWordsWithFocusIn(QLatin1String(place));
        const QString path = m_files.filePath(QStringLiteral("%1.bwdoc").arg(QLatin1String(place)));
        TScopedFileDialogScript dialogs({path});
        EXPECT_EQ(AltFThen({Qt::Key_A}), QStringList({"mnuPreview"}));
        EXPECT_TRUE(WaitFor([&] { return QFile::exists(path); }, 2000));
        EXPECT_EQ(Doc().FileName, path);
        EXPECT_EQ(AltFThen({Qt::Key_E}), QStringList({"mnuPreview", "mnuExport"}));
        FreeDocEditor();
    }
}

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

// The pixels of the focus widget as drawn now.
QImage FocusImage(QWidget& widget)
{
    widget.repaint();
    return widget.grab().toImage();
}

// Tab from the page view round the whole window: each stop it reaches draws
// itself otherwise with the focus than without.
TEST_F(EditorKeyboardTest, EveryTabStopShowsThatItHasTheFocus)
{
    // A caret that blinks would make a picture differ by itself.
    QApplication::setCursorFlashTime(0);
    ShowWordsWithFocusIn(QStringLiteral("lstPreview"));
    // From the first Tab on, the window shows where the focus is.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QStringList unmarked;
    QList<QWidget*> stops;
    for (QWidget* stop = QApplication::focusWidget(); stop && !stops.contains(stop) && stops.size() < 200;
         stop = QApplication::focusWidget()) {
        stops.append(stop);
        const QImage focused = FocusImage(*stop);
        QTest::keyClick(stop, Qt::Key_Tab);
        if (QApplication::focusWidget() == stop) {
            unmarked.append(stop->objectName() + QStringLiteral(" keeps the focus"));
            break;
        }
        if (FocusImage(*stop) == focused)
            unmarked.append(stop->objectName());
    }
    QApplication::setCursorFlashTime(1000);
    EXPECT_GT(stops.size(), 10);
    EXPECT_EQ(unmarked.join(QStringLiteral(", ")).toStdString(), "");
}

}  // namespace
