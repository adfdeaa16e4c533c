/*
 * Checks that EffectiveParagraphType returns the style's own type when its flag is true, and
 * ptMainText when it is false.
 */
#include <gtest/gtest.h>

#include "foundation/fonts/ParagraphTypes.h"

TEST(ParagraphTypes, NotesCountOnlyAtThePageBottom)
{
    TBWParStyle style;
    for (quint8 type : {ptMainText, ptParagraphNote, ptFootnote}) {
        style.ParagraphType = type;
        EXPECT_EQ(EffectiveParagraphType(style, true), type);
        EXPECT_EQ(EffectiveParagraphType(style, false), ptMainText);
    }
}
