/*
 * Chooses between the style's own type and main text by one flag, leaving the style unchanged.
 */
#include "foundation/fonts/ParagraphTypes.h"

quint8 EffectiveParagraphType(const TBWParStyle& Style, bool notesAtPageBottom)
{
    return notesAtPageBottom ? Style.ParagraphType : quint8(ptMainText);
}
