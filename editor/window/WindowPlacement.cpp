/*
 * Keeps the editor's bounds and grid height in the settings and brings them back onto a present
 * screen. Loading widens the stored inside rectangle to the frame, fits that into a screen's
 * available area and takes the frame off again for setGeometry. The grid height waits as pending
 * until the splitter is visible, when ApplyPendingGridHeight has to run again. Saving takes a
 * height still pending in place of the panel's, so an early save does not lose it.
 */
#include "editor/window/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <algorithm>

#include "editor/DocViewForm.h"
#include "foundation/desktop/MainFormServices.h"
#include "foundation/settings/Options.h"

TEditorPlacement DefaultEditorPlacement()
{
    return {QRect(600, 25, 800, 600), 150};
}

TEditorPlacement ReadEditorPlacement(TBWOptions& Options)
{
    return {QRect(Options.GetDocEditorLeft(), Options.GetDocEditorTop(), Options.GetDocEditorWidth(),
                  Options.GetDocEditorHeight()),
            Options.GetDocEditorGridHeight()};
}

void WriteEditorPlacement(TBWOptions& Options, const TEditorPlacement& Placement)
{
    Options.SetDocEditorLeft(Placement.Bounds.left());
    Options.SetDocEditorTop(Placement.Bounds.top());
    Options.SetDocEditorWidth(Placement.Bounds.width());
    Options.SetDocEditorHeight(Placement.Bounds.height());
    Options.SetDocEditorGridHeight(Placement.GridHeight);
}

// Touching one screen is enough to leave Bounds alone. Otherwise the size stays and the corner
// moves to the default offset on the first screen: with a single 1920 x 1080 screen at (0, 0),
// bounds at (3000, 100) go to (600, 25).
QRect KeepOnScreens(const QRect& Bounds, const QList<QRect>& Screens)
{
    if (Screens.isEmpty())
        return Bounds;
    for (const QRect& screen : Screens) {
        if (screen.intersects(Bounds))
            return Bounds;
    }
    const QRect place = DefaultEditorPlacement().Bounds;
    return QRect(Screens.first().topLeft() + place.topLeft(), Bounds.size());
}

QRect FitInto(QRect Frame, const QRect& Area)
{
    if (!Area.isValid())
        return Frame;
    // The size is cut first because std::clamp needs a lower limit no greater than its upper one.
    // QRect's right edge is left + width - 1, hence the + 1: in an area from 0 to 1919 a frame 800
    // wide may start at 1120 at most.
    Frame.setSize(Frame.size().boundedTo(Area.size()));
    Frame.moveLeft(std::clamp(Frame.left(), Area.left(), Area.right() + 1 - Frame.width()));
    Frame.moveTop(std::clamp(Frame.top(), Area.top(), Area.bottom() + 1 - Frame.height()));
    return Frame;
}

// Tries the right of Owner, then the left; with too little room on both, the frame goes to the
// edge of the roomier side and overlaps Owner. In an area from 0 to 1919 an owner from 100 to 1099
// leaves 820 on the right, so a frame 800 wide starts at 1100.
QRect FrameBeside(const QRect& Owner, const QSize& Frame, const QRect& Area)
{
    const int roomRight = Area.right() - Owner.right();
    const int roomLeft = Owner.left() - Area.left();
    QRect frame(QPoint(0, Owner.top()), Frame);
    if (roomRight >= Frame.width())
        frame.moveLeft(Owner.right() + 1);
    else if (roomLeft >= Frame.width())
        frame.moveRight(Owner.left() - 1);
    else if (roomRight >= roomLeft)
        frame.moveRight(Area.right());
    else
        frame.moveLeft(Area.left());
    return FitInto(frame, Area);
}

namespace {

QList<QRect> AvailableScreens()
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    return screens;
}

// The available area of the screen that shows Point, else of the first.
QRect AvailableAreaAt(const QPoint& Point)
{
    const QScreen* screen = QGuiApplication::screenAt(Point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The frame the desktop draws around the window: its own once it was
// shown, before that the main window's (both are framed alike).
QMargins FrameMargins(const QWidget& Window)
{
    const QRect frame = Window.frameGeometry();
    const QRect inside = Window.geometry();
    if (frame != inside)
        return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                frame.bottom() - inside.bottom()};
    return MainFormServices().MainFormFrameMargins();
}

// The window's inside for Bounds, within the available area of the screen
// that shows most of it; bounds never placed yet (the settings' defaults)
// stand beside the main window.
QRect PlacedBounds(const QWidget& Window, const QRect& Bounds)
{
    const QMargins frame = FrameMargins(Window);
    const QSize smallest = Window.minimumSize();
    if (Bounds == DefaultEditorPlacement().Bounds) {
        const QRect owner = MainFormServices().MainFormBounds();
        const QSize size = Bounds.size().expandedTo(smallest).grownBy(frame);
        return FrameBeside(owner, size, AvailableAreaAt(owner.center())).marginsRemoved(frame);
    }
    QRect placed = KeepOnScreens(Bounds, AvailableScreens());
    placed.setSize(placed.size().expandedTo(smallest));
    placed = placed.marginsAdded(frame);
    return FitInto(placed, AvailableAreaAt(placed.center())).marginsRemoved(frame);
}

bool IsNormalState(Qt::WindowStates State)
{
    return !(State & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

}  // namespace

void TfrmDocViewer::LoadWindowPlacement()
{
    const TEditorPlacement placement = ReadEditorPlacement(*GetOptions());
    setGeometry(PlacedBounds(*this, placement.Bounds));
    SetDocGridHeight(placement.GridHeight);
}

void TfrmDocViewer::SaveFormSizePos()
{
    // The normal geometry keeps a maximized window's full-screen size out of the settings.
    const QRect normal = normalGeometry();
    WriteEditorPlacement(*GetOptions(), {normal.isValid() ? normal : geometry(), DocGridPanelHeight()});
}

void TfrmDocViewer::RestoreDefaultSizeAndPosition()
{
    if (!IsNormalState(windowState()))
        showNormal();
    const TEditorPlacement placement = DefaultEditorPlacement();
    setGeometry(PlacedBounds(*this, placement.Bounds));
    SetDocGridHeight(placement.GridHeight);
    SaveFormSizePos();
}

void TfrmDocViewer::WindowStateChanged(Qt::WindowStates OldState)
{
    // The placement saved at a minimise is the one a restore brings back;
    // a maximised window keeps its normal bounds on its own.
    const Qt::WindowStates state = windowState();
    if ((state & Qt::WindowMinimized) && IsNormalState(OldState))
        SaveFormSizePos();
    else if ((OldState & Qt::WindowMinimized) && IsNormalState(state))
        LoadWindowPlacement();
}

void TfrmDocViewer::SetUpSplitter()
{
    // The page view's ground, darker than the window's, on which its pages
    // lie.
    lstPreview->setBackgroundRole(QPalette::Mid);
    // The text panel takes up a change of the window's height; the grid keeps its own.
    spl1->setStretchFactor(0, 1);
    spl1->setStretchFactor(1, 0);
    pnlText->setMinimumHeight(MinTextPanelHeight);
    pnlDocGrid->setMinimumHeight(MinDocGridHeight);
    connect(spl1, &QSplitter::splitterMoved, this, [this] { spl1Moved(); });
}

void TfrmDocViewer::SetDocGridHeight(int Height)
{
    Height = qMax(Height, MinDocGridHeight);
    if (Height >= DocGridSnapHeight)
        DocGridHeight = Height;
    // The height is parked even if it can be applied at once, so that DocGridPanelHeight reports
    // the wanted value while the splitter is hidden.
    m_pendingGridHeight = Height;
    m_gridHeightPending = true;
    ApplyPendingGridHeight();
}

void TfrmDocViewer::ApplyPendingGridHeight()
{
    // A hidden splitter has no height to divide yet.
    if (!m_gridHeightPending || !spl1->isVisible())
        return;
    // The handle takes its part of the height first: a splitter 605 high with a handle of 5 and
    // 150 pending gives the text 450, if its minimum is no greater.
    const int space = spl1->height() - spl1->handleWidth();
    spl1->setSizes({qMax(space - m_pendingGridHeight, MinTextPanelHeight), m_pendingGridHeight});
    m_gridHeightPending = false;
}

int TfrmDocViewer::DocGridPanelHeight() const
{
    return m_gridHeightPending ? m_pendingGridHeight : pnlDocGrid->height();
}

void TfrmDocViewer::spl1Moved()
{
    // A collapsed grid keeps the height to come back to.
    const int height = pnlDocGrid->height();
    if (height < DocGridSnapHeight)
        SetDocGridHeight(MinDocGridHeight);
    else
        DocGridHeight = height;
}
