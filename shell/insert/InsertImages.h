#pragma once
// The toolbar pictures of the insertion actions, as image numbers of the
// toolbar's pictures (shell/toolbar/ToolbarImages.h).
#include "foundation/romanization/RomanizationSchemes.h"

// Insert Selected Word: the picture of the target kind.
int InsertSelectedImageIndex(int targetKind);
// Insert Pinyin: a Mandarin or a Cantonese picture.
int InsertRomImageIndex(TRomanizationScheme scheme);
