#pragma once
// The colour names by which colours are written in the program's files,
// colours in HTML notation and the HTML font tag of the font preview.
#include <QString>
#include <array>

#include "foundation/fonts/BWFont.h"

// 60 named colours (0x00BBGGRR) in the order the colour lists show them.
// The names hold no blanks ('_' stands for one), since the font text form
// splits at blanks.
extern const std::array<TIntStrMap, 60> ColorNameTable;

// AutomaticColor and the table value 1 give "Automatic", ColorUnset gives
// "None", a table value its name, any other value '$' and eight upper-case
// hexadecimal digits. The words are stored in files, never translated.
void ColorToName(TColor color, QString& name);
// Empty or "None": ColorUnset; "$" + hexadecimal: that value; a table name
// (case-sensitive): its value; anything else the first entry's value, 1.
TColor NameToColor(const QString& name);
// "#rrggbb"; AutomaticColor is black, system colours are resolved.
void ColorToHtml(TColor color, QString& text);

// <Font Name="..." Size="..." Color="#rrggbb">text</Font>, enclosed in <i>
// and then <b> by the font's style. size, when above 0, replaces the font's.
void FontHtmlTag(const QString& text, const TBWFont& font, bool withName, bool withSize, float size, QString& html);
