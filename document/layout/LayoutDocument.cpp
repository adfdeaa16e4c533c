// Laying out a document's words: the preparation of the words before the
// layout measures them, and the measuring of a range of words.
#include "document/BWDocuments.h"
#include "document/layout/DefinitionFit.h"

void TBWDocument::LayoutDocument(bool All, int Line, int MetricsSet, TCanvas* Canvas, float Scale,
                                 bool RefreshLinks, bool KeepNonChinesePlain)
{
    const int count = Words.Count();
    if (count == 0) {
        LayoutDirty = false;
        return;
    }
    // Only the layout set prepares: a drawing measurement only measures.
    const bool layoutSet = MetricsSet != msDrawing;
    if (layoutSet)
        PrepareWords(RefreshLinks);
    int first = 0;
    int last = count - 1;
    if (Line >= 0 && Line < Lines.size()) {
        first = Lines[Line].FirstWord;
        if (first < 0 || first >= count)
            return;
        last = qBound(first, int(Lines[Line].LastWord), count - 1);
    }
    // A definition is cut to the room on the page: where that changed, no
    // measured definition holds.
    if (layoutSet && Line < 0 && DefinitionRoomChanged(*this))
        All = true;
    TCanvas& canvas = Canvas ? *Canvas : *GetMeasureCanvas();
    m_measuringSet = layoutSet ? msLayout : msDrawing;
    int firstMeasured = -1, lastMeasured = -1;
    for (int i = first; i <= last; ++i) {
        if (All || Words[i]->Changed) {
            MeasureWord(i, m_measuringSet, canvas, Scale, KeepNonChinesePlain);
            firstMeasured = firstMeasured < 0 ? i : firstMeasured;
            lastMeasured = i;
        }
    }
    m_measuringSet = 0;
    if (layoutSet) {
        // The next layout starts at the first word measured here.
        if (firstMeasured >= 0)
            NoteMeasured(firstMeasured, lastMeasured);
        LayoutDirty = false;
        if (All && first == 0 && last == count - 1)
            MeasureAll = false;
    }
}

void TBWDocument::PrepareWords(bool RefreshLinks)
{
    NormalizeParagraphs();
    SetAutoCapitals();
    MarkParanotes();   // the first word of each footnote paragraph starts the note
    SetCharPositions();
    AdjustYiBu(0, Words.Count() - 1, false);   // only words marked for a tone re-check
    if (RefreshLinks) {
        ResolveLinks(false);
        AssignLinkRuns(false);
    }
}

void TBWDocument::SetCharPositions()
{
    int position = 1;
    for (TBWWord* word : Words) {
        word->CharPos = position;
        position += word->GetTotalLength();
    }
}
