// The start and end of an edit: the restore point and the one
// announcement of the outermost scope.
#include "document/model/EditScope.h"

#include "document/BWDocuments.h"

TEditScope::TEditScope(TBWDocument& Doc, const TDocChange& Views) : m_doc(Doc), m_views(Views)
{
    m_doc.BeginEdit();
}

TEditScope::~TEditScope()
{
    m_doc.EndEdit(m_restorePoint, m_announce, m_views);
}

void TBWDocument::BeginEdit()
{
    if (m_edit.Depth++ > 0)
        return;
    m_edit.RestorePoint = false;
    m_edit.Announce = false;
    m_edit.Change = TDocChange();
    m_edit.Change.Update = vuNone;
    m_edit.SelFirst = SelFirstWord;
    m_edit.SelLast = SelLastWord;
    m_edit.CaretMode = CaretMode;
    m_edit.UndoStart = CurrentUndoSelection();
}

void TBWDocument::EndEdit(bool RestorePoint, bool Announce, const TDocChange& Views)
{
    m_edit.RestorePoint = m_edit.RestorePoint || RestorePoint;
    if (Announce) {
        MergeViewRequests(m_edit.Change, Views);
        m_edit.Announce = true;
    }
    if (--m_edit.Depth > 0)
        return;
    // What the next layout settles in the stored fields (the paragraph ends
    // and records, the tones of 一 and 不 the edit left to check) is settled
    // before the restore point: the snapshot holds what the page shows, and
    // words read back from it keep it. Settled after it, an undo went back
    // to a state never shown (a chosen reading changed by the tone rules,
    // a note's record lost with its paragraph end).
    if (m_edit.RestorePoint) {
        NormalizeParagraphs();
        AdjustYiBu(0, -1, false);
    }
    // The restore point comes first: the views refresh over the finished
    // edit, its undo step included.
    if (m_edit.RestorePoint)
        AddRestorePoint(m_edit.UndoStart);
    if (!m_edit.Announce)
        return;
    TDocChange change = m_edit.Change;
    change.Edited = true;
    change.SelectionChanged =
        SelFirstWord != m_edit.SelFirst || SelLastWord != m_edit.SelLast || CaretMode != m_edit.CaretMode;
    AnnounceChange(change);
}
