// Ending a paragraph at the caret.
#include "document/editing/ParagraphEnd.h"

#include "document/BWDocuments.h"
#include "document/model/EditScope.h"

// Ends a paragraph by marking an existing word or by inserting an empty word that carries the
// mark. InsertParagraphBreak chooses from the selection and CaretMode. Each branch leaves a single
// word selected, and the closing steps are shared.
void InsertEmptyParagraphEnd(TBWDocument& Doc, int Index)
{
    auto* word = new TBWWord(&Doc.Words, nullptr);
    word->SetEndParagraph(true);
    Doc.Words.InsertWordsAfter(Index - 1, {word});
}

namespace {

void SelectOnly(TBWDocument& Doc, int Index, quint8 Caret)
{
    Doc.SetSelFirstWord(Index);
    Doc.SetSelLastWord(Index);
    Doc.SetCaretMode(Caret);
}

}   // namespace

void TBWDocument::InsertParagraphBreak()
{
    TEditScope edit(*this);
    // Read before any insertion, so that count is also the index of a word appended below.
    const int count = Words.Count();
    const int first = SelFirstWord;
    const int last = SelLastWord;
    if (count == 0) {
        InsertEmptyParagraphEnd(*this, 0);
        InsertEmptyParagraphEnd(*this, 1);
        SelectOnly(*this, 1, 0);
    } else if (!HasSelection() || (CaretMode == 2 && last == count - 1)) {
        InsertEmptyParagraphEnd(*this, count);
        SelectOnly(*this, count, 0);
    } else if (CaretMode == 2 || !Words.GetItem(first)) {
        TBWWord* end = Words.GetItem(last);
        if (end->Data.EndParagraph) {
            InsertEmptyParagraphEnd(*this, last + 1);
            SelectOnly(*this, last + 1, 0);
        } else {
            // With CaretMode 2 the branch above took the document's last word, so word last + 1
            // exists to be selected.
            end->SetEndParagraph(true);
            SelectOnly(*this, last + 1, 1);
        }
    } else {
        int at = first;
        // No open paragraph precedes the caret: at 0, the empty word becomes word 0 and the old
        // first word, now 1, is selected.
        if (at == 0 || Words.GetItem(at - 1)->Data.EndParagraph) {
            InsertEmptyParagraphEnd(*this, at);
            ++at;
        }
        Words.GetItem(at - 1)->SetEndParagraph(true);
        SelectOnly(*this, at, 1);
    }
    SetLayoutDirty(true);
    SetSaved(false);
    NormalizeParagraphs();
}
