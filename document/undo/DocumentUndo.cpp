// The document's undo history: snapshots of the whole document in its
// file form, and going back to one of them.
#include "document/BWDocuments.h"

void TBWDocument::AddRestorePoint()
{
    if (!RestorePoints.Enabled())
        return;
    QStringList lines;
    SaveToStrings(lines, true, false, true, true);
    RestorePoints.Add(lines);
}

bool TBWDocument::GotoRestorePoint(int Index)
{
    if (!RestorePoints.Enabled())
        return false;
    const TRestorePoint* point = RestorePoints.GetItem(Index);
    if (!point || point->IsEmpty())
        return false;
    const QStringList lines = point->GetLines();
    if (lines.isEmpty())
        return false;
    // A snapshot holds every style, override and property of its moment:
    // what was added since must go, and nothing may pile up.
    Words.Clear();
    ParOverrides.clear();
    UserProperties.clear();
    ParStyles.clear();
    LoadFromStrings(lines, true);
    RestorePoints.SetCurrent(Index);
    Saved = false;
    return true;
}

void TBWDocument::ClearRestorePoints(bool keepCurrent)
{
    RestorePoints.Clear(keepCurrent);
}
