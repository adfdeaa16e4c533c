/*
 * Hashes a font record over its fields and builds, during static initialization, the table of
 * shared font records, whose default is an unset font.
 */
#include "document/words/WordFont.h"

#include <QHashFunctions>

#include "foundation/fonts/FontText.h"

size_t qHash(const TBWFont& Font, size_t Seed) noexcept
{
    return qHashMulti(Seed, Font.Name, Font.Size, Font.Style, Font.Color, Font.ToneColor, Font.ToneNumsColoured,
                      Font.ToneNumsRaised, Font.VerticalOffset, Font.InUse);
}

TSharedTable<TBWFont>* const WordFonts = [] {
    TBWFont unset;
    SetFontUnset(unset);
    return new TSharedTable<TBWFont>(unset);
}();
