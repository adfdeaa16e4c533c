// Link runs: the words each link covers, by the link's start and end
// codes (this word, the next or previous word, to the line's or the
// paragraph's edge). The painter and the exports draw a run as one link.
#include <algorithm>

#include "document/BWDocuments.h"
#include "document/links/LinkTargets.h"

namespace {

enum : quint8 { lcWord = 0, lcNeighbour = 1, lcLine = 2, lcParagraph = 3 };

// The laid-out lines, when they still cover the words one after another
// from the first to the last; lines of an earlier breaking that no longer
// match give no line edges.
bool LinesMatchWords(const QList<TBWLineData>& Lines, int WordCount)
{
    if (Lines.isEmpty() || WordCount == 0)
        return false;
    int next = 0;
    for (const TBWLineData& line : Lines) {
        if (line.FirstWord != next || line.LastWord < line.FirstWord || line.LastWord >= WordCount)
            return false;
        next = line.LastWord + 1;
    }
    return next == WordCount;
}

// The line holding Word (lines known to match the words).
const TBWLineData& LineOfMatchedWord(const QList<TBWLineData>& Lines, int Word)
{
    const auto after = std::upper_bound(Lines.cbegin(), Lines.cend(), Word,
                                        [](int w, const TBWLineData& line) { return w < line.FirstWord; });
    return *(after - 1);
}

} // namespace

void TBWDocument::AssignLinkRuns(bool IncludeUnresolved)
{
    const int count = Words.Count();
    // The sources in order; every other word starts without a run.
    QList<int> sources;
    QList<bool> isSource(count, false);
    for (int i = 0; i < count; ++i) {
        TSideRecord<TDocRange>& range = Words[i]->Range;
        isSource[i] = range->TargetWord >= 0 || (IncludeUnresolved && HasLinkTarget(*range));
        range.Set(&TDocRange::LinkRunStart, isSource[i] ? i : -1);
        if (isSource[i])
            sources.append(i);
    }
    if (sources.isEmpty())
        return;
    const bool linesMatch = LinesMatchWords(Lines, count);

    // How far a run reaches forward (last word) and back (first word).
    auto forwardEnd = [&](int i) {
        switch (Words[i]->Range->LinkEndCode) {
        case lcNeighbour: return qMin(i + 1, count - 1);
        case lcLine: return linesMatch ? LineOfMatchedWord(Lines, i).LastWord : i;
        case lcParagraph: {
            int last = i;
            while (last < count - 1 && !Words[last]->Data.EndParagraph)
                ++last;
            return last;
        }
        default: return i;
        }
    };
    auto backwardStart = [&](int i) {
        switch (Words[i]->Range->LinkStartCode) {
        case lcNeighbour: return qMax(i - 1, 0);
        case lcLine: return linesMatch ? LineOfMatchedWord(Lines, i).FirstWord : i;
        case lcParagraph: {
            int first = i;
            while (first > 0 && !Words[first - 1]->Data.EndParagraph)
                --first;
            return first;
        }
        default: return i;
        }
    };

    for (int i : sources) {
        // A run never takes over another source: that keeps its own run.
        const int end = forwardEnd(i);
        for (int w = i + 1; w <= end && !isSource[w]; ++w)
            Words[w]->Range.Set(&TDocRange::LinkRunStart, i);
    }
    for (int i : sources) {
        const int start = backwardStart(i);
        for (int w = i - 1; w >= start && Words[w]->Range->LinkRunStart < 0; --w)
            Words[w]->Range.Set(&TDocRange::LinkRunStart, i);
    }
}
