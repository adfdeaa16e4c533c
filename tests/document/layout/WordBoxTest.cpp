// The word box from stated extents: its width and the x of its axis, in
// each of the three arrangements of punctuation.
#include <gtest/gtest.h>

#include "document/layout/WordMetrics.h"

namespace {

struct TBoxCase {
    const char* Name;
    TWordBoxFlags Flags;
    TBWWordMetrics Metrics;
    int Width;
    float Centre;
};

TBWWordMetrics Extents(int lead, int chars, int trail, int rom, int def, int note, int romLead = 0,
                       int romTrail = 0, int romNote = 0)
{
    TBWWordMetrics m;
    m.LeadWidth = lead;
    m.CharWidth = chars;
    m.TrailWidth = trail;
    m.RomWidth = rom;
    m.DefWidth = def;
    m.NoteWidth = note;
    m.RomLeadWidth = romLead;
    m.RomTrailWidth = romTrail;
    m.RomNoteWidth = romNote;
    return m;
}

TWordBoxFlags Flags(bool beside, bool fullRom, bool chars, bool rom, bool def, bool noteStart = false,
                    bool source = false)
{
    return TWordBoxFlags{beside, fullRom, chars, rom, def, noteStart, source};
}

} // namespace

TEST(WordBoxTest, ComputesWidthAndCentre)
{
    const TBoxCase cases[] = {
        // The stack: the widest line between the punctuation.
        {"stack", Flags(false, false, true, true, true), Extents(5, 32, 7, 40, 20, 0), 52, 25},
        {"stack, note start", Flags(false, false, true, true, false, true), Extents(5, 32, 0, 20, 0, 6), 43, 27},
        {"stack, footnote source", Flags(false, false, true, false, false, false, true), Extents(0, 32, 7, 0, 0, 6),
         45, 16},
        // Punctuation beside the characters.
        {"beside, no character line", Flags(true, false, false, true, false), Extents(5, 0, 7, 30, 0, 0), 42, 20},
        {"beside, romanization within", Flags(true, false, true, true, false), Extents(5, 32, 7, 20, 0, 0), 44, 21},
        {"beside, romanization sticks out left", Flags(true, false, true, true, false), Extents(2, 10, 2, 30, 0, 0),
         30, 15},   // overhang 7 - 15: both grow by 8; the right edge 15 + 15 sets the width
        {"beside, definition sticks out right", Flags(true, false, true, false, true), Extents(0, 10, 0, 0, 30, 0),
         30, 15},
        // Punctuation repeated on the romanization line.
        {"full romanization", Flags(false, true, true, true, false), Extents(5, 32, 7, 40, 0, 3, 4, 6, 2), 55, 25},
        {"full romanization, note start", Flags(false, true, true, true, false, true),
         Extents(5, 32, 7, 40, 0, 3, 4, 6, 2), 55, 28},
    };
    for (const TBoxCase& c : cases) {
        TBWWordMetrics m = c.Metrics;
        ComputeWordBox(m, c.Flags);
        EXPECT_EQ(m.Width, c.Width) << c.Name;
        EXPECT_FLOAT_EQ(m.Centre, c.Centre) << c.Name;
    }
}
