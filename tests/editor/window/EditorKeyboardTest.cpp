// The editor by keyboard alone: Alt+F opens the File menu and the letters
// of its items run them, wherever the focus is; every stop of Tab shows
// that it has the focus, the ribbon's buttons too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "editor/dialogs/DocParStyleForm.h"
#include "platform/widgets/RibbonBar.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/FocusMarkCheck.h"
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

// Tab from the page view round the whole window, with each page of the
// ribbon shown in turn, its groups folded (the size of a first start) and
// whole: each stop it reaches draws itself visibly otherwise with the focus
// than without. The grid's focused cell was one to six levels of blue off,
// the ribbon's buttons a pale tint.
TEST_F(EditorKeyboardTest, EveryTabStopShowsThatItHasTheFocus)
{
    // A caret that blinks would make a picture differ by itself.
    QApplication::setCursorFlashTime(0);
    ShowWordsWithFocusIn(QStringLiteral("lstPreview"));
    for (const int width : {800, 1800}) {
        Editor().resize(width, 600);
        for (int page = 0; page < Editor().tbcMain->PageCount(); ++page) {
            SCOPED_TRACE(QStringLiteral("width %1, page %2").arg(width).arg(page).toStdString());
            Editor().tbcMain->SetCurrentPage(page);
            Editor().lstPreview->setFocus(Qt::TabFocusReason);
            // From the first Tab on, the window shows where the focus is.
            QTest::keyClick(Editor().lstPreview, Qt::Key_Tab);
            QList<QWidget*> stops;
            EXPECT_EQ(UnmarkedTabStops(&Editor(), stops).join(QStringLiteral(", ")).toStdString(), "");
            EXPECT_GT(stops.size(), 10);
        }
    }
    QApplication::setCursorFlashTime(1000);
}

// Tab to the Paragraph group's option button, Space: Paragraph Style
// opens; once it closes the focus is back on the button, and shows.
TEST_F(EditorKeyboardTest, TheOptionButtonShowsTheFocusOnceItsDialogCloses)
{
    ShowWordsWithFocusIn(QStringLiteral("lstPreview"));
    Editor().resize(1800, 600);
    auto* group = Editor().tbcMain->findChild<TRibbonGroup*>(QStringLiteral("tlbParagraphFormat"));
    ASSERT_NE(group, nullptr);
    QToolButton* option = group->OptionButton();
    QTest::keyClick(Editor().lstPreview, Qt::Key_Tab);
    for (int press = 0; press < 60 && QApplication::focusWidget() != option; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), option);
    bool opened = false;
    AnswerNextDialog<TfrmDocParStyle>([&](TfrmDocParStyle* dialog) {
        opened = true;
        dialog->reject();
    });
    QTest::keyClick(option, Qt::Key_Space);
    ASSERT_TRUE(WaitFor([&] { return opened && !QApplication::activeModalWidget(); }, 3000));
    // The window manager gives the window back its activation.
    ShowActive();
    EXPECT_EQ(QApplication::focusWidget(), option);
    option->repaint();
    const QImage focused = option->grab().toImage();
    QTest::keyClick(option, Qt::Key_Tab);
    option->repaint();
    EXPECT_GE(SeenChangedPixels(focused, option->grab().toImage()), 15);
}

}  // namespace
