// The editor window's ribbon on a real X server, for a person to look at:
// each page at 800 (the default width), 1024 and 1600 pixels wide, and at
// 800 the "Paragraph" group's compact drop-down opened; the File button
// and the "Page Margins" drop-down with the focus. Saves PNGs in
// build/screenshots/ and checks each (tests/support/ScreenshotCheck.h).
// Runs only under xvfb-run with the xcb platform (tests/CMakeLists.txt).
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "platform/text/Mnemonics.h"
#include "platform/widgets/BlankableSpin.h"
#include "platform/widgets/RibbonBar.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/ScreenshotCheck.h"

using namespace Qt::StringLiterals;

namespace {

// Lets the window lay itself out and paint (Qt Test is not linked here).
void Wait(int Milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(Milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

class EditorRibbonScreenshotOnX11 : public EditorTest {
protected:
    // The editor over one selected word, shown at the screen's corner and active.
    TfrmDocViewer& ShowActiveOverOneWord()
    {
        TfrmDocViewer& editor = Editor();
        AddPlainWords(1);
        Doc().SelectWord(0, false);
        editor.RefreshViews(-1, false, false);
        editor.move(0, 0);
        editor.show();
        editor.activateWindow();
        Wait(300);
        return editor;
    }
};

TEST_F(EditorRibbonScreenshotOnX11, EachPageAtThreeWidthsAndTheCompactParagraphGroup)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    TfrmDocViewer& editor = Editor();
    AddPlainWords(12, {3, 7, 11});
    Doc().SelectWord(0, false);
    editor.RefreshViews(-1, false, false);
    editor.move(0, 0);
    editor.show();
    Wait(300);
    ASSERT_TRUE(editor.isVisible());
    TRibbonBar& ribbon = *editor.tbcMain;
    for (const int width : {800, 1024, 1600}) {
        editor.resize(width, 600);
        for (int page = 0; page < ribbon.PageCount(); ++page) {
            ribbon.SetCurrentPage(page);
            Wait(200);
            SaveAndCheckScreenshot(
                &ribbon, ScreenshotPath(u"editor-ribbon-%1-%2.png"_s.arg(width).arg(WithoutMnemonic(ribbon.PageCaption(page)).toLower())));
        }
    }

    editor.resize(800, 600);
    ribbon.SetCurrentPage(0);
    Wait(200);
    auto* paragraph = ribbon.findChild<TRibbonGroup*>(QStringLiteral("tlbParagraphFormat"));
    ASSERT_TRUE(paragraph->IsCompact());
    QTimer::singleShot(300, [] {
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        SaveAndCheckScreenshot(menu, ScreenshotPath(u"editor-ribbon-800-paragraph-drop-down.png"_s));
        menu->close();
    });
    paragraph->CompactButton()->showMenu();
}

// Tab from the page view until the File button has the focus: the ribbon
// with the button's focus mark; then on round to the page view: the window
// with the view's focus frame.
TEST_F(EditorRibbonScreenshotOnX11, TheFileButtonWithTheFocus)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    TfrmDocViewer& editor = ShowActiveOverOneWord();
    editor.lstPreview->setFocus();
    const auto tabTo = [](QWidget* stop) {
        for (int i = 0; i < 200 && QApplication::focusWidget() && !stop->hasFocus(); ++i) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(QApplication::focusWidget(), &tab);
        }
        return stop->hasFocus();
    };
    ASSERT_TRUE(tabTo(editor.tbcMain->ApplicationButton()));
    Wait(200);
    SaveAndCheckScreenshot(editor.tbcMain, ScreenshotPath(u"editor-ribbon-file-button-focus.png"_s));
    ASSERT_TRUE(tabTo(editor.lstPreview));
    Wait(200);
    SaveAndCheckScreenshot(&editor, ScreenshotPath(u"editor-page-view-focus.png"_s));
}

// The "Page Margins" group folded, its drop-down opened with Space on its
// button: the focus in the Top box, its text selected for the digits.
TEST_F(EditorRibbonScreenshotOnX11, ThePageMarginsDropDownWithTheFocusInItsFirstBox)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    TfrmDocViewer& editor = ShowActiveOverOneWord();
    editor.resize(800, 600);
    editor.tbcMain->SetCurrentPage(1);
    auto* margins = editor.tbcMain->findChild<TRibbonGroup*>(QStringLiteral("tlbMargins"));
    margins->SetCompact(true);
    Wait(200);
    QToolButton* button = margins->CompactButton();
    button->setFocus(Qt::TabFocusReason);
    QWidget* focusInMenu = nullptr;
    QTimer::singleShot(300, [&focusInMenu] {
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        focusInMenu = menu->focusWidget();
        SaveAndCheckScreenshot(menu, ScreenshotPath(u"editor-ribbon-800-page-margins-drop-down.png"_s));
        menu->close();
    });
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(button, &space);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(button, &release);
    ASSERT_NE(focusInMenu, nullptr);
    EXPECT_TRUE(editor.spnMarginTop->isAncestorOf(focusInMenu));
    Wait(200);
    EXPECT_TRUE(button->hasFocus());
}
