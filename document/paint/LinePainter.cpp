// Painting one laid-out line into a rectangle of any canvas: the note
// separator, paragraph borders, numbers, the bottoms of the word lines, and
// the caret's place returned to the editor.
#include "document/paint/LinePainter.h"

#include "document/paint/PaintGeometry.h"

namespace LinePainting {

// The order matters: the scale of the metrics comes first, then the separator, which moves Rect,
// then the edges, which the helpers read from the members.
std::optional<QRect> TLinePainter::Paint(QRect Rect)
{
    // Layout metrics are in 96ths of an inch and need the factor g: at 192 pixels per inch and
    // scale 1, a height of 20 becomes 40 pixels. Metrics of the drawing set are used as they stand
    // after JustifyLine, so m is 1.
    if (set == msLayout) {
        m = g;
    } else {
        d.JustifyLine(index, c, scale, simple, plain);
        m = 1;
    }
    // Has to run before boxTop is read, since it lowers the top of Rect by 12 points.
    if (line.NoteSeparator && !simple)
        NoteSeparator(Rect);
    left = Rect.left();
    right = RightOf(Rect);
    const int boxTop = Rect.top();
    const int boxBottom = boxTop + R(GetLineHeight(line) * g);
    // Without words there is nothing to place the caret by, so it becomes a bar 2 pixels wide at
    // the left edge.
    if (d.Words.Count() == 0) {
        caret = RectFromEdges(left, boxTop, left + 2, boxBottom);
        caretSet = true;
    } else if (line.FirstWord >= 0 && line.LastWord >= line.FirstWord && line.LastWord < d.Words.Count()) {
        if (LineHasBorder(line))
            Borders(Rect, boxTop, boxBottom);
        top = boxTop + R(GetLineTopBorder(line) * g);
        bottom = top + R(line.Height * g);
        if (!simple && (d.ShowLineNumbers || d.ShowWordNumbers || d.ShowCharNumbers))
            Numbers();
        // Found over the whole line before any word is drawn, so that the inverted words can share
        // one height.
        const int common = InvertedTop();
        for (int i = line.FirstWord; i <= line.LastWord; ++i) {
            // The background goes first because later drawing covers it.
            Background(i, line.LastWord);
            Caret(i);
            Word(i, common);
        }
    }
    if (caretSet)
        return caret;
    return std::nullopt;
}

void TLinePainter::NoteSeparator(QRect& Rect)
{
    const TBWPageLayout& layout = d.PageLayout;
    const int x1 = R(layout.MarginLeft * l) + Rect.left();
    // The 0.3 is measured from the page's left edge, not from the margin: on a page 612 points
    // wide with margins of 72, the line runs from 72 to 162.
    const int x2 = R((d.GetPageWidth() - layout.MarginRight) * 0.3 * l) + Rect.left();
    const int y = Rect.top() + R(6 * l);
    c.DrawLine(x1, y, x2, y, R(l), OrBlack(d.OutputMonoColor));
    Rect.setTop(Rect.top() + R(12 * l));
}

void TLinePainter::Borders(const QRect& Rect, int BoxTop, int BoxBottom)
{
    const TColor colour = d.OutputMonoColor != ColorUnset ? d.OutputMonoColor : OrBlack(line.BorderColor);
    int x1 = left;
    int x2 = right - 1;
    // The simple view draws from edge to edge; otherwise the border stands BorderSpace outside the
    // indents.
    if (!simple) {
        x1 = R((line.IndentLeftX - line.BorderSpace) * g) + left;
        x2 = right - R((line.IndentRightW - line.BorderSpace) * g);
    }
    // Side borders join the next line's when it is on the same page and
    // bordered at a side, unless this line closes the border.
    int sideEnd = BoxBottom;
    if (line.BorderBottom <= 0 && index + 1 < d.Lines.size()) {
        const TBWLineData& next = d.Lines[index + 1];
        if (next.Page == line.Page && (next.BorderLeft > 0 || next.BorderRight > 0))
            sideEnd = BottomOf(Rect);
    }
    auto pen = [&](int width) { return simple ? 2 : R(width * g); };
    if (line.BorderTop > 0)
        c.DrawLine(x1, BoxTop, x2, BoxTop, pen(line.BorderTop), colour);
    // With a bottom border the extension above was skipped, so sideEnd is still the box's own
    // bottom.
    if (line.BorderBottom > 0)
        c.DrawLine(x1, sideEnd, x2, sideEnd, pen(line.BorderBottom), colour);
    if (line.BorderLeft > 0)
        c.DrawLine(x1, BoxTop, x1, sideEnd, pen(line.BorderLeft), colour);
    if (line.BorderRight > 0)
        c.DrawLine(x2, BoxTop, x2, sideEnd, pen(line.BorderRight), colour);
}

void TLinePainter::Numbers()
{
    QStringList parts;
    if (d.ShowLineNumbers)
        parts << QStringLiteral("L%1").arg(index + 1);
    if (d.ShowWordNumbers)
        parts << QStringLiteral("W%1").arg(line.FirstWord + 1);
    if (d.ShowCharNumbers)
        parts << QStringLiteral("C%1").arg(d.Words[line.FirstWord]->CharPos);
    TBWFont font;
    d.GetHeaderFontForPage(line.Page, font);
    // The numbers borrow the font of the page's header, but at a fixed size.
    font.Size = 8;
    d.ApplyFontToCanvas(font, c, d.OutputMonoColor != ColorUnset ? d.OutputMonoColor : Grey, false, scale);
    const int numbersRight = R(line.IndentLeftX * g) + left - R(10 * l);
    int y = bottom;
    // Runs backwards because the stack grows upwards from the bottom: the last part stands lowest
    // and the line number, if shown, on top.
    for (int n = parts.size() - 1; n >= 0; --n) {
        const QSize extent = c.TextExtent(parts[n]);
        c.FillRect(RectFromEdges(numbersRight - extent.width(), y - extent.height(), numbersRight, y), White);
        c.TextOutBottom(numbersRight - extent.width(), y, parts[n]);
        y -= extent.height();
    }
}

int TLinePainter::InvertedTop() const
{
    // Takes the smallest y, the word needing the most room below its first line. With bottom 100,
    // m 1, DefHeight 16 and RomHeight 10 this gives 100 - 14 - 9 = 77. Without characters the
    // romanization is the first line itself, so its height is not taken off.
    int common = bottom;
    for (int i = line.FirstWord; i <= line.LastWord; ++i) {
        const TBWWordMetrics& w = Met(i);
        const int y = bottom - R(0.875 * w.DefHeight * m) - (hasChar ? R(0.9 * w.RomHeight * m) : 0);
        common = qMin(common, y);
    }
    return common;
}

TLineBottoms TLinePainter::Bottoms(int i, int CommonTop) const
{
    const TBWWordMetrics& w = Met(i);
    const int sr = R(m * w.SuperRaise);
    const int charRaise = R(d.GetWordChineseRaise(i) * l);
    const int romRaise = R(d.GetWordRomRaise(i) * l);
    const int defRaise = R(d.GetWordDefRaise(i) * l);
    TLineBottoms b;
    if (d.OutputInvertLines && d.GetOutputLineCount() > 1) {
        const int first = hasChar ? R(w.CharHeight * m) : R(0.9 * w.RomHeight * m);
        // The shared height gives way if this word's first line would stick out above top: with
        // top 60, a character height of 20 and no raises, 77 becomes 80.
        b.L = qMax(CommonTop, top + first + sr) - charRaise;
        b.M = (hasChar && hasRom ? b.L + R(0.9 * w.RomHeight * m) : b.L) - romRaise;
        b.K = (hasDef ? b.M + R(0.875 * w.DefHeight * m) : b.M) - defRaise;
        return b;
    }
    // Builds upwards, each line from one already placed, so a raise of the characters also lifts
    // the lines above. With bottom 100, CharHeight 20, RomHeight 10 and no raises, L is 100, M is
    // 80 and K is 71.
    b.L = bottom - charRaise;
    b.M = (hasChar && hasRom ? b.L - R(w.CharHeight * m) - sr : b.L) - romRaise;
    if (hasRom)
        b.K = b.M - R(0.9 * w.RomHeight * m);
    else if (hasDef)
        b.K = b.L - R(w.CharHeight * m) - sr;
    else
        b.K = b.M;
    b.K -= defRaise;
    return b;
}

} // namespace LinePainting


std::optional<QRect> TBWDocument::DrawLine(int Line, TCanvas& Canvas, QRect Rect, bool SimpleView, bool Output,
                                           TColor MonoColour, float Scale, bool ShowMarks, int MetricsSet, bool Plain,
                                           bool MainFormActive)
{
    // Checked before the painter is built, because its constructor already copies the line at this
    // index.
    if (Line < 0 || Line >= Lines.size())
        return std::nullopt;
    LinePainting::TLinePainter painter(*this, Canvas, Line, SimpleView, Output, MonoColour, Scale, ShowMarks, MetricsSet,
                                       Plain, MainFormActive);
    return painter.Paint(Rect);
}
