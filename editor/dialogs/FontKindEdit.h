#pragma once
// The Font Details dialog over a font of one of the document's four font
// kinds, as the format dialogs number them: 0 simplified characters,
// 1 traditional characters, 2 romanization, 3 definitions.
#include "foundation/fonts/BWFont.h"

class TBWDocument;

// EditFont with the kind's script (simplified, traditional, none) and, for
// romanization, the document's output romanization scheme. True after OK.
bool EditFontOfKind(const TBWDocument& Doc, int Kind, TBWFont& Font, const TBWFont& Base);
