#pragma once
// The toolbar pictures of the insertion actions, as image numbers of the
// main window's image list.
#include "foundation/romanization/RomanizationSchemes.h"

// Insert Selected Word: the picture of the target kind.
int InsertSelectedImageIndex(int targetKind);
// Insert Pinyin: a Mandarin or a Cantonese picture.
int InsertRomImageIndex(TRomanizationScheme scheme);
