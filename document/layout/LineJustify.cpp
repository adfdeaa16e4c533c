// Placing a drawn line: its words measured on the drawing canvas and
// spread so that the line ends where the laid-out line ends, whatever the
// canvas's own text widths.
#include <cmath>

#include "document/BWDocuments.h"
#include "platform/values/Rounding.h"

void TBWDocument::JustifyLine(int Line, TCanvas& Canvas, float Scale, bool NoJustify, bool KeepNonChinesePlain)
{
    if (Line < 0 || Line >= Lines.size())
        return;
    const TBWLineData& line = Lines[Line];
    const int first = line.FirstWord;
    const int last = line.LastWord;
    if (first < 0 || last < first || last >= Words.Count())
        return;
    LayoutDocument(true, Line, msDrawing, &Canvas, Scale, false, KeepNonChinesePlain);
    const float k = Scale * Canvas.PixelsPerInch() / GetMeasureCanvas()->PixelsPerInch();
    int r = RoundHalfEven(line.StartX * k);
    int f = line.StartX;
    int gaps = 0;
    for (int i = first; i <= last; ++i) {
        TBWWordMetrics& drawn = Words[i]->Metrics(msDrawing);
        const TBWWordMetrics& laid = *Words[i]->LayoutMetrics;
        drawn.X = r;
        r += drawn.Width + qMax(drawn.SpaceAfter, 0);
        f += laid.Width + qMax(laid.SpaceAfter, 0);
        if (i < last)
            gaps += qMax(drawn.SpaceAfter, 0);
    }
    int shift = 0;
    if (!NoJustify && last > first && gaps > 0) {
        shift = int(std::floor(k * f - r));
        // A canvas that measures wider squeezes the gaps by half at most.
        shift = qMax(shift, -(gaps / 2));
        const float step = float(shift) / float(last - first);
        for (int n = 1; n <= last - first; ++n)
            Words[first + n]->Metrics(msDrawing).X += RoundHalfEven(n * step);
    }
    AlignLine(Line, msDrawing, shift, RoundHalfEven(k * line.RightX) - RoundHalfEven(k * line.StartX));
}
