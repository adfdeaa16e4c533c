#pragma once
// Run and paragraph properties of the DOCX export. Each writer writes the
// children of a w:rPr or w:pPr element the caller has opened, in the order
// the WordprocessingML schema requires.
#include <QString>
#include <QXmlStreamWriter>

#include "foundation/DocumentRecords.h"
#include "foundation/fonts/BWFont.h"

// Bold/italic codes of WriteDocxRunProps: 0 bold, 1 italic, 4 as the font.
enum : quint8 { dbiBold = 0, dbiItalic = 1, dbiFont = 4 };

// "auto" for the automatic colour and for no colour, else "rrggbb" in
// lower-case hexadecimal.
void ColorToDocx(TColor Colour, QString& Text);

// Points as twips (twentieths of a point), rounded.
int PointsToTwips(double Points);

// w:rFonts, w:b, w:i, w:color, w:sz, w:vertAlign of one run. MonoColour
// other than ColorUnset replaces the font's colour.
void WriteDocxRunProps(const TBWFont& Font, QXmlStreamWriter& RunProps, TColor MonoColour, quint8 BoldItalic,
                       bool Superscript);

// The property groups of a paragraph, as bits.
enum : quint8 {
    dpgKeepNext = 1,
    dpgKeepLines = 2,
    dpgPageBreak = 4,
    dpgBorders = 8,
    dpgSpacing = 16,
    dpgIndents = 32,
    dpgAlignment = 64,
    dpgAll = 127,
};

// The groups in which Override differs from Base.
quint8 DocxParDifferences(const TBWParStyle& Override, const TBWParStyle& Base);

// Writes the chosen groups of Style; OverflowPunct adds w:overflowPunct "0"
// in its place between the borders and the spacing. Explicit (for an
// override) writes cleared flags and missing borders too, as "false" and
// "none", so that they replace the named style's.
void WriteDocxParGroups(const TBWParStyle& Style, quint8 Groups, bool Explicit, bool OverflowPunct,
                        QXmlStreamWriter& ParProps);

// Every group of the style.
void WriteDocxParProps(const TBWParStyle& Style, QXmlStreamWriter& ParProps);

// The groups of Override that differ from its named style Base.
void WriteDocxParOverride(const TBWParStyle& Override, const TBWParStyle& Base, QXmlStreamWriter& ParProps);
