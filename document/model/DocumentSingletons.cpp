// The two documents of the process, created on first use, and the
// hand-over of dictionary changes on every use.
#include "dictionary/DictionaryClass.h"
#include "document/BWDocuments.h"

namespace {

TBWDocument* CurrentDocument = nullptr;
TBWClipboard* ClipboardDocument = nullptr;

} // namespace

TBWDocument* GetCurrentDocument()
{
    if (!CurrentDocument)
        CurrentDocument = new TBWDocument();
    CurrentDocument->RevalidateEntryIds();
    return CurrentDocument;
}

TBWClipboard* GetClipboardDocument()
{
    if (!ClipboardDocument)
        ClipboardDocument = new TBWClipboard();
    ClipboardDocument->RevalidateEntryIds();
    return ClipboardDocument;
}

void FreeDocuments()
{
    delete CurrentDocument;
    CurrentDocument = nullptr;
    delete ClipboardDocument;
    ClipboardDocument = nullptr;
}

void TBWDocument::RevalidateEntryIds()
{
    // One comparison on every hand-out; the words are walked only after the
    // dictionary has really changed.
    const qint32 count = GetDictionary()->ChangeCount;
    if (count == DictChangeCount)
        return;
    ClearWordEntryIDs();
    DictChangeCount = count;
}

void TBWDocument::ClearWordEntryIDs()
{
    // Plain stores, no marks: the ids are looked up again on the next refresh.
    for (TBWWord* word : Words) {
        word->Data.EntryID = -1;
        word->Data.SuffixEntryID = -1;
    }
}
