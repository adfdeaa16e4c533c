#pragma once
// Where the editor window stands and how high its word grid is: kept in the
// settings ("Document Editor Form": Top, Left, Width, Height, GridHeight),
// read when the window is made and after a restore from the task bar,
// written when it closes, when it is minimised and by "Restore Default
// Size and Position". The bounds are the window's inside (without the
// frame the desktop adds), as Qt restores them. Wherever the window is
// placed, its frame lies within the screen's available area.
#include <QList>
#include <QRect>
#include <QSize>

class TBWOptions;

// The splitter's rules: the page view keeps 100 pixels, the grid panel at
// least 5; a grid dragged below 50 pixels collapses to 5.
constexpr int MinTextPanelHeight = 100;
constexpr int MinDocGridHeight = 5;
constexpr int DocGridSnapHeight = 50;

struct TEditorPlacement {
    QRect Bounds;
    int GridHeight = 0;
};

// Top 25, Left 600, Width 800, Height 600, grid 150: what the settings
// hold until the window was placed. Such bounds are not used as they
// stand: the window takes the default size beside the main window.
TEditorPlacement DefaultEditorPlacement();
TEditorPlacement ReadEditorPlacement(TBWOptions& Options);
void WriteEditorPlacement(TBWOptions& Options, const TEditorPlacement& Placement);
// Bounds that no screen shows (a screen since removed) move to the default
// position on the first screen, keeping their size.
QRect KeepOnScreens(const QRect& Bounds, const QList<QRect>& Screens);
// Frame moved into Area, shrunk first where it is larger.
QRect FitInto(QRect Frame, const QRect& Area);
// A frame of the given size beside the main window's frame Owner: to its
// right, else to its left, where Area has room for it; else over the main
// window, against the screen's side with more room, so that as little of
// it is covered as can be. Lined up with Owner's top, within Area.
QRect FrameBeside(const QRect& Owner, const QSize& Frame, const QRect& Area);
