// The passes after an import's segmentation, sharing one walk over the new
// words.
#include "document/BWDocuments.h"
#include "document/annotation/PassStarts.h"
#include "document/annotation/PostSegmentation.h"
#include "foundation/settings/Options.h"

void ApplyImportPasses(TBWDocument& Document, int First)
{
    const int last = Document.Words.Count() - 1;
    // An empty document gives last = -1, so every First returns here.
    if (First < 0 || First > last)
        return;
    TPassStarts starts;
    if (GetOptions()->UseReadingRules())
        ApplyReadingRules(Document, First, last, &starts);
    else
        starts.NoteFrom(Document, First);
    MarkSpecialSequences(Document, First, starts);
    // The count is read again because the sequences pass may have deleted words, leaving last too
    // high; starts was renumbered with each deletion.
    ApplyProperNameEntries(Document, First, Document.Words.Count() - 1, starts);
    AdjustYiBu(Document, First, starts);
}
