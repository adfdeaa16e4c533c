#pragma once
// The fonts of converted words: which face names are known to hold each
// script, and how the fonts of a converted word are derived from the
// source text's fonts and the options' default fonts.
#include <QStringList>

#include "foundation/fonts/BWFont.h"
#include "foundation/vocabulary/DocFormat.h"

// Faces that hold simplified (36) and traditional (18) characters.
extern const QStringList SimplifiedFontNames;
extern const QStringList TraditionalFontNames;

// Whether name is one of the faces of script (2 traditional, else
// simplified), in any case.
bool IsScriptFontName(const QString& name, quint8 script);

// Completes the fonts of words[0 .. MaxConversionWords - 1] for the target
// from the fonts read from the source text: the source script's and
// reading's fonts carry over, a missing reading or definition font comes
// from the options in the word's style (normal, bold, italic) sized in the
// options' ratio to the characters, and a face that cannot show the target
// script is replaced.
void AssignConversionFonts(TWordInfo* words, const TBWDocFormat& source, bool useOptionsFontNames,
                           const TBWDocFormat& target);
// The font of the part of word the target shows first; font unchanged when
// the target shows none.
void GetLastWordFont(const TWordInfo& word, const TBWDocFormat& target, TBWFont& font);
