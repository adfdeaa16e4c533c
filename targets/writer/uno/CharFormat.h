#pragma once
// The character formatting the Writer target gives what arrives: a font's
// face, size, bold and italic on a range or a style, the style of the
// readings over annotated characters, and the styles Writer's RTF import
// leaves behind.
#include <QSet>
#include <QString>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/text/XTextCursor.hpp>

#include "foundation/fonts/BWFont.h"

struct TWriterUno;

// Face, size, bold and italic of Font, for Western and Asian text alike;
// what the font leaves unset stays as it is.
void SetFontProperties(const css::uno::Reference<css::beans::XPropertySet>& Target, const TBWFont& Font);

// The name of the character style that draws readings in Font.
QString ReadingStyleName(const TBWFont& Font);
// Draws the reading over the characters of Range in Font, through the
// style of that name (made, or set to Font again, in the document). A
// range without a reading is left alone.
void SetReadingFont(const TWriterUno& Uno, const css::uno::Reference<css::text::XTextCursor>& Range,
                    const TBWFont& Font);

// The names of the document's character styles.
QSet<QString> CharacterStyleNames(const TWriterUno& Uno);
// Removes the character styles that are not among Before and that no text
// uses: Writer's import of a phonetic guide makes a style for the reading
// ("ListLabel N") at every insertion.
void RemoveUnusedStylesSince(const TWriterUno& Uno, const QSet<QString>& Before);
