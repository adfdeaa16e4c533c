// Breaking the measured words into lines for a width, with the indents,
// gaps, borders, alignment and keep rules of their paragraph styles.
// Integers only, over the layout metrics, so every view and output shares
// the same lines.
#include <QVarLengthArray>
#include <functional>

#include "document/BWDocuments.h"
#include "document/layout/LayoutUnits.h"
#include "platform/values/Rounding.h"

namespace {

// The state of the line being filled.
struct TLineFill {
    // The line's number in the document, not its position in the output list.
    int Index = -1;
    // Where the next word goes, the gap after the previous word included.
    int X = 0;
    bool HasWord = false;   // a flag, not x > start: a word may have no width
};

} // namespace

void TBWDocument::Paginate(int Width, bool SimpleView, int MetricsSet)
{
    // Line breaks depend on the layout metrics alone, so a call for another set leaves the lines
    // as they are.
    if (MetricsSet != msLayout)
        return;
    BreakLines(Width, SimpleView);
    KeepLineBreakMarks(0, int(Lines.size()));
    // A document without words skips this, as SetEmptyDocumentLine has already given its one line
    // a page and a top.
    if (!SimpleView && Words.Count() > 0) {
        DistributePages(0, 1, {});
        SetVerticalPositions(0, int(Lines.size()), 1);
    }
    BuildViewRows(SimpleView);
    RecordLayout(Width, SimpleView);
}

void TBWDocument::BreakLines(int Width, bool SimpleView)
{
    const TLineFrame frame = LineFrame(Width, SimpleView);
    if (Words.Count() == 0) {
        SetEmptyDocumentLine(frame.Width, frame.MarginLeft, frame.MarginRight);
        return;
    }
    QList<TBWLineData> lines;
    lines.reserve(Lines.size());
    BreakLinesFrom(0, 0, frame, lines, {});
    // AlignLine works on Lines, so the new list must be in place first. It adds to each word's X,
    // so it must run just once after addWord has set X afresh.
    Lines = std::move(lines);
    for (int l = 0; l < Lines.size(); ++l)
        AlignLine(l, msLayout, 0, Lines[l].RightX - Lines[l].StartX);
}

TBWDocument::TLineFrame TBWDocument::LineFrame(int Width, bool SimpleView) const
{
    TLineFrame frame;
    // The page view ignores Width and takes the paper's; the simple view does so only for a
    // negative Width.
    frame.Width = !SimpleView || Width < 0 ? PointsToLayout(GetPageWidth()) : Width;
    frame.MarginLeft = SimpleView ? 0 : PointsToLayout(PageLayout.MarginLeft);
    frame.MarginRight = SimpleView ? 0 : PointsToLayout(PageLayout.MarginRight);
    return frame;
}

// Returns the word it stopped at: the word count, or a paragraph start that SettlesAt accepted.
// LineBase is the document number of the first line appended, so Out must come in empty. FirstWord
// must begin a paragraph, because a continuation line reads the line before it, which Out would
// not hold.
int TBWDocument::BreakLinesFrom(int FirstWord, int LineBase, const TLineFrame& Frame, QList<TBWLineData>& Out,
                                const std::function<bool(int)>& SettlesAt)
{
    const int W = Frame.Width;
    const int L = Frame.MarginLeft;
    const int R = Frame.MarginRight;
    const int count = Words.Count();
    const bool showDef = GetOutputDefLang() > 0;
    TLineFill fill;
    fill.Index = LineBase - 1;
    int keepRunStart = FirstWord;
    auto at = [&](int index) -> TBWLineData& { return Out[index - LineBase]; };

    auto startLine = [&](int i, const TBWParStyle& style) {
        const TBWWord* prev = i > 0 ? Words[i - 1] : nullptr;
        const bool parStart = !prev || prev->Data.EndParagraph;
        ++fill.Index;
        // Appending may move the list's storage, so references to lines are taken after it.
        Out.append(TBWLineData());
        TBWLineData& line = at(fill.Index);
        line.ParType = EffectiveParagraphType(style, NotesAtPageBottom);
        line.Alignment = style.Alignment;
        line.FirstWord = i;
        line.BorderLeft = PointsToLayout(style.BorderWidthLeft);
        line.BorderRight = PointsToLayout(style.BorderWidthRight);
        line.IndentLeftX = PointsToLayout(style.IndentLeft) + L;
        line.IndentRightW = PointsToLayout(style.IndentRight) + R;
        line.RightX = W - line.IndentRightW;
        line.LineWidth = W;
        // The indents are summed in points before rounding. A left indent of 36 with a first-line
        // indent of -18 starts the first line at 24 and the following ones at 48, plus the margin.
        line.StartX = parStart ? PointsToLayout(double(style.IndentLeft) + style.IndentFirstLine) + L : line.IndentLeftX;
        line.ParFirstLine = parStart ? fill.Index : at(fill.Index - 1).ParFirstLine;
        line.PageStart = (prev && prev->Data.PageBreak) || (parStart && style.PageBreakBefore);
        if (parStart) {
            line.SpaceAbove = PointsToLayout(style.SpaceAbove);
            line.BorderTop = PointsToLayout(style.BorderWidthTop);
            line.BorderSpace = PointsToLayout(style.BorderSpaceFromText);
            line.BorderBottom = 0;
        } else {
            line.BorderSpace = at(fill.Index - 1).BorderSpace;
        }
        fill.X = line.StartX;
        fill.HasWord = false;
    };

    auto addWord = [&](int i, const TBWParStyle& style) {
        TBWWord& word = *Words[i];
        TBWWordMetrics& m = word.Metrics(msLayout);
        TBWLineData& line = at(fill.Index);
        m.X = fill.X;
        line.LastWord = i;
        // A negative SpaceAfter marks a boundary without a gap and must not pull the next word
        // back.
        fill.X += m.Width + qMax(m.SpaceAfter, 0);
        fill.HasWord = true;
        // The parts shown are stacked at reduced heights: CharHeight 20 and RomHeight 10 without
        // raises give 20 + 9 = 29. The tallest part is tracked separately, at full height, for the
        // line gap.
        int stack = 0;
        int tallest = 0;
        if (OutputChars > 0) {
            stack += qMax(0, m.CharHeight + m.SuperRaise + m.CharRaise);
            tallest = qMax(tallest, m.CharHeight);
        }
        if (OutputRom > 0) {
            stack += qMax(0, RoundHalfEven(0.9 * m.RomHeight) + m.RomRaise);
            tallest = qMax(tallest, m.RomHeight);
        }
        if (showDef) {
            stack += qMax(0, RoundHalfEven(0.875 * m.DefHeight) + m.DefRaise);
            tallest = qMax(tallest, m.DefHeight);
        }
        line.Height = qMax(line.Height, stack);
        line.BorderColor = style.BorderColor;
        line.ParEnd = word.Data.EndParagraph;
        if (line.ParEnd) {
            line.SpaceBelow = PointsToLayout(style.SpaceBelow);
            line.BorderBottom = PointsToLayout(style.BorderWidthBottom);
        } else if (tallest > 0) {
            // A tallest part of 20 at LineSpacing 1 gives 28 - 20 = 8. On the paragraph's last
            // word the style's space below takes the place of this gap.
            line.SpaceBelow = RoundHalfEven(tallest * 1.4 * style.LineSpacing - tallest);
        }
    };

    // A paragraph's words share its style: look it up at each paragraph start.
    const TBWParStyle* style = nullptr;
    for (int i = FirstWord; i < count; ++i) {
        const TBWWord* prev = i > 0 ? Words[i - 1] : nullptr;
        const bool parStart = !prev || prev->Data.EndParagraph;
        // At a paragraph start nothing of the lines before carries on but
        // their number: the caller may know the lines from here.
        if (parStart && i > FirstWord && SettlesAt && SettlesAt(i))
            return i;
        if (parStart || !style)
            style = &GoverningParStyle(*Words[i]);
        // Words keepRunStart..i are bound together, so a break may fall before the run but not
        // inside it.
        if (!prev || !prev->IsKeptWithNext())
            keepRunStart = i;
        const bool forced = parStart || prev->HasLineBreak();
        // The gap after the word is not counted: at X 90 a word 30 wide still fits a RightX of
        // 120. HasWord lets a word wider than the line stay on a line of its own instead of
        // opening lines forever.
        const bool overflow = !forced && fill.HasWord &&
                              fill.X + Words[i]->LayoutMetrics->Width > at(fill.Index).RightX;
        // If words 10..14 are on the line, 15 overflows and the run starts at 13, the line is
        // refilled with 10..12 and a new one starts at 13. A run that already begins the line
        // leaves nowhere to cut, so the break then falls before word i.
        if (overflow && keepRunStart < i && keepRunStart > at(fill.Index).FirstWord) {
            // Cut before the kept-together run and fill the line again
            // without it, so its height and gaps are its own words'.
            TBWLineData& line = at(fill.Index);
            const int first = line.FirstWord;
            // addWord only ever raises Height, so without this reset the removed words would still
            // count.
            line.Height = 0;
            line.SpaceBelow = 0;
            fill.X = line.StartX;
            for (int w = first; w < keepRunStart; ++w)
                addWord(w, GoverningParStyle(*Words[w]));
            // The loop steps back and goes on with the run's second word. The new line now starts
            // at keepRunStart, so the same cut cannot happen twice.
            i = keepRunStart;
            style = &GoverningParStyle(*Words[i]);
            startLine(i, *style);
            addWord(i, *style);
            continue;
        }
        if (forced || overflow)
            startLine(i, *style);
        addWord(i, *style);
    }
    return count;
}

void TBWDocument::SetEmptyDocumentLine(int Width, int MarginLeft, int MarginRight)
{
    Lines.resize(1);
    TBWLineData& line = Lines[0];
    // FirstWord and LastWord stay -1, which makes AlignLine and the word lookup pass over this
    // line.
    line = TBWLineData();
    line.ParFirstLine = 0;
    line.ParEnd = true;
    line.PageStart = true;
    line.IndentLeftX = MarginLeft;
    line.StartX = MarginLeft;
    line.IndentRightW = MarginRight;
    line.RightX = Width - MarginRight;
    line.LineWidth = Width;
    line.Height = RoundHalfEven(ConvertPointsToLayout(10));
    line.Top = PointsToLayout(PageLayout.MarginTop);
    // On a page 842 points high with margins of 72, this is 1123 - 96 - 96 - 13 = 918.
    line.BottomGap = PointsToLayout(GetPageHeight()) - PointsToLayout(PageLayout.MarginBottom) - line.Top - line.Height;
    line.Page = 1;
}

// Moves the words from the X they already have. Shift is the amount the caller has already spread
// over the line, and Available is the width from the line's start to its right limit.
void TBWDocument::AlignLine(int Line, int MetricsSet, int Shift, int Available)
{
    if (Line < 0 || Line >= Lines.size())
        return;
    const TBWLineData& line = Lines[Line];
    if (line.FirstWord < 0 || line.LastWord < line.FirstWord || line.LastWord >= Words.Count())
        return;
    int used = 0;
    for (int i = line.FirstWord; i <= line.LastWord; ++i) {
        const TBWWordMetrics& m = Words[i]->Metrics(MetricsSet);
        used += m.Width + qMax(m.SpaceAfter, 0);
    }
    const int lastGap = Words[line.LastWord]->Metrics(MetricsSet).SpaceAfter;
    // Nothing follows the last word, so its gap is given back: Available 100 and used 80 with a
    // last gap of 5 leave 25, which moves a centred line by 12 and a right-aligned one by 25.
    const int free = Available - Shift - used + qMax(lastGap, 0);
    switch (line.Alignment) {
    case 1:
    case 2: {
        const int shift = line.Alignment == 1 ? RoundHalfEven(free * 0.5) : free;
        for (int i = line.FirstWord; i <= line.LastWord; ++i)
            Words[i]->Metrics(MetricsSet).X += shift;
        break;
    }
    case 3: {
        // A single word has no gap to widen, and a paragraph's last line stays left-aligned.
        if (line.FirstWord == line.LastWord || line.ParEnd)
            break;
        // A gap after a sentence end takes twice the share of a word gap;
        // -1 (a boundary without a gap) is a gap here.
        auto weight = [&](int i) {
            const TBWWord& word = *Words[i];
            return word.EndsSentence() ? 2 : word.Metrics(MetricsSet).SpaceAfter != 0 ? 1 : 0;
        };
        QVarLengthArray<int, 64> weights;
        int total = 0;
        for (int i = line.FirstWord; i < line.LastWord; ++i) {
            weights.append(weight(i));
            total += weights.back();
        }
        // With no weighted gap the share is 0 and the words stay put.
        const float share = total > 0 ? float(free) / float(total) : 0.0f;
        int before = 0;
        for (int i = line.FirstWord; i <= line.LastWord; ++i) {
            // Rounding the running total, not each gap, keeps errors from adding up. For three
            // words, 9 free and weights 2 and 1, the share is 3 and the words move by 0, 6 and 9,
            // so the last one takes up all the free width.
            Words[i]->Metrics(MetricsSet).X += RoundHalfEven(share * before);
            if (i < line.LastWord)
                before += weights[i - line.FirstWord];
        }
        break;
    }
    default:
        break;
    }
}
