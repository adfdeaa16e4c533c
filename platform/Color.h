#pragma once
#include <QColor>
#include <QtGlobal>

// A colour as the program's files store it: 0x00BBGGRR (red in the low
// byte). Values with a high byte set carry special meanings (automatic,
// unset) that only the callers know about.
using TColor = quint32;

QColor TColorToQColor(TColor color);
TColor QColorToTColor(const QColor& color);
