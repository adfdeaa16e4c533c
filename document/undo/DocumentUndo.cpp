// The document's undo history: snapshots of the document in its file form,
// and going back to one of them. A snapshot writes only the lines of the
// words changed since the last one (TFormCache); going back reads only the
// lines that differ from the document's own.
#include <span>

#include "document/BWDocuments.h"

namespace {

bool SameBlock(const QByteArray& A, const QByteArray& B)
{
    return A.constData() == B.constData() || A == B;
}

bool TouchesLinks(const TBWWord& Word)
{
    return Word.Range.IsMade() || Word.Data.IsReference;
}

} // namespace

void TBWDocument::AddRestorePoint()
{
    AddRestorePoint(CurrentUndoSelection());
}

void TBWDocument::AddRestorePoint(const TUndoSelection& Before)
{
    if (!RestorePoints.Enabled())
        return;
    TFormCache& form = RestorePoints.Form();
    form.Update(*this);
    RestorePoints.Add(form.Header(), form.Blocks(), Before, CurrentUndoSelection());
}

TUndoSelection TBWDocument::CurrentUndoSelection() const
{
    return {GetSelFirstWord(), GetSelLastWord(), CaretMode};
}

bool TBWDocument::GotoRestorePoint(int Index)
{
    if (!RestorePoints.Enabled())
        return false;
    const TRestorePoint* point = RestorePoints.GetItem(Index);
    if (!point || point->IsEmpty())
        return false;
    TFormCache& form = RestorePoints.Form();
    form.Update(*this);
    // The zoom and the dual-page PDF are the user's settings, not edits:
    // going back or forth keeps them.
    const int zoom = PreviewZoom;
    const bool dualPdf = DualPDFOutput;
    if (FormContext(point->Header()) == FormContext(form.Header()))
        RestoreWordBlocks(point->Blocks());
    else
        RestoreWholeForm(point->GetLines());
    SetPreviewZoom(zoom);
    SetDualPDFOutput(dualPdf);
    // Going back, the selection the first edit undone started from; going
    // forward, the one the last edit redone ended with; set once the words
    // it selects are there.
    const TUndoSelection& selection = Index < RestorePoints.CurrentIndex()
                                          ? RestorePoints.GetItem(Index + 1)->SelectionBefore
                                          : point->SelectionAfter;
    SelFirstWord = 0;
    SelLastWord = 0;
    SetSelFirstWord(selection.First);
    SetSelLastWord(selection.Last);
    CaretMode = selection.CaretMode;
    RestorePoints.SetCurrent(Index);
    Saved = false;
    return true;
}

void TBWDocument::RestoreWholeForm(const QStringList& Lines)
{
    // A snapshot holds every style, override and property of its moment:
    // what was added since must go, and nothing may pile up.
    Words.Clear();
    ParOverrides.clear();
    UserProperties.clear();
    ParStyles.clear();
    LoadFromStrings(Lines, true);
}

// The properties and styles are those of the snapshot: the blocks between
// the first and the last that differ are read again in place of the
// words they replace. The form takes the snapshot's blocks, so that the
// next snapshot or undo writes none of the words read again (an undo of a
// redone paste of a book would otherwise write the whole book first).
void TBWDocument::RestoreWordBlocks(const TFormBlocks& Target)
{
    TFormCache& form = RestorePoints.Form();
    const QList<QByteArray> target = Target.Flat();
    const QList<QByteArray> current = form.Blocks().Flat();
    const QList<int>& counts = form.BlockWords();
    qsizetype same = 0;
    while (same < target.size() && same < current.size() && SameBlock(target[same], current[same]))
        ++same;
    qsizetype sameEnd = 0;
    while (sameEnd < target.size() - same && sameEnd < current.size() - same &&
           SameBlock(target[target.size() - 1 - sameEnd], current[current.size() - 1 - sameEnd]))
        ++sameEnd;
    int first = 0;
    for (qsizetype b = 0; b < same; ++b)
        first += counts[b];
    int last = first;
    for (qsizetype b = same; b < current.size() - sameEnd; ++b)
        last += counts[b];
    bool links = false;
    if (last > first) {
        const QList<TBWWord*> gone = Words.ExtractWords(first, last - 1);
        for (TBWWord* word : gone) {
            links = links || TouchesLinks(*word);
            delete word;
        }
        LayoutDirty = true;
    }
    QStringList lines;
    AppendBlockLines(lines, target.mid(same, target.size() - sameEnd - same));
    InsertWordLines(std::span<const QString>(lines.constData(), size_t(lines.size())), first, false);
    for (int i = first; !links && i < first + lines.size(); ++i)
        links = TouchesLinks(*Words[i]);
    if (links)
        LinksDirty = true;
    form.TakeRestored(*this, Target, same, sameEnd, first, int(lines.size()));
}

void TBWDocument::ClearRestorePoints(bool keepCurrent)
{
    RestorePoints.Clear(keepCurrent);
}
