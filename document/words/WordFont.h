#pragma once
// A word's font override for one kind of its texts: a four-byte handle to
// a font record kept once for all the words that use it (see
// SharedTable.h). Most words override nothing and hold the unset font,
// which costs nothing. It reads as the record (Font->Name); a changed
// record is assigned whole.
#include "document/words/SharedTable.h"
#include "foundation/fonts/BWFont.h"

size_t qHash(const TBWFont& Font, size_t Seed = 0) noexcept;

// The table of the font overrides of all words, whose default is the unset
// font. Never freed, as the texts' table.
extern TSharedTable<TBWFont>* const WordFonts;
inline TSharedTable<TBWFont>& WordFontTable() { return *WordFonts; }

using TWordFont = TSharedValue<TBWFont, &WordFontTable>;
