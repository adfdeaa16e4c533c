#pragma once
// The text maps (ToUnicode) of a PDF's fonts, mended so that copying,
// searching and extracting the text give what was drawn. Qt maps each
// glyph to the lowest code point the font draws with it: where a CJK font
// draws a radical and a unified ideograph with one glyph (Noto CJK does for
// 一, 人, 见, 户 and many others), the map names the radical (U+2Exx,
// U+2Fxx). With the record of what the pages drew, such an entry gives
// back the character drawn with that glyph in that font (see
// PdfDrawnText.h); without it, or where the record cannot tell, a radical
// becomes the unified ideograph that Unicode's table names for it, which
// is not always the one the font draws (⼾ is 戶 there, 户 in Noto CJK SC).
#include <QString>

#include "platform/pdf/PdfDrawnText.h"

class QPDF;

// The unified ideograph equivalent to a CJK radical or stroke
// (EquivalentUnifiedIdeograph.txt of the Unicode data), else CodePoint.
char32_t EquivalentUnifiedIdeograph(char32_t CodePoint);

// Rewrites the text map of one font by Unicode's table: the map as it
// stands in the PDF, the mended map when any entry changed, else an empty
// result.
QByteArray MendRadicalsInTextMap(const QByteArray& Map);

// Rewrites the text map of the font named FontName (its PostScript name)
// from the characters drawn, Unicode's table where they cannot tell; the
// result as MendRadicalsInTextMap gives it.
QByteArray MendTextMapFromDrawing(const QByteArray& Map, const TPdfGlyphTexts& Glyphs, const QByteArray& FontName);

// Mends the text maps of every font of Pdf in place, from Glyphs when the
// pages' drawing was recorded.
void MendRadicalTextMaps(QPDF& Pdf, const TPdfGlyphTexts& Glyphs = {});
