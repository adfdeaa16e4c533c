#pragma once
// Where the editor window stands and how high its word grid is: kept in the
// settings ("Document Editor Form": Top, Left, Width, Height, GridHeight),
// read when the window is made and after a restore from the task bar,
// written when it closes, when it is minimised and by "Restore Default
// Size and Position". The bounds are the window's inside (without the
// frame the desktop adds), as Qt restores them.
#include <QList>
#include <QRect>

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

// Top 25, Left 600, Width 800, Height 600, grid 150.
TEditorPlacement DefaultEditorPlacement();
TEditorPlacement ReadEditorPlacement(TBWOptions& Options);
void WriteEditorPlacement(TBWOptions& Options, const TEditorPlacement& Placement);
// Bounds that no screen shows (a screen since removed) move to the default
// position on the first screen, keeping their size.
QRect KeepOnScreens(const QRect& Bounds, const QList<QRect>& Screens);
