// The selection and the caret: word indexes 0..count-1, clamped on reading
// so that deletions behind the selection never give a bad index.
#include <algorithm>

#include "document/BWDocuments.h"

namespace {

bool IsWordIndex(const TBWDocument& Doc, int Index)
{
    return Index >= 0 && Index < Doc.Words.Count();
}

} // namespace

// The stored index is left as it is: 7 in a list of five words reads as -1, and reads as 7 again
// once the list is long enough.
int TBWDocument::GetSelFirstWord() const
{
    return IsWordIndex(*this, SelFirstWord) ? SelFirstWord : -1;
}

int TBWDocument::GetSelLastWord() const
{
    // Also when the first word fell off the end: the last word of the list
    // (-1 only for an empty list).
    return std::clamp(SelLastWord, GetSelFirstWord(), Words.Count() - 1);
}

void TBWDocument::SetSelFirstWord(int Index)
{
    if (!IsWordIndex(*this, Index) || Index == SelFirstWord)
        return;
    SelFirstWord = Index;
    // Setting the first word past the last drags the last along: 2..4 with a new first word 6
    // becomes 6..6.
    SelLastWord = std::max(SelLastWord, SelFirstWord);
}

void TBWDocument::SetSelLastWord(int Index)
{
    if (!IsWordIndex(*this, Index) || Index == SelLastWord)
        return;
    SelLastWord = Index;
    SelFirstWord = std::min(SelFirstWord, SelLastWord);
}

bool TBWDocument::HasSelection() const
{
    return Words.Count() > 0 && GetSelFirstWord() != -1;
}

int TBWDocument::GetSelWordCount() const
{
    return HasSelection() ? GetSelLastWord() - GetSelFirstWord() + 1 : 0;
}

TBWWord* TBWDocument::GetSelWord(int Offset) const
{
    return HasSelection() ? Words.GetItem(GetSelFirstWord() + Offset) : nullptr;
}

quint8 TBWDocument::GetCaretMode() const
{
    // The stored mode survives while several words are selected and shows again when one is left.
    return GetSelWordCount() == 1 ? CaretMode : 0;
}

void TBWDocument::SetCaretMode(quint8 Mode)
{
    if (Mode == CaretMode)
        return;
    // A caret needs a single word, so 2..5 shrinks to 2..2 for mode 1 and to 5..5 for mode 2;
    // other modes keep the range.
    if (GetSelWordCount() > 1) {
        if (Mode == 1)
            SelLastWord = GetSelFirstWord();
        else if (Mode == 2)
            SelFirstWord = SelLastWord = GetSelLastWord();
    }
    CaretMode = Mode;
}

void TBWDocument::SelectNone()
{
    // Shrinks to the first word and does not clear it, so HasSelection may still be true
    // afterwards.
    SelLastWord = SelFirstWord;
    CaretMode = 1;
}

void TBWDocument::SelectAll()
{
    if (Words.Count() == 0) {
        SelectNone();
        return;
    }
    SelFirstWord = 0;
    SelLastWord = Words.Count() - 1;
    CaretMode = 0;
}

void TBWDocument::SelectWord(int Index, bool Extend)
{
    if (!Extend) {
        SelFirstWord = SelLastWord = Index;
    } else if (Index < SelFirstWord) {
        // Extending moves one end: from 2..5, index 1 gives 1..5 and index 3 gives 2..3.
        SelFirstWord = Index;
    } else {
        SelLastWord = Index;
    }
}

void TBWDocument::SelectParagraphs()
{
    if (Words.Count() == 0) {
        SelectNone();
        return;
    }
    int first = GetSelFirstWord();
    // Must come before first is set to 0, because it tests for -1.
    int last = first == -1 ? 0 : GetSelLastWord();
    if (first == -1)
        first = 0;
    // With paragraph ends at words 3 and 8, a selection of 5..6 grows to 4..8.
    while (first > 0 && !Words.GetItem(first - 1)->Data.EndParagraph)
        --first;
    while (last < Words.Count() - 1 && !Words.GetItem(last)->Data.EndParagraph)
        ++last;
    SelFirstWord = first;
    SelLastWord = last;
}

void TBWDocument::MoveCaretToStart()
{
    // In an empty document the stored 0 still reads as -1.
    SelFirstWord = SelLastWord = 0;
    CaretMode = 1;
}
