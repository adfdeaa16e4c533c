#pragma once
// Documents laid out on a recording canvas with fonts of round pixel
// sizes: characters 12 pt (16 px: an ideograph 16 wide, ASCII 8, height
// 18), romanization 9 pt (12 px: ASCII 6, height 14), definitions 6 pt
// (8 px: ASCII 4, height 9).
#include "tests/document/DocumentFixture.h"
#include "tests/support/PageGeometry.h"
#include "tests/support/RecordingCanvas.h"

class LayoutTest : public DocumentTest {
protected:
    TRecordingCanvas Canvas;

    void SetUp() override
    {
        DocumentTest::SetUp();
        SetFonts(12, 9, 6);
    }

    void SetFonts(float chars, float rom, float def)
    {
        TBWDocument& doc = Doc();
        auto set = [](TBWFontArray& fonts, float size) {
            for (TBWFont& font : fonts) {
                font.Name = QStringLiteral("Test");
                font.Size = size;
                font.Style = 0;
                font.VerticalOffset = 0;
            }
        };
        set(doc.DefaultFonts[dfSimplified], chars);
        set(doc.DefaultFonts[dfTraditional], chars);
        set(doc.DefaultFonts[dfRomanization], rom);
        set(doc.DefaultFonts[dfDefinition], def);
        for (TBWParStyle& style : doc.ParStyles) {
            set(style.DefFontSimp, chars);
            set(style.DefFontTrad, chars);
            set(style.DefFontRom, rom);
            set(style.DefFontDef, def);
        }
    }

    // Only the character line, Chinese words not spaced.
    void CharsOnly()
    {
        Doc().OutputChars = 1;
        Doc().OutputRom = 0;
        Doc().OutputDefLang = -1;
    }

    // Pages of 300 x 300 points (400 units), margins of 30 points (40) at
    // top and bottom and none at the sides, header and footer 15 points
    // (20) from the edges: 320 units of text, the character line only.
    void SmallCharPages()
    {
        CharsOnly();
        SetPageGeometry(Doc().PageLayout, {.Width = 300, .Height = 300, .Top = 30, .Bottom = 30, .Header = 15,
                                           .Footer = 15});
    }

    TBWWord* W(int i) { return Doc().Words[i]; }
    const TBWWordMetrics& M(int i) { return *W(i)->LayoutMetrics; }

    void Layout() { Doc().LayoutDocument(true, -1, 1, &Canvas, 1.0f, false, false); }
    // Lays out and breaks for a column of Width units (no margins).
    void Break(int Width)
    {
        Layout();
        Doc().Paginate(Width, true, 1);
    }
};
