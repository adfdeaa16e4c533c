#pragma once
// The font record's operations and its one-line text form, as the
// settings, document and style files store fonts:
//   "Name", Size, Style, Colour[, ToneColour, ToneNumsColoured, ToneNumsRaised, Offset]
#include <QString>

#include "foundation/fonts/BWFont.h"

void SetFontUnset(TBWFont& font);
// Name, size, style, colours and offset unset; flags and InUse not looked at.
bool IsFontUnset(const TBWFont& font);
// Size, colours, both tone flags and offset; dest keeps name, style, InUse.
void CopyFontAttributes(const TBWFont& source, TBWFont& dest);

// "Normal", "Bold", "Italic" or "Bold+Italic" (never translated: the word
// is stored in files).
QString FontStyleName(quint8 style);

// The long form (eight items) when full is set or the offset is set, else
// the short form (four items). Sizes are rounded up to whole points.
void FontToText(const TBWFont& font, bool full, QString& text);
// The long form with an unset size left empty and an unset offset dropped.
void FontToShortText(const TBWFont& font, QString& text);
// Reads the text form into font. Unless noDefaults, fields are first given
// plain defaults (all of them unless keepExisting; with keepExisting only an
// empty name and a size below 1). False when the text is empty, holds no
// name or no size from 1 to 1,000,000 (the sizes the text form can
// write back), or a later flag or offset does not parse;
// what did parse stays applied.
bool TextToFont(const QString& text, TBWFont& font, bool keepExisting, bool noDefaults);
