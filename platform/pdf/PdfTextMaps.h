#pragma once
// The text maps (ToUnicode) of a PDF's fonts, mended for CJK fonts that
// draw a radical and a unified ideograph with one glyph (Noto CJK does for
// 一, 人, 见 and many others): Qt maps such a glyph to the radical's code
// point (U+2Exx, U+2Fxx), so copying, searching and extracting the text
// would give radicals. Each such entry is turned into the unified
// ideograph that the radical stands for.
#include <QString>

class QPDF;

// The unified ideograph equivalent to a CJK radical or stroke
// (EquivalentUnifiedIdeograph.txt of the Unicode data), else CodePoint.
char32_t EquivalentUnifiedIdeograph(char32_t CodePoint);

// Rewrites the text map of one font: the map as it stands in the PDF, the
// mended map when any entry changed, else an empty result.
QByteArray MendRadicalsInTextMap(const QByteArray& Map);

// Mends the text maps of every font of Pdf in place.
void MendRadicalTextMaps(QPDF& Pdf);
