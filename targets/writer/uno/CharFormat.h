#pragma once
// The character formatting the Writer target gives what arrives: a font's
// face, size, bold and italic on a range or a style, and the font of the
// readings over annotated characters.
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/text/XTextCursor.hpp>

#include "foundation/fonts/BWFont.h"

struct TWriterUno;

// A colour of the program (0x00BBGGRR, the automatic colour) as the office
// takes it (0x00RRGGBB, -1 for automatic).
sal_Int32 OfficeColor(TColor Color);

// Face, size, bold and italic of Font, for Western and Asian text alike;
// what the font leaves unset stays as it is.
void SetFontProperties(const css::uno::Reference<css::beans::XPropertySet>& Target, const TBWFont& Font);

// The character style all inserted readings are drawn through: Writer's
// own style for readings, set to the font of the latest insertion.
inline constexpr char ReadingStyle[] = "Rubies";
// Draws the reading over the characters of Range in Font (its colour too),
// through
// ReadingStyle, and removes the style Writer's import made for that
// reading. A range without a reading is left alone.
void SetReadingFont(const TWriterUno& Uno, const css::uno::Reference<css::text::XTextCursor>& Range,
                    const TBWFont& Font);
