// Laying out from the change: the words changed since the last layout
// found by comparing the words with the record of that layout, the lines
// broken again from the first changed paragraph until a paragraph starts
// where an old line started after the change, and the pages distributed
// again from the page before the change until a page starts where an old
// page started with the same lines after it. A book's edit then costs its
// paragraph and the pages it moves, not the book.
#include <algorithm>

#include "document/BWDocuments.h"
#include "document/layout/LayoutUnits.h"

TLayoutBasis TBWDocument::LayoutBasis(int Width, bool SimpleView) const
{
    const TLineFrame frame = LineFrame(Width, SimpleView);
    TLayoutBasis basis;
    basis.SimpleView = SimpleView;
    basis.Width = frame.Width;
    basis.MarginLeft = frame.MarginLeft;
    basis.MarginRight = frame.MarginRight;
    basis.PageHeight = PointsToLayout(GetPageHeight());
    basis.MarginTop = PointsToLayout(PageLayout.MarginTop);
    basis.MarginBottom = PointsToLayout(PageLayout.MarginBottom);
    basis.NotesAtPageBottom = NotesAtPageBottom;
    basis.OutputChars = OutputChars;
    basis.OutputRom = OutputRom;
    basis.OutputDefLang = GetOutputDefLang();
    return basis;
}

void TBWDocument::RecordLayout(int Width, bool SimpleView)
{
    TLaidOutRecord& record = m_laidOut;
    record = TLaidOutRecord();
    record.Valid = Words.Count() > 0;
    record.Basis = LayoutBasis(Width, SimpleView);
    record.Words.assign(Words.begin(), Words.end());
    // Shared copies: a style edited later detaches from them.
    record.Styles = ParStyles;
    record.Overrides = ParOverrides;
}

void TBWDocument::KeepLineBreakMarks(int First, int End)
{
    m_lineMarks.resize(Lines.size());
    for (int i = First; i < End; ++i)
        m_lineMarks[i] = {Lines[i].SpaceAbove, Lines[i].ParType, Lines[i].PageStart};
}

void TBWDocument::NoteMeasured(int First, int Last)
{
    TLaidOutRecord& record = m_laidOut;
    if (record.MeasuredFirst >= 0 &&
        (Words[record.MeasuredFirst] != record.MeasuredFirstWord || Words[record.MeasuredLast] != record.MeasuredLastWord))
        record.MeasuredLost = true;   // words came or went since: the indexes no longer hold
    record.MeasuredFirst = record.MeasuredFirst < 0 ? First : qMin(First, record.MeasuredFirst);
    record.MeasuredLast = qMax(Last, record.MeasuredLast);
    record.MeasuredFirstWord = Words[record.MeasuredFirst];
    record.MeasuredLastWord = Words[record.MeasuredLast];
}

TLayoutChange TBWDocument::LayoutChange(int Width, bool SimpleView) const
{
    const TLaidOutRecord& record = m_laidOut;
    TLayoutChange change;
    const int n = Words.Count();
    if (!record.Valid || record.MeasuredLost || n == 0 || Lines.isEmpty() || m_lineMarks.size() != Lines.size() ||
        record.Basis != LayoutBasis(Width, SimpleView) || record.Styles != ParStyles)
        return change;
    if (record.MeasuredFirst >= 0 &&
        (Words[record.MeasuredFirst] != record.MeasuredFirstWord || Words[record.MeasuredLast] != record.MeasuredLastWord))
        return change;
    // Words put in or taken out: what lies between the words both share
    // at the start and at the end.
    const int o = int(record.Words.size());
    const int shared = qMin(n, o);
    const auto words = Words.begin();
    const int prefix = int(std::mismatch(words, words + shared, record.Words.begin()).first - words);
    int suffix = 0;
    while (suffix < shared - prefix && Words[n - 1 - suffix] == record.Words[o - 1 - suffix])
        ++suffix;
    int first = n;
    int last = -1;
    if (prefix < n || n != o) {
        first = prefix;
        last = n - suffix - 1;
    }
    if (record.MeasuredFirst >= 0) {
        first = qMin(first, record.MeasuredFirst);
        last = qMax(last, record.MeasuredLast);
    }
    // A paragraph override changed in place: the paragraphs that use it.
    if (record.Overrides != ParOverrides) {
        QList<bool> changed(ParOverrides.size(), true);
        for (int i = 0; i < qMin(ParOverrides.size(), record.Overrides.size()); ++i)
            changed[i] = !(ParOverrides[i] == record.Overrides[i]);
        for (int i = 0; i < n; ++i) {
            const int key = Words[i]->Data.ParOverride;
            if (key >= 0 && key < changed.size() && changed[key]) {
                first = qMin(first, i);
                last = qMax(last, i);
            }
        }
    }
    change.Whole = false;
    change.First = first;
    change.Last = last;
    change.Shift = n - o;
    return change;
}

void TBWDocument::PaginateFrom(int FirstWord, int Width, bool SimpleView)
{
    TLayoutChange change = LayoutChange(Width, SimpleView);
    if (!change.Whole && FirstWord >= 0 && FirstWord < Words.Count()) {
        change.First = qMin(change.First, FirstWord);
        change.Last = qMax(change.Last, FirstWord);
    }
    int firstLine = 0, endLine = 0;
    if (change.Whole || !BreakChangedLines(change, Width, SimpleView, firstLine, endLine)) {
        Paginate(Width, SimpleView, msLayout);
        return;
    }
    if (!SimpleView)
        PaginateChangedLines(firstLine, endLine);
    BuildViewRows(SimpleView);
    RecordLayout(Width, SimpleView);
}

bool TBWDocument::BreakChangedLines(const TLayoutChange& Change, int Width, bool SimpleView, int& FirstLine,
                                    int& EndLine)
{
    const int n = Words.Count();
    int from = qBound(0, Change.First, n - 1);
    while (from > 0 && !Words[from - 1]->Data.EndParagraph)
        --from;
    auto byFirstWord = [](const TBWLineData& line, int word) { return line.FirstWord < word; };
    const auto start = std::lower_bound(Lines.cbegin(), Lines.cend(), from, byFirstWord);
    if (start == Lines.cend() || start->FirstWord != from)
        return false;
    const int k = int(start - Lines.cbegin());
    // A paragraph after the change whose word before it is an old word
    // too starts an old line: the old lines from there are the new ones.
    int oldEnd = int(Lines.size());
    auto settles = [&](int word) {
        if (word < Change.Last + 2)
            return false;
        const int oldWord = word - Change.Shift;
        const auto old = std::lower_bound(Lines.cbegin() + k, Lines.cend(), oldWord, byFirstWord);
        if (old == Lines.cend() || old->FirstWord != oldWord)
            return false;
        oldEnd = int(old - Lines.cbegin());
        return true;
    };
    QList<TBWLineData> fresh;
    BreakLinesFrom(from, k, LineFrame(Width, SimpleView), fresh, settles);
    // The fresh lines take the place of the old ones; the lines after them
    // move with the words and lines before them.
    const int lineShift = k + int(fresh.size()) - oldEnd;
    if (lineShift > 0) {
        Lines.insert(k, lineShift, TBWLineData());
        m_lineMarks.insert(k, lineShift, TLineBreakMarks());
    } else if (lineShift < 0) {
        Lines.remove(k, -lineShift);
        m_lineMarks.remove(k, -lineShift);
    }
    std::copy(fresh.cbegin(), fresh.cend(), Lines.begin() + k);
    const int end = k + int(fresh.size());
    if (Change.Shift != 0 || lineShift != 0) {
        auto move = [&](qint32& line) {
            if (line >= 0)
                line += lineShift;
        };
        for (int i = end; i < Lines.size(); ++i) {
            TBWLineData& line = Lines[i];
            line.FirstWord += Change.Shift;
            line.LastWord += Change.Shift;
            move(line.ParFirstLine);
            move(line.NoteRunFirst);
            move(line.FootFirst);
            move(line.FootLast);
        }
    }
    KeepLineBreakMarks(k, end);
    for (int l = k; l < end; ++l)
        AlignLine(l, msLayout, 0, Lines[l].RightX - Lines[l].StartX);
    FirstLine = k;
    EndLine = end;
    return true;
}

void TBWDocument::PaginateChangedLines(int FirstLine, int EndLine)
{
    const int count = int(Lines.size());
    // The page of the first changed line depends on the lines of the page
    // before it, and a footnote on the page of its source paragraph.
    int ref = FirstLine - 1;
    while (ref > 0 && m_lineMarks[ref].ParType == ptFootnote)
        --ref;
    int firstPage = 1;
    int startLine = 0;
    if (ref >= 0) {
        ref = qBound(0, int(Lines[ref].ParFirstLine), ref);
        int lowest = Lines[ref].Page;
        for (int i = ref; i < FirstLine; ++i)
            if (Lines[i].Page >= 1)
                lowest = lowest < 1 ? Lines[i].Page : qMin(lowest, int(Lines[i].Page));
        firstPage = qMax(1, lowest - 1);
        startLine = ref;
        while (startLine > 0 &&
               (Lines[startLine - 1].Page >= firstPage || m_lineMarks[startLine - 1].ParType == ptFootnote))
            --startLine;
    }
    // From a page on whose first line the old lines follow, with no line
    // after it carried to a page before, the old pages hold.
    auto settles = [&](int line, int page) {
        const TBWLineData& old = Lines[line];
        const int oldPage = old.Page;
        if (line < EndLine || oldPage < 1 || !old.PageStart || old.ParType == ptFootnote)
            return false;
        for (int i = line; i < count && Lines[i].Page <= oldPage; ++i)
            if (Lines[i].Page < oldPage)
                return false;
        if (page != oldPage)
            for (int i = line; i < count; ++i)
                Lines[i].Page += page - oldPage;
        return true;
    };
    const int stop = DistributePages(startLine, firstPage, settles);
    SetVerticalPositions(startLine, stop, firstPage);
}
