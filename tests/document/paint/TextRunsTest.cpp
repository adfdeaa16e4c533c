// Drawing text runs: glyph by glyph from ABC widths, whole with tone
// colours run by run, and the narrowed bullet.
#include <gtest/gtest.h>

#include "document/paint/TextRuns.h"
#include "tests/support/RecordingCanvas.h"

namespace {

TTextRunStyle Toned(const QString& map)
{
    TTextRunStyle style;
    style.ToneMap = map;
    style.Tones.Count = 6;
    for (int i = 0; i < 6; ++i)
        style.Tones.Colors[size_t(i)] = TColor(0x10 * (i + 1));
    return style;
}

QList<std::pair<QString, int>> Pieces(const TRecordingCanvas& canvas)
{
    QList<std::pair<QString, int>> pieces;
    for (const auto& call : canvas.Calls)
        pieces.append({call.Text, call.Rect.x()});
    return pieces;
}

using TPieces = QList<std::pair<QString, int>>;

} // namespace

TEST(TextRunsTest, GlyphByGlyphFromABCWidths)
{
    TRecordingCanvas canvas;
    canvas.SetFont({QStringLiteral("Test"), 12, false, false, 0x42});
    // 《 with its left bearing below 1.1 x its black width: A + B = 12 is
    // split 7 + 5; it is moved left by A - C = 3 and advances 5 + 2 x 4.
    canvas.ABCWidths.insert(QChar(0x300A), {2, 10, 4});
    canvas.ABCWidths.insert(QChar(0x5929), {1, 14, 1});
    canvas.ABCWidths.insert(QChar(' '), {0, 4, 0});
    TTextRunStyle style;
    style.GlyphSpacing = true;
    DrawTextRun(canvas, 100, 50, u"\u300A\u5929\u2003"_qs, style);
    // An em space is drawn as an ordinary space.
    EXPECT_EQ(Pieces(canvas), (TPieces{{u"\u300A"_qs, 97}, {u"\u5929"_qs, 113}, {u" "_qs, 129}}));
    EXPECT_EQ(canvas.GetFont().Color, 0x42u);
}

TEST(TextRunsTest, WholeRunsWhenABCWidthsAreMissingOrTheTextIsAscii)
{
    TRecordingCanvas canvas;
    canvas.SetFont({QStringLiteral("Test"), 12, false, false, 0x42});
    TTextRunStyle style = Toned(u"1124"_qs);
    style.GlyphSpacing = true;
    DrawTextRun(canvas, 10, 50, u"\u5929\u5929\u5730x"_qs, style);
    // Runs of equal digits, each in its colour, advancing by its extent.
    ASSERT_EQ(canvas.Calls.size(), 3);
    EXPECT_EQ(Pieces(canvas), (TPieces{{u"\u5929\u5929"_qs, 10}, {u"\u5730"_qs, 42}, {u"x"_qs, 58}}));
    EXPECT_EQ(canvas.Calls[0].Color, 0x20u);
    EXPECT_EQ(canvas.Calls[2].Color, 0x50u);
    EXPECT_EQ(canvas.GetFont().Color, 0x42u);
    // A uniform map colours the whole run; a digit outside the table keeps
    // the font's colour.
    for (const auto& [map, colour] : {std::pair{u"33"_qs, 0x40u}, std::pair{u"99"_qs, 0x42u}}) {
        canvas.Calls.clear();
        DrawTextRun(canvas, 10, 50, u"ab"_qs, Toned(map));
        ASSERT_EQ(canvas.Calls.size(), 1);
        EXPECT_EQ(canvas.Calls[0].Color, colour);
    }
}

TEST(TextRunsTest, AnOverflowingRunMovesLeftByHalfTheOverflow)
{
    TRecordingCanvas canvas;
    canvas.SetFont({QStringLiteral("Test"), 12, false, false, 0});
    TTextRunStyle style = Toned(u"12"_qs);
    style.RightEdge = 30;
    DrawTextRun(canvas, 10, 50, u"\u5929\u5730"_qs, style);   // 32 wide: 12 over
    EXPECT_EQ(Pieces(canvas), (TPieces{{u"\u5929"_qs, 4}, {u"\u5730"_qs, 20}}));
}

TEST(TextRunsTest, TheNarrowedBulletIsNeverNegative)
{
    struct TCase {
        int A, B, C, Width;
    };
    for (const TCase& c : {TCase{-3, 5, -3, 0}, TCase{1, 10, 1, 2}, TCase{3, 5, 3, 5}, TCase{-1, 6, 0, 0}})
        EXPECT_EQ(NarrowedBulletWidth(c.A, c.B, c.C), c.Width) << c.A << " " << c.B << " " << c.C;
}
