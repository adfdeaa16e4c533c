// The hard cut of a definition to the room left on a line: the whole
// result, mark and closing brackets with it, within the room.
#include <gtest/gtest.h>

#include "foundation/text/DefinitionCut.h"

using namespace Qt::Literals::StringLiterals;

TEST(DefinitionCut, CutToFitKeepsTheWholeResultWithinTheRoom)
{
    // Every character one unit wide.
    const TDefinitionWidthOf width = [](const QString& Text) { return int(Text.size()); };
    struct TCase {
        QString Definition;
        int Room;
        bool Cut;
        QString Expected;
    } cases[] = {
        {u"to walk"_s, 7, false, u"to walk"_s},                                   // fits as it is
        {u"abc"_s, 2, true, u".."_s},                                            // even a short one
        {u"to walk; to go on foot"_s, 12, true, u"to walk.."_s},                  // at a word boundary
        {u"to go (on foot, slowly)"_s, 14, true, u"to go (on..)"_s},              // the bracket closed within
        {u"[to walk along; to stroll]"_s, 10, true, u"[to..]"_s},
    };
    for (const TCase& c : cases) {
        QString definition = c.Definition;
        EXPECT_EQ(CutDefinitionToFit(definition, c.Room, width), c.Cut) << c.Definition.toStdString();
        EXPECT_EQ(definition, c.Expected);
        EXPECT_LE(definition.size(), qMax(c.Room, 2));
    }
}
