// Mapping an x position on a drawn line back to a word and a caret place.
#include "document/BWDocuments.h"

int TBWDocument::HitTestLine(int Line, int X, int MetricsSet, quint8& Caret)
{
    Caret = 1;
    if (Line < 0 || Line >= Lines.size())
        return -1;
    const TBWLineData& line = Lines[Line];
    const int first = line.FirstWord;
    const int last = line.LastWord;
    if (first < 0 || last < first || last >= Words.Count())
        return -1;
    const int set = MetricsSet == msDrawing ? msDrawing : msLayout;
    for (int i = last; i >= first; --i) {
        const TBWWordMetrics& m = Words[i]->Metrics(set);
        if (m.X + m.Width < X) {
            Caret = 2;
            return i;
        }
        if (m.X < X) {
            Caret = 0;
            return i;
        }
        if (i > first) {
            const TBWWordMetrics& previous = Words[i - 1]->Metrics(set);
            // The exact middle of the gap: a click right of it goes before
            // this word, one on it or left of it after the previous word.
            const double middle = (previous.X + previous.Width + m.X) / 2.0;
            if (X > middle) {
                Caret = 1;
                return i;
            }
        }
    }
    return first;
}

int TBWDocument::GetWordAtX(int Line, int X)
{
    quint8 caret = 0;
    return HitTestLine(Line, X, msDrawing, caret);
}
