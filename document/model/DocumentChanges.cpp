// The listeners of the documents' changes and the announcement itself.
#include "document/model/DocumentChanges.h"

#include <QList>
#include <algorithm>
#include <utility>

#include "document/BWDocuments.h"

namespace {

struct TListenerEntry {
    int Id;
    TDocListener Listener;
};

// Added by the windows as they are made, removed as they go; no Qt object.
QList<TListenerEntry>& Listeners()
{
    static QList<TListenerEntry> listeners;
    return listeners;
}

int FirstMarkedWord(const TBWDocument& Doc)
{
    for (int i = 0; i < Doc.Words.Count(); ++i)
        if (Doc.Words[i]->Changed)
            return i;
    return -1;
}

}  // namespace

void MergeViewRequests(TDocChange& Earlier, const TDocChange& Later)
{
    Earlier.Update = std::max(Earlier.Update, Later.Update);
    if (Later.ShowWord != -1)
        Earlier.ShowWord = Later.ShowWord;
    Earlier.FollowInMain = Earlier.FollowInMain || Later.FollowInMain;
    Earlier.RefilterGrid = Earlier.RefilterGrid || Later.RefilterGrid;
}

int AddDocListener(TDocListener Listener)
{
    static int lastId = 0;
    Listeners().append({++lastId, std::move(Listener)});
    return lastId;
}

void RemoveDocListener(int Id)
{
    Listeners().removeIf([Id](const TListenerEntry& entry) { return entry.Id == Id; });
}

void TBWDocument::AnnounceChange(const TDocChange& Change)
{
    if (m_edit.Depth > 0) {
        MergeViewRequests(m_edit.Change, Change);
        m_edit.Announce = true;
        return;
    }
    TDocChange change = Change;
    if (change.ShowWord == ShowSelectedWord)
        change.ShowWord = GetSelFirstWord();
    change.LayoutDirty = LayoutDirty;
    if (change.Edited)
        change.FirstChangedWord = FirstMarkedWord(*this);
    // A copy: a listener may add or remove listeners.
    const QList<TListenerEntry> listeners = Listeners();
    for (const TListenerEntry& entry : listeners)
        entry.Listener(*this, change);
}
