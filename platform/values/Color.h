#pragma once
#include <QColor>
#include <QString>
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

// The sixteen standard colours and the two "no colour" values, by the
// names the forms and the labels' mini-HTML write them with ("clRed").
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// The colour a name of the list above stands for, its case ignored
// ("clyellow" too); false, and color unchanged, for any other text.
bool ColorFromName(const QString& name, TColor& color);
