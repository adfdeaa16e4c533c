// Where the editor window stands and how high its grid is: read from the
// settings, written back, the defaults restored, and the splitter's snap.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>

#include "editor/window/WindowPlacement.h"
#include "tests/editor/EditorFixture.h"

namespace {

class WindowPlacementTest : public EditorTest {
protected:
    void Store(const QRect& bounds, int grid) { WriteEditorPlacement(*GetOptions(), {bounds, grid}); }
    TEditorPlacement Stored() { return ReadEditorPlacement(*GetOptions()); }
    TfrmDocViewer& Shown()
    {
        Editor().show();
        QApplication::processEvents();
        return Editor();
    }
    QWidget* GridPanel() { return Editor().findChild<QWidget*>("pnlDocGrid"); }
};

TEST_F(WindowPlacementTest, TheSettingsPlaceTheWindowAndItsGrid)
{
    EXPECT_EQ(Stored().Bounds, QRect(600, 25, 800, 600));
    EXPECT_EQ(Stored().GridHeight, 150);
    Store(QRect(30, 40, 700, 520), 180);
    TfrmDocViewer& editor = Shown();
    EXPECT_EQ(editor.geometry(), QRect(30, 40, 700, 520));
    EXPECT_EQ(GridPanel()->height(), 180);
    editor.setGeometry(50, 60, 640, 480);
    editor.SetDocGridHeight(120);
    QApplication::processEvents();
    editor.close();
    EXPECT_EQ(Stored().Bounds, QRect(50, 60, 640, 480));
    EXPECT_EQ(Stored().GridHeight, 120);
}

// The default size, placed within the screen (over the whole screen that
// stands for the main window without one), and saved.
TEST_F(WindowPlacementTest, RestoreDefaultSizeAndPositionPlacesTheDefaultSizeOnTheScreen)
{
    Store(QRect(30, 40, 700, 520), 300);
    Shown();
    Trigger("mmiRestoreDefaultPlacement");
    QApplication::processEvents();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = Editor().frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                        << frame.height();
    EXPECT_EQ(GridPanel()->height(), 150);
    EXPECT_EQ(Stored().Bounds, Editor().geometry());
    EXPECT_EQ(Stored().GridHeight, 150);
}

// Beside the main window where the screen has room, on its right before
// its left; else over it, against the side with more room; lined up with
// its top, always within the screen.
TEST(EditorFramePlacement, BesideTheMainWindowWhereThereIsRoomElseOverIt)
{
    const QRect laptop(0, 0, 1366, 768);
    const QSize editor(802, 626);
    const struct {
        QRect Main;
        QRect Expected;
    } cases[] = {
        {QRect(0, 0, 902, 587), QRect(564, 0, 802, 626)},      // no room: over it, on the right
        {QRect(0, 0, 422, 587), QRect(422, 0, 802, 626)},      // on its right
        {QRect(944, 40, 422, 587), QRect(142, 40, 802, 626)},  // on its left
        {QRect(300, 0, 800, 587), QRect(0, 0, 802, 626)},      // more room on the left
        {QRect(0, 500, 422, 200), QRect(422, 142, 802, 626)},  // lifted onto the screen
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrameBeside(c.Main, editor, laptop), c.Expected) << c.Main.x() << "," << c.Main.width();
    EXPECT_EQ(FrameBeside(QRect(0, 0, 400, 300), QSize(1600, 900), laptop), laptop);
    EXPECT_EQ(FitInto(QRect(900, 600, 800, 600), QRect(100, 0, 1280, 800)), QRect(580, 200, 800, 600));
}

TEST_F(WindowPlacementTest, AMinimiseSavesThePlacementThatARestoreBringsBack)
{
    TfrmDocViewer& editor = Shown();
    editor.setGeometry(70, 80, 660, 500);
    editor.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(Stored().Bounds, QRect(70, 80, 660, 500));
    Store(QRect(90, 100, 600, 450), 150);
    editor.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(editor.geometry(), QRect(90, 100, 600, 450));
}

TEST_F(WindowPlacementTest, BoundsOffEveryScreenMoveOntoTheFirst)
{
    const QList<QRect> screens = {QRect(0, 0, 1600, 1000), QRect(1600, 0, 1280, 1024)};
    EXPECT_EQ(KeepOnScreens(QRect(2000, 100, 800, 600), screens), QRect(2000, 100, 800, 600));
    EXPECT_EQ(KeepOnScreens(QRect(5000, 3000, 800, 600), screens), QRect(600, 25, 800, 600));
    EXPECT_EQ(KeepOnScreens(QRect(5000, 3000, 800, 600), {}), QRect(5000, 3000, 800, 600));
}

// A grid dragged below 50 pixels collapses to 5; a taller one is kept as
// the panel's height to come back to.
TEST_F(WindowPlacementTest, TheSplitterSnapsALowGridShut)
{
    TfrmDocViewer& editor = Shown();
    auto* splitter = editor.findChild<QSplitter*>("spl1");
    const int space = splitter->height() - splitter->handleWidth();
    for (const auto& [dragged, height, kept] : {std::tuple{200, 200, 200}, std::tuple{49, 5, 200},
                                                 std::tuple{50, 50, 50}, std::tuple{5, 5, 50}}) {
        splitter->setSizes({space - dragged, dragged});
        Q_EMIT splitter->splitterMoved(space - dragged, 1);
        EXPECT_EQ(GridPanel()->height(), height) << dragged;
        EXPECT_EQ(editor.DocGridHeight, kept) << dragged;
    }
    // The page view keeps its 100 pixels.
    splitter->setSizes({0, space});
    EXPECT_EQ(editor.findChild<QWidget*>("pnlText")->height(), 100);
}

}  // namespace
