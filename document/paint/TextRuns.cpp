/*
 * Draws one bottom-aligned run of text in colours taken from a tone map. DrawTextRun chooses
 * between two routes: glyph by glyph, where ABC widths even out one-sided punctuation, or whole
 * pieces of one colour. Either route may recolour the canvas font, so its colour is read first,
 * serves where the map gives none, and is put back last.
 */
#include "document/paint/TextRuns.h"

#include <QVarLengthArray>

#include "foundation/text/CharClasses.h"
#include "platform/values/Rounding.h"

namespace {

bool IsPlainAscii(const QString& Text)
{
    for (QChar ch : Text)
        if (ch.unicode() >= 128)
            return false;
    return true;
}

// Punctuation whose glyph sits to one side of its cell: “ ” • 、 。 《 》.
bool IsOneSided(QChar ch)
{
    switch (ch.unicode()) {
    case 0x201C: case 0x201D: case 0x2022: case 0x3001: case 0x3002: case 0x300A: case 0x300B:
        return true;
    default:
        return false;
    }
}

// The colour of a tone digit; a digit outside the table keeps the font's.
TColor ToneColor(const TTextRunStyle& Style, int Index, TColor FontColor)
{
    if (Index < 0 || Index >= Style.ToneMap.size())
        return FontColor;
    const int digit = Style.ToneMap[Index].unicode() - '0';
    return digit >= 0 && digit < Style.Tones.Count ? Style.Tones.Colors[size_t(digit)] : FontColor;
}

void SetColor(TCanvas& Canvas, TColor Color)
{
    TCanvasFont font = Canvas.GetFont();
    if (font.Color != Color) {
        font.Color = Color;
        Canvas.SetFont(font);
    }
}

void DrawByGlyphs(TCanvas& Canvas, int X, int Bottom, const QString& Text, const TTextRunStyle& Style,
                  TColor FontColor)
{
    int x = X;
    for (int i = 0; i < Text.size(); ++i) {
        const QChar ch = Text[i];
        int a = 0, b = 0, c = 0;
        Canvas.GetCharABCWidths(ch, a, b, c);
        if (ch.unicode() == 0x2022)
            b = NarrowedBulletWidth(a, b, c);
        else if (ch.unicode() == 0x300A && a < 1.1 * b) {
            // Shifts width from b to a with the sum kept: 4 and 8 become 7 and 5.
            const int sum = a + b;
            a = RoundHalfEven(0.58333 * sum);
            b = sum - a;
        }
        SetColor(Canvas, ToneColor(Style, i, FontColor));
        if (!IsOneSided(ch)) {
            Canvas.TextOutBottom(x, Bottom, QString(ch));
            x += a + b + c;
        } else {
            // The larger bearing is cut to the smaller: a = 8, b = 3, c = 1 draws 7 further left
            // and advances 3 + 2 = 5.
            const int shift = c < a ? a - c : 0;
            Canvas.TextOutBottom(x - shift, Bottom, QString(ch));
            x += b + 2 * qMin(a, c);
        }
    }
}

// The whole run at once: runs of equal tone digits in their colours,
// shifted left by half an overflow of the right edge.
void DrawWhole(TCanvas& Canvas, int X, int Bottom, const QString& Text, const TTextRunStyle& Style,
               TColor FontColor)
{
    if (Style.ToneMap.isEmpty()) {
        Canvas.TextOutBottom(X, Bottom, Text);
        return;
    }
    bool uniform = true;
    // Only positions present in both strings are compared, so a one-digit map counts as uniform
    // and colours the whole text.
    for (int i = 1; i < Style.ToneMap.size() && i < Text.size(); ++i)
        uniform = uniform && Style.ToneMap[i] == Style.ToneMap[0];
    if (uniform) {
        SetColor(Canvas, ToneColor(Style, 0, FontColor));
        Canvas.TextOutBottom(X, Bottom, Text);
        return;
    }
    int x = X;
    const int width = Canvas.TextExtent(Text).width();
    // With x = 80, width 40 and a right edge of 100 the overflow is 20, so drawing starts at 70,
    // and never left of 0.
    if (Style.RightEdge > 0 && x + width > Style.RightEdge)
        x = qMax(0, x - (x + width - Style.RightEdge) / 2);
    for (int i = 0; i < Text.size();) {
        int j = i + 1;
        while (j < Text.size() && ToneColor(Style, j, FontColor) == ToneColor(Style, i, FontColor))
            ++j;
        const QString piece = Text.mid(i, j - i);
        SetColor(Canvas, ToneColor(Style, i, FontColor));
        Canvas.TextOutBottom(x, Bottom, piece);
        x += Canvas.TextExtent(piece).width();
        i = j;
    }
}

} // namespace

int NarrowedBulletWidth(int A, int B, int C)
{
    // Bearings of 1 and 1 around a width of 6 give 2, since 4 < 6; bearings of 3 and 3 keep the 6.
    const int sides = A + C;
    if (sides < 0 || 2 * sides < B)
        return qMax(0, sides);
    return B;
}

void DrawTextRun(TCanvas& Canvas, int X, int Bottom, const QString& Text, const TTextRunStyle& Style)
{
    if (Text.isEmpty())
        return;
    // Characters are replaced one for one, so tone map positions still match.
    QString shown = Text;
    for (QChar& ch : shown)
        if (IsSpaceLike(ch))
            ch = QLatin1Char(' ');
    const TColor fontColor = Canvas.GetFont().Color;
    // A pure ASCII run qualifies only when Plain is set. One failed width query below sends the
    // whole run to DrawWhole.
    bool byGlyphs = Style.GlyphSpacing && !(IsPlainAscii(shown) && !Style.Plain);
    if (byGlyphs) {
        int a = 0, b = 0, c = 0;
        for (QChar ch : shown)
            byGlyphs = byGlyphs && Canvas.GetCharABCWidths(ch, a, b, c);
    }
    if (byGlyphs)
        DrawByGlyphs(Canvas, X, Bottom, shown, Style, fontColor);
    else
        DrawWhole(Canvas, X, Bottom, shown, Style, fontColor);
    SetColor(Canvas, fontColor);
}
