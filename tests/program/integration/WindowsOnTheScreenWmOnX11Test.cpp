// The editor's frame on the small screens of laptops (the suite runs on a
// 1366x768 and on a 1280x800 screen, tests/CMakeLists.txt, with a task bar
// along the bottom): the first insertion opens it within the screen's work
// area, beside the main window where the screen has room, else over it;
// "Restore Default Size and Position" places it so again, wherever the
// main window stands; a place stored for a larger screen is brought onto
// this one; tiling sizes both windows within the work area. Frames as the X server shows them; the screen with the editor
// over the main window is saved in
// build/screenshots/editor-placed-<width>x<height>.png for a person to
// look at.
#include <QStatusBar>

#include "platform/desktop/HelpTopics.h"
#include "platform/widgets/HelpWindow.h"
#include "tests/program/integration/ProgramOnX11Fixture.h"

namespace {

class WindowsOnTheScreenWmOnX11 : public TProgramOnX11 {
protected:
    // The editor opened by the first insertion, framed.
    TfrmDocViewer& OpenEditor(TMainForm& form)
    {
        TScopedMessageBoxScript newDocument({idYes});
        Insert(form, u"中国"_qs);
        EXPECT_TRUE(DocEditorExists());
        TfrmDocViewer& editor = *GetDocEditor();
        EXPECT_TRUE(Framed(editor)) << "openbox drew no frame around the editor";
        return editor;
    }

    static void MoveMainFrameTo(TMainForm& form, const QPoint& corner)
    {
        form.move(corner);
        Settle();
        EXPECT_EQ(FrameRectOnScreen(form).topLeft(), corner);
    }
};

TEST_F(WindowsOnTheScreenWmOnX11, TheEditorStandsWithinTheScreenBesideOrOverTheMainWindow)
{
    // A task bar takes the screen's bottom strip.
    const TBottomPanel panel(40);
    const QScreen& display = *QGuiApplication::primaryScreen();
    ASSERT_TRUE(WaitFor(
        [&] { return WorkArea().height() == display.size().height() - 40 && display.availableGeometry() == WorkArea(); },
        5000))
        << "the panel's strip is not left out of the work area";
    TMainForm& form = StartFramed();
    const QRect area = WorkArea();
    const QString screen = QStringLiteral("%1x%2").arg(display.size().width()).arg(display.size().height());
    // The first start's main window at the screen's corner leaves no room
    // for the editor beside it: the editor goes over it, against the side
    // with more room.
    MoveMainFrameTo(form, area.topLeft());
    TfrmDocViewer& editor = OpenEditor(form);
    QRect frame = FrameRectOnScreen(editor);
    EXPECT_TRUE(area.contains(frame)) << Text(frame) << " on " << Text(area);
    EXPECT_EQ(frame.right(), area.right()) << Text(frame);
    SaveScreen(QStringLiteral("editor-placed-%1.png").arg(screen));

    // A narrower main window has room beside it: on its right, and on its
    // left when it stands at the screen's right edge.
    form.resize(420, form.height());
    Settle();
    TriggerIn(editor, "mmiRestoreDefaultPlacement");
    frame = FrameRectOnScreen(editor);
    EXPECT_TRUE(area.contains(frame)) << Text(frame) << " on " << Text(area);
    EXPECT_EQ(frame.left(), FrameRectOnScreen(form).right() + 1) << Text(frame);
    MoveMainFrameTo(form, {area.right() + 1 - FrameRectOnScreen(form).width(), area.top() + 40});
    TriggerIn(editor, "mmiRestoreDefaultPlacement");
    frame = FrameRectOnScreen(editor);
    EXPECT_TRUE(area.contains(frame)) << Text(frame) << " on " << Text(area);
    EXPECT_EQ(frame.right(), FrameRectOnScreen(form).left() - 1) << Text(frame);

    // A place stored on a larger screen, partly off this one.
    {
        TScopedMessageBoxScript discard({idNo});
        editor.close();
    }
    Settle();
    ASSERT_FALSE(DocEditorExists());
    TBWOptions* options = GetOptions();
    options->SetDocEditorLeft(area.right() - 300);
    options->SetDocEditorTop(area.bottom() - 200);
    options->SetDocEditorWidth(1000);
    options->SetDocEditorHeight(900);
    TfrmDocViewer& reopened = OpenEditor(form);
    frame = FrameRectOnScreen(reopened);
    EXPECT_TRUE(area.contains(frame)) << Text(frame) << " on " << Text(area);
}

// Tiling beside the editor, its window maximized or not: both frames side
// by side within the work area, the status bar on the screen, and the
// maximized partner brought back to a normal window first.
TEST_F(WindowsOnTheScreenWmOnX11, TilingSizesBothWindowsWithinTheScreen)
{
    const TBottomPanel panel(40);
    const QScreen& display = *QGuiApplication::primaryScreen();
    ASSERT_TRUE(WaitFor([&] { return display.availableGeometry() == WorkArea(); }, 5000));
    TMainForm& form = StartFramed();
    TfrmDocViewer& editor = OpenEditor(form);
    const QRect area = WorkArea();
    const QString screen = QStringLiteral("%1x%2").arg(display.size().width()).arg(display.size().height());
    for (const bool maximized : {false, true}) {
        if (maximized) {
            editor.showMaximized();
            ASSERT_TRUE(WaitFor([&] { return FrameRectOnScreen(editor).width() == area.width(); }, 5000));
        }
        TriggerIn(form, "actWindowTileBWLeft");
        WaitFor([] { return false; }, 300);
        const QRect main = FrameRectOnScreen(form);
        const QRect partner = FrameRectOnScreen(editor);
        EXPECT_EQ(main.topLeft(), area.topLeft()) << Text(main);
        EXPECT_EQ(main.height(), area.height()) << Text(main) << " on " << Text(area);
        EXPECT_TRUE(area.contains(QRect(form.stbMain->mapToGlobal(QPoint(0, 0)), form.stbMain->size())))
            << "the status bar is off the screen";
        EXPECT_FALSE(editor.isMaximized()) << "the partner stayed maximized";
        EXPECT_EQ(partner, QRect(main.right() + 1, area.top(), area.right() - main.right(), area.height()))
            << Text(partner) << " beside " << Text(main) << " on " << Text(area);
        SaveScreen(QStringLiteral("tiled-%1%2.png").arg(maximized ? QStringLiteral("maximized-") : QString(), screen));
    }
}

// Without a browser F1 opens the program's help window: within the work
// area, frame and all, wherever the main window stands; Escape closes it.
// The screen with it is saved in build/screenshots/help-window-<width>x<height>.png.
TEST_F(WindowsOnTheScreenWmOnX11, TheHelpWindowOpensWithinTheScreenAndEscapeClosesIt)
{
    const TBottomPanel panel(40);
    const QScreen& display = *QGuiApplication::primaryScreen();
    ASSERT_TRUE(WaitFor([&] { return display.availableGeometry() == WorkArea(); }, 5000));
    SetHelpPageOpener([](const QUrl&) { return false; });   // no browser
    TMainForm& form = StartFramed();
    const QRect area = WorkArea();
    for (const QPoint corner : {area.topLeft(), QPoint(area.left() + 200, area.top() + 150)}) {
        MoveMainFrameTo(form, corner);
        ASSERT_TRUE(ActivateByWindowManager(XWindowOf(form)));
        ASSERT_TRUE(PressKeys(QStringLiteral("F1")));
        ASSERT_NE(ExistingHelpWindow(), nullptr) << "F1 opened no help window";
        THelpWindow& help = *ExistingHelpWindow();
        ASSERT_TRUE(Framed(help));
        const QRect frame = FrameRectOnScreen(help);
        EXPECT_TRUE(area.contains(frame)) << Text(frame) << " on " << Text(area);
        SaveScreen(QStringLiteral("help-window-%1x%2.png").arg(display.size().width()).arg(display.size().height()));
        EXPECT_TRUE(ActiveWithin(XWindowOf(help)));
        ASSERT_TRUE(PressKeys(QStringLiteral("Escape")));
        EXPECT_FALSE(help.isVisible()) << "Escape did not close the help window";
    }
    FreeHelpWindow();
}

}  // namespace
