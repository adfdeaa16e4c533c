#pragma once
// The toolbar's pictures, by image number: the desktop's icon theme where
// it has an icon of the same meaning, else the program's own drawing
// (dist/icons/, compiled in). The disabled look is QIcon's own.
#include <QIcon>

class QAction;

// The sides of the small and the large pictures, in pixels.
constexpr int SmallToolbarIconSide = 16;
constexpr int LargeToolbarIconSide = 24;

// The picture of an image number; an empty icon for an unknown number.
QIcon ToolbarImage(int index);
// The number of pictures.
int ToolbarImageCount();
// The program's own drawing of an image number, never the theme's.
QIcon OwnToolbarImage(int index);

// Gives the action the picture and records its number (the property
// "ImageIndex"); nothing when it has that number already, so that the
// update callbacks may call it every time.
void SetActionImage(QAction* action, int index);
