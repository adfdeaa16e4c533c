#pragma once
#include <QColor>
#include <QtGlobal>

// A colour as the program's files store it: 0x00BBGGRR (red in the low
// byte). Values with a high byte set carry special meanings (automatic,
// unset) that only the callers know about.
using TColor = quint32;

QColor TColorToQColor(TColor color);
TColor QColorToTColor(const QColor& color);

// A system colour (high bit set; its low byte is the index of a standard
// desktop colour: window, window text, button face, highlight ...) as the
// RGB colour the desktop's palette gives it now. Other values come back
// unchanged.
TColor SystemColorToRgb(TColor color);
