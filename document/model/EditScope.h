#pragma once
// One edit of a document, from its start to its end, as an object on the
// stack: the end of the outermost scope settles what the layout would
// settle in the stored fields, takes the restore point (with the
// selection) and announces the change once (DocumentChanges.h). Scopes
// opened inside it (a command built of other commands, a model operation
// that is an edit of its own) add what they ask to the outer one and
// make neither a restore point nor an announcement of their own.
#include "document/model/DocumentChanges.h"

class TBWDocument;

class TEditScope {
public:
    explicit TEditScope(TBWDocument& Doc, const TDocChange& Views = {});
    ~TEditScope();
    TEditScope(const TEditScope&) = delete;
    TEditScope& operator=(const TEditScope&) = delete;

    // What the views do at the end, as the command learns it.
    void SetViews(const TDocChange& Views) { m_views = Views; }
    void ShowWord(int Word) { m_views.ShowWord = Word; }
    // The end takes no restore point for this scope (an undo step, a
    // command that changes nothing the history keeps).
    void SkipRestorePoint() { m_restorePoint = false; }
    // Nothing happened: neither a restore point nor an announcement for
    // this scope.
    void Cancel()
    {
        m_restorePoint = false;
        m_views.Update = vuNone;
        m_announce = false;
    }

private:
    TBWDocument& m_doc;
    TDocChange m_views;
    bool m_restorePoint = true;
    bool m_announce = true;
};
