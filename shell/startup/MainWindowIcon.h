#pragma once
// The program's artwork, compiled in from dist/: the icon (the window icon
// and the desktop file's), the logo and the welcome picture, drawn at the
// sizes the windows ask for.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

QIcon BrushwellIcon();
// One of the pictures ("brushwell", "brushwell-logo", "brushwell-welcome")
// drawn whole at size (centred on a transparent ground where the shapes
// differ); an empty pixmap when the picture is missing. The shapes are
// drawn at size times ratio device pixels, so that a screen of that scale
// (the widget's devicePixelRatioF()) shows them sharp.
QPixmap BrushwellPicture(const QString& name, const QSize& size, qreal ratio = 1.0);
