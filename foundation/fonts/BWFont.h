#pragma once
// The font description and the small records that carry fonts and
// annotated words between the parts of the program.
#include <QString>
#include <QtGlobal>
#include <array>

#include "platform/values/Color.h"

// The automatic colour: the target's own text colour. Kept apart from
// ColorUnset (no colour of its own) and from the value 1 that the colour
// table names "Automatic".
constexpr TColor AutomaticColor = 0xFF000000u;
constexpr TColor ColorUnset = 0x1FFFFFFFu;

// Style bits of TBWFont::Style.
constexpr quint8 fsBold = 1;
constexpr quint8 fsItalic = 2;
constexpr quint8 fsSuperscript = 4;
constexpr quint8 fsSubscript = 8;
constexpr quint8 fsUnset = 16;

constexpr qint32 VerticalOffsetUnset = qint32(0x80000000u);

// A font in which special values mean "unset", so that one font can
// override only some attributes of another (SetFontUnset gives them all).
// A new record is zero-filled, as the program's objects are when created.
struct TBWFont {
    QString Name;
    float Size = 0;              // points; not above 0 = unset (-1)
    quint8 Style = 0;            // fsBold | fsItalic ..., fsUnset
    TColor Color = 0;            // 0x00BBGGRR; ColorUnset = none of its own
    TColor ToneColor = 0;
    bool ToneNumsColoured = false;
    bool ToneNumsRaised = false;
    qint32 VerticalOffset = 0;   // points, positive raises; VerticalOffsetUnset
    bool InUse = false;

    bool operator==(const TBWFont&) const = default;
};

// The raise in points; an unset raise counts as none.
inline qint32 RaiseOf(const TBWFont& font)
{
    return font.VerticalOffset == VerticalOffsetUnset ? 0 : font.VerticalOffset;
}

// Normal, bold and italic font of one kind of text.
using TBWFontArray = std::array<TBWFont, 3>;

// A value and its name.
struct TIntStrMap {
    qint32 Value = 0;
    QString Name;
};

// One text of an annotated word with the font it is to be written in.
// Spare holds a number a reader of the word keeps with the text (the Word
// conversion keeps a field part's raise there).
struct TWordInfRec {
    QString Text;
    int Spare = 0;
    TBWFont Font;
};

// Indexes of TWordInfo::Items.
enum TWordInfoItem { wiSimplified = 0, wiTraditional = 1, wiMandarin = 2, wiCantonese = 3, wiDefinition = 4 };

// The annotation record of one word; conversions pass at most 100.
struct TWordInfo {
    std::array<TWordInfRec, 5> Items;
    bool CapitalizeDef = false;   // capitalise the definition when filling
};
