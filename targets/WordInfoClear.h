#pragma once
// Emptying an annotation record before it is filled again.
#include "foundation/fonts/BWFont.h"

// Each of the five records loses its text and its font's face name, size,
// style, colours, tone-digit flags and raise; the font's in-use flag and the
// record's Spare number stay. The capital flag becomes false.
void ClearWordInfo(TWordInfo& info);
