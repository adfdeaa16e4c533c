// The "View" page's commands through the window's actions and buttons:
// the zoom steps and their limits, the zoom popup's items, enabling and
// check, the fit modes in wide and narrow windows, and the switch between
// print view and simple view.
#include <gtest/gtest.h>

#include <QMenu>
#include <QSplitter>
#include <QToolButton>

#include "editor/window/WindowPlacement.h"
#include "tests/editor/view/PageViewFixture.h"

namespace {

// Drives the zoom and view commands of a shown editor window and reads the outcome from the
// document's zoom, the editor's mode and the page view's scroll bars. Triggering a command changes
// the zoom or the mode, and FittedZoom then works out what a fit mode should have given from the
// viewport as it stands. That makes order matter: the view has to be settled, and the command
// done, before the expected zoom is computed. The menu's items are brought up to date by its
// aboutToShow signal, which the tests send by hand.
class ZoomCommandsTest : public PageViewWindowTest {
protected:
    int Zoom() { return Doc().PreviewZoom; }

    // The zoom the fit mode gives in the view as it now is.
    int FittedZoom(int Mode)
    {
        const QSize area = View().viewport()->size();
        // The formula knows nothing of the zoom's limits, so its result is held between the
        // smallest and the largest zoom here.
        return qBound(MinPreviewZoom,
                      FitZoom(Mode, area.width(), area.height(), Doc().GetPageWidth(), Doc().GetPageHeight(), 0),
                      MaxPreviewZoom);
    }

    QMenu& ZoomMenu() { return *Editor().findChild<QMenu*>("pmZoom"); }
};

TEST_F(ZoomCommandsTest, TheCommandsSetTheZoomAndItsMode)
{
    TfrmDocViewer& editor = Shown(200);
    // A step is 5, as 100 to 105 shows, and stops at the ends: 398 goes to 400, 12 goes to 10, and
    // 400 and 10 stay. The first row starts in page-width mode to show that a step also leaves the
    // fit mode.
    const struct {
        int zoom, mode;
        const char* command;
        int expectedZoom, expectedMode;   // expectedZoom -1: the fit mode's
    } cases[] = {
        {398, zmPageWidth, "actZoomIn", 400, zmFixed},
        {400, zmFixed, "actZoomIn", 400, zmFixed},
        {100, zmFixed, "actZoomIn", 105, zmFixed},
        {12, zmFixed, "actZoomOut", 10, zmFixed},
        {10, zmFixed, "actZoomOut", 10, zmFixed},
        {100, zmPageWidth, "pmiZoom400", 400, zmFixed},
        {100, zmFixed, "pmiZoom75", 75, zmFixed},
        {100, zmFixed, "pmiZoomWidth", -1, zmPageWidth},
        {100, zmFixed, "actZoomPageWidth", -1, zmPageWidth},
        {100, zmFixed, "pmiZoomPage", -1, zmWholePage},
    };
    for (const auto& c : cases) {
        editor.SetZoomMode(c.mode);
        // Set after the mode, so that the row's own zoom is what the command finds even if the
        // mode fitted the page.
        Doc().SetPreviewZoom(c.zoom);
        Trigger(c.command);
        EXPECT_EQ(editor.ZoomMode, c.expectedMode) << c.command << " at " << c.zoom;
        EXPECT_EQ(Zoom(), c.expectedZoom < 0 ? FittedZoom(c.expectedMode) : c.expectedZoom)
            << c.command << " at " << c.zoom;
    }
}

TEST_F(ZoomCommandsTest, ThePopupOffersTheFitModesInPrintViewAndChecksTheZoom)
{
    TfrmDocViewer& editor = Shown(50);
    QStringList items;
    for (const QAction* item : ZoomMenu().actions())
        items.append(item->text());
    EXPECT_EQ(items, QStringList({"50%", "75%", "100%", "125%", "150%", "200%", "400%", "", "Fit Page Width",
                                  "Fit Whole Page"}));
    auto* button = editor.findChild<QToolButton*>("btnZoom");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->menu(), &ZoomMenu());
    EXPECT_EQ(button->popupMode(), QToolButton::InstantPopup);

    const auto item = [&](const char* name) { return editor.findChild<QAction*>(name); };
    Trigger("pmiZoom150");
    // The signal alone updates the checks and the enabling, with no popup left open to take the
    // test's input.
    Q_EMIT ZoomMenu().aboutToShow();
    EXPECT_TRUE(item("pmiZoom150")->isChecked());
    EXPECT_FALSE(item("pmiZoom100")->isChecked());
    EXPECT_TRUE(item("pmiZoomWidth")->isEnabled());
    EXPECT_TRUE(item("pmiZoomPage")->isEnabled());
    Trigger("actZoomIn");   // 155%: no item
    Q_EMIT ZoomMenu().aboutToShow();
    for (const QAction* zoomItem : ZoomMenu().actions())
        EXPECT_FALSE(zoomItem->isChecked()) << qPrintable(zoomItem->text());
    // The fit modes belong to the print view, so the same two items turn disabled once the simple
    // view shows.
    Trigger("actViewDraftView");
    Q_EMIT ZoomMenu().aboutToShow();
    EXPECT_FALSE(item("pmiZoomWidth")->isEnabled());
    EXPECT_FALSE(item("pmiZoomPage")->isEnabled());
}

TEST_F(ZoomCommandsTest, TheFitModesKeepToTheZoomsLimits)
{
    TfrmDocViewer& editor = Shown(50, 1600, 900);
    EXPECT_EQ(View().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    editor.pmiZoomPageClick();
    EXPECT_EQ(Zoom(), FittedZoom(zmWholePage));
    EXPECT_EQ(View().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The page centred: equal margin strips.
    const TPageColumns columns = View().Columns();
    EXPECT_EQ(columns.Left, columns.Right);
    // In this wide window the height limits the page, and the spare width goes to the two strips
    // beyond their usual width.
    EXPECT_GT(columns.Left, MarginColumnWidth);
    EXPECT_LE(qAbs(View().ContentWidth() - View().viewport()->width()), 1);

    // A view too low for a page: the formula goes below the smallest zoom.
    editor.spl1->setSizes({MinTextPanelHeight, 2000});
    Settle();
    // Calls the bare formula, since FittedZoom would hide a result below the limit; without this
    // the check after it would not prove that the limit was applied.
    ASSERT_LT(FitZoom(zmWholePage, View().viewport()->width(), View().viewport()->height(), Doc().GetPageWidth(),
                      Doc().GetPageHeight(), 0),
              MinPreviewZoom);
    EXPECT_EQ(Zoom(), MinPreviewZoom);
}

// At 60 pixels or less the page-width mode keeps the zoom and scrolls
// sideways.
TEST_F(ZoomCommandsTest, ANarrowViewKeepsTheZoom)
{
    TfrmDocViewer& editor = Shown(50);
    editor.ZoomToWidth();
    const int fitted = Zoom();
    // A larger minimum width would win over the maximum of 60, so it goes first.
    View().setMinimumWidth(0);
    View().setMaximumWidth(60);
    Settle();
    editor.ViewChanged();
    ASSERT_LE(View().viewport()->width(), NarrowestFittedView);
    EXPECT_EQ(Zoom(), fitted);
    EXPECT_EQ(View().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The zoom kept from the wider view leaves the page wider than the viewport, so there must be
    // something to scroll.
    EXPECT_GT(View().horizontalScrollBar()->maximum(), 0);
}

TEST_F(ZoomCommandsTest, EachOfTheFourSwitchesToTheOtherView)
{
    TfrmDocViewer& editor = Shown(50);
    auto* print = editor.findChild<QToolButton*>("btnPrintView");
    auto* simple = editor.findChild<QToolButton*>("btnDraftView");
    ASSERT_TRUE(print && simple);
    const auto checks = [&] {
        return std::pair(editor.actViewPrintView->isChecked(), editor.actViewDraftView->isChecked());
    };
    EXPECT_EQ(checks(), std::pair(true, false));
    bool expected = false;
    // Every press here is on the control of the view already showing, and still switches. The
    // print action leads to the simple view, the draft action back to print, and the two buttons
    // repeat that, so expected runs true, false, true, false.
    for (const std::function<void()>& press :
         std::initializer_list<std::function<void()>>{[&] { Trigger("actViewPrintView"); },
                                                      [&] { Trigger("actViewDraftView"); },
                                                      [&] { print->click(); }, [&] { simple->click(); }}) {
        press();
        expected = !expected;
        EXPECT_EQ(editor.SimpleView, expected);
        EXPECT_EQ(checks(), std::pair(!expected, expected));
    }
}

TEST_F(ZoomCommandsTest, TheSimpleViewTurnsTheNumbersOff)
{
    TfrmDocViewer& editor = Shown(50);
    Doc().SetShowLineNumbers(true);
    Doc().SetShowWordNumbers(true);
    Doc().SetShowCharNumbers(true);
    editor.TogglePrintView();
    EXPECT_FALSE(Doc().ShowLineNumbers || Doc().ShowWordNumbers || Doc().ShowCharNumbers);
    // Numbers turned on within the simple view outlast the switch back to print. Only entering the
    // simple view clears them, as the third toggle shows.
    Doc().SetShowWordNumbers(true);
    editor.TogglePrintView();
    EXPECT_FALSE(Doc().ShowLineNumbers);
    EXPECT_TRUE(Doc().ShowWordNumbers);
    editor.TogglePrintView();
    EXPECT_FALSE(Doc().ShowWordNumbers);
}

}  // namespace
