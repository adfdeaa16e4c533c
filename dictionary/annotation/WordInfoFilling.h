#pragma once
// Filling the annotation record of a word from the dictionary.
#include <QString>

#include "foundation/fonts/BWFont.h"
#include "foundation/vocabulary/DocFormat.h"

// Fills Info from the dictionary entry Entry; Entry -1 looks the word up by
// the source characters (and the source reading, when the source has a
// scheme). Missing characters of the source or target script are filled
// (followed by CharSuffix); the reading of a target scheme other than the
// source's is rendered (ReadingSuffix added to the stored reading first);
// the definition is filled when the target language differs from the
// source's, or DefinitionMode is 2, or it is 1 and the definition is blank,
// with DefinitionNote added, capitalised when Info.CapitalizeDef asks.
// False, with Info untouched, when the word is not found or Entry is not a
// valid entry.
bool FillWordInfo(TWordInfo& Info, int Entry, const TBWDocFormat& Source, const TBWDocFormat& Target,
                  int DefinitionMode, const QString& CharSuffix, const QString& ReadingSuffix,
                  const QString& DefinitionNote);

// FillWordInfo from one script, scheme and language for source and target:
// readings stay as they are, missing characters of CharSet are filled and
// the definition always.
bool FillWordInfoBySettings(TWordInfo& Info, int Entry, quint8 CharSet, TRomanizationScheme Scheme,
                            quint8 Language, bool FirstDefinitionOnly);
