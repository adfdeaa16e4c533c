// Distributing the broken lines over pages: page breaks and the keep rules
// of paragraph styles, footnotes carried to the page of the line that
// refers to them, paragraph notes gathered at the page foot, and the
// vertical position of every line on its page.
#include <vector>

#include "document/BWDocuments.h"
#include "document/layout/LayoutUnits.h"

namespace {

// The height reserved for a note separator (12 points).
int SeparatorHeight()
{
    return PointsToLayout(12);
}

int FullHeight(const TBWLineData& Line)
{
    return GetLineHeight(Line) + Line.SpaceAbove + Line.SpaceBelow;
}

// What one pass (one page) keeps track of.
struct TPagePass {
    int Page = 0;
    int Free = 0;
    int First = -1;            // the page's first line
    int NoteRun = -1;          // the first line of the open paragraph-note run
    bool NoteSeparator = false;
    bool FootSeparator = false;
    bool FootSeparatorPlaced = false;
};

} // namespace

int TBWDocument::DistributePages(int StartLine, int FirstPage, const std::function<bool(int, int)>& SettlesAt)
{
    const int count = Lines.size();
    const int H = PointsToLayout(GetPageHeight());
    const int body = H - PointsToLayout(double(PageLayout.MarginTop) + PageLayout.MarginBottom);
    // A line gets back what line breaking gave it just before the pass first
    // reads it, so that the old pages of the lines further on stay readable
    // until then; a later line already carried to an earlier page keeps it.
    int touched = StartLine;
    auto touch = [&](int upto) {
        for (; touched <= upto && touched < count; ++touched) {
            TBWLineData& line = Lines[touched];
            if (touched >= StartLine && line.Page >= 1 && line.Page < FirstPage)
                continue;
            const TLineBreakMarks& marks = m_lineMarks[touched];
            line.ParType = marks.ParType;
            line.PageStart = marks.PageStart;
            line.SpaceAbove = marks.SpaceAbove;
            line.Page = -1;
            line.Top = -1;
            line.NoteSeparator = false;
            line.NoteRunFirst = -1;
            line.FootFirst = -1;
            line.FootLast = -1;
            line.BottomGap = 0;
        }
    };
    // Each line's style, found once when first asked.
    std::vector<const TBWParStyle*> styles(count, nullptr);
    std::vector<bool> found(count, false);
    auto styleOf = [&](int i) {
        if (!found[i]) {
            const int word = Lines[i].FirstWord;
            styles[i] = word >= 0 && word < Words.Count() ? &GoverningParStyle(*Words[word]) : nullptr;
            found[i] = true;
        }
        return styles[i];
    };
    // The last line of line i's paragraph.
    auto parLast = [&](int i) {
        while (i < count - 1 && !Lines[i].ParEnd)
            ++i;
        return i;
    };
    auto sourcesOn = [&](const TBWLineData& line) {
        int n = 0;
        for (int w = qMax(0, int(line.FirstWord)); w <= line.LastWord && w < Words.Count(); ++w)
            n += Words[w]->Data.FootnoteSource ? 1 : 0;
        return n;
    };
    auto keepsWithNext = [&](int i) { return styleOf(i) && styleOf(i)->KeepWithNext; };

    TPagePass pass;
    int page = FirstPage - 1;
    // Lines before `start` all have pages: a pass never looks at them again.
    int start = StartLine;
    for (;;) {
        for (; start < count; ++start) {
            if (start >= touched) {
                // The lines from here on still hold the pages of the layout before.
                if (page >= FirstPage && SettlesAt && SettlesAt(start, page + 1))
                    return start;
                touch(start);
            }
            if (Lines[start].Page < 1)
                break;
        }
        if (start >= count)
            break;
        pass = TPagePass();
        pass.Page = ++page;
        pass.Free = body;
        for (int i = start; i < count; ++i) {
            touch(i);
            TBWLineData& line = Lines[i];
            if (line.Page >= 1)
                continue;
            const bool isFirst = pass.First < 0;
            if (line.PageStart && !isFirst)
                break;
            line.PageStart = isFirst;
            const TBWParStyle* style = styleOf(i);
            if (isFirst) {
                if (style && style->IgnoreSpaceAtPageTop)
                    line.SpaceAbove = 0;
                line.Page = pass.Page;
                pass.First = i;
            } else if (line.ParFirstLine == i && style && style->PageBreakBefore) {
                break;
            }
            // Notes.
            if (line.ParType == ptFootnote) {
                // Not carried by a source line: printed where it stands.
                line.ParType = ptMainText;
                pass.NoteRun = -1;
            } else if (line.ParType == ptParagraphNote) {
                if (!pass.NoteSeparator) {
                    pass.Free -= SeparatorHeight();
                    line.NoteSeparator = true;
                    pass.NoteSeparator = true;
                }
                if (pass.NoteRun < 0)
                    pass.NoteRun = i;
            }
            line.NoteRunFirst = pass.NoteRun;
            // Footnotes carried by the line.
            int footFirst = -1, footLast = -1, footHeight = 0;
            const int sources = line.ParType == ptMainText ? sourcesOn(line) : 0;
            if (sources > 0) {
                const int end = parLast(i);
                touch(end + 1);
                if (end < count - 1 && Lines[end + 1].ParType == ptFootnote) {
                    int next = end + 1;
                    while (next < count && (touch(next), Lines[next].Page >= 1))
                        ++next;
                    if (next < count && Lines[next].ParType == ptFootnote) {
                        int ends = 0;
                        for (int k = next; k < count && (touch(k), Lines[k].ParType == ptFootnote); ++k) {
                            footFirst = footFirst < 0 ? k : footFirst;
                            footLast = k;
                            footHeight += FullHeight(Lines[k]);
                            if (Lines[k].ParEnd && ++ends == sources)
                                break;
                        }
                    }
                }
                if (!pass.FootSeparator) {
                    pass.Free -= SeparatorHeight();
                    pass.FootSeparator = true;
                }
            }
            // Fit test.
            pass.Free -= FullHeight(line) + footHeight;
            if (pass.Free >= 0) {
                line.Page = pass.Page;
                if (footFirst >= 0) {
                    line.FootFirst = footFirst;
                    line.FootLast = footLast;
                    for (int k = footFirst; k <= footLast; ++k)
                        Lines[k].Page = pass.Page;
                    if (!pass.FootSeparatorPlaced) {
                        Lines[footFirst].NoteSeparator = true;
                        pass.FootSeparatorPlaced = true;
                    }
                }
                if (line.ParType == ptMainText && line.ParEnd)
                    pass.NoteRun = -1;
                continue;
            }
            // The page is full. A first line too tall for the page stays alone.
            if (isFirst)
                break;
            int B = i;
            const bool keepTogether = style && style->KeepLinesTogether;
            if ((line.ParFirstLine == i || keepTogether) && pass.NoteRun > pass.First)
                B = pass.NoteRun;
            else if (keepTogether && line.ParFirstLine > pass.First)
                B = line.ParFirstLine;
            // Headings kept with the next line go with it.
            int earliest = -1;
            for (int k = B - 1; k > pass.First; --k) {
                if (Lines[k].ParType == ptFootnote)
                    continue;
                if (!keepsWithNext(k)) {
                    if (earliest >= 0)
                        B = earliest;
                    break;
                }
                earliest = k;
            }
            for (int k = B; k < i; ++k) {
                TBWLineData& lost = Lines[k];
                if (lost.ParType == ptFootnote || lost.Page != pass.Page)
                    continue;
                lost.Page = -1;
                lost.NoteSeparator = false;
                if (lost.FootFirst >= 0) {
                    for (int f = lost.FootFirst; f <= lost.FootLast; ++f) {
                        Lines[f].Page = -1;
                        Lines[f].NoteSeparator = false;
                    }
                }
                lost.FootFirst = -1;
                lost.FootLast = -1;
            }
            break;
        }
    }
    return count;
}

void TBWDocument::SetVerticalPositions(int FirstLine, int EndLine, int FirstPage)
{
    const int H = PointsToLayout(GetPageHeight());
    const int marginTop = PointsToLayout(PageLayout.MarginTop);
    int pages = 0;
    for (int i = FirstLine; i < EndLine; ++i)
        pages = qMax(pages, int(Lines[i].Page));
    // The lines of every page, bucketed once.
    QList<QList<int>> byPage(pages + 1);
    for (int i = FirstLine; i < EndLine; ++i)
        if (Lines[i].Page >= FirstPage)
            byPage[Lines[i].Page].append(i);
    for (int p = FirstPage; p <= pages; ++p) {
        const QList<int>& lines = byPage[p];
        int bottom = H - PointsToLayout(PageLayout.MarginBottom);
        bool firstPlaced = true;
        auto stackUp = [&](quint8 type) {
            for (int n = lines.size() - 1; n >= 0; --n) {
                TBWLineData& line = Lines[lines[n]];
                if (line.ParType != type)
                    continue;
                if (!firstPlaced)
                    bottom -= line.SpaceBelow;
                firstPlaced = false;
                bottom -= GetLineHeight(line);
                if (line.NoteSeparator)
                    bottom -= SeparatorHeight();
                line.Top = bottom < 1 ? 0 : bottom;
                bottom -= line.SpaceAbove;
            }
        };
        stackUp(ptParagraphNote);
        stackUp(ptFootnote);
        int y = marginTop;
        TBWLineData* last = nullptr;
        for (int i : lines) {
            TBWLineData& line = Lines[i];
            if (line.ParType != ptMainText)
                continue;
            y = qMax(y + int(line.SpaceAbove), marginTop);
            line.Top = y;
            y += GetLineHeight(line) + line.SpaceBelow;
            last = &line;
        }
        if (last)
            last->BottomGap = qMax(0, bottom - y);
    }
}
