// Paragraphs and their private override records. A document has no
// paragraph objects: a word with the paragraph-end flag closes one, and
// every word carries its paragraph's style and override numbers, which
// NormalizeParagraphs keeps equal to those of the paragraph's last word.
#include <vector>

#include "document/BWDocuments.h"

bool TBWDocument::HasValidParOverride(const TBWWord& Word) const
{
    return Word.Data.ParOverride >= 0 && Word.Data.ParOverride < GetParOverrideCount();
}

const TBWParStyle& TBWDocument::GoverningParStyle(const TBWWord& Word) const
{
    if (HasValidParOverride(Word))
        return ParOverrides[Word.Data.ParOverride];
    return ParStyles[Word.GetParStyleIndex()];
}

int TBWDocument::GetParOverrideCount() const
{
    return int(ParOverrides.size());
}

void TBWDocument::GetParOverride(int Index, TBWParStyle& Style) const
{
    if (Index >= 0 && Index < GetParOverrideCount())
        Style = ParOverrides[Index];
    else
        GetParStyle(0, Style);
}

void TBWDocument::GetWordParStyle(int Index, TBWParStyle& Style) const
{
    if (const TBWWord* word = Words.GetItem(Index))
        Style = GoverningParStyle(*word);
    else
        GetParStyle(0, Style);
}

TBWParStyle* TBWDocument::GetWordParStylePtr(int Index)
{
    const TBWWord* word = Words.GetItem(Index);
    if (!word)
        return nullptr;
    if (HasValidParOverride(*word))
        return &ParOverrides[word->Data.ParOverride];
    return &ParStyles[word->GetParStyleIndex()];
}

int TBWDocument::GetParagraphEnd(int Index) const
{
    const int count = Words.Count();
    if (Index >= 0)
        for (int i = Index; i < count; ++i)
            if (Words.GetItem(i)->Data.EndParagraph)
                return i;
    return count - 1;
}

void TBWDocument::GetParKeyWords(int First, int Last, TBWParKeyWords& Keys) const
{
    Keys.clear();
    if (First < 0 || First > Last || Last >= Words.Count())
        return;
    for (int i = First; i <= Last; i = Keys.last() + 1)
        Keys.append(GetParagraphEnd(i));
}

void TBWDocument::ApplyParStyle(int First, int Last, int StyleIndex, int OverrideIndex, bool ResetFormat)
{
    if (!Words.GetItem(First) || !Words.GetItem(Last) || StyleIndex < 0 || StyleIndex >= GetParStyleCount())
        return;
    int start = First;
    while (start > 0 && !Words.GetItem(start - 1)->Data.EndParagraph)
        --start;
    const int end = GetParagraphEnd(Last);
    for (int i = start; i <= end; ++i) {
        TBWWord* word = Words.GetItem(i);
        word->SetParStyleIndex(StyleIndex);
        word->SetParOverride(OverrideIndex);
        if (ResetFormat) {
            const TBWParStyle& style = GoverningParStyle(*word);
            word->SetBold(style.DefaultFontStyle == 1);
            word->SetItalic(style.DefaultFontStyle == 2);
            word->SetFontSizeRatio(100);
            word->SetCapitalization(quint8(style.DefaultCaps));
        }
        word->MarkChanged(true);
    }
    LayoutDirty = true;
}

void TBWDocument::EnsureParOverride(int Index)
{
    if (!Words.GetItem(Index))
        return;
    // The paragraph's record is the one its end names (the one the file
    // keeps and the Paragraph Style dialog shows): a number another of its
    // words still carries may name another paragraph's record.
    const TBWWord& end = *Words.GetItem(GetParagraphEnd(Index));
    int overrideIndex = end.Data.ParOverride;
    if (!HasValidParOverride(end)) {
        ParOverrides.append(GoverningParStyle(end));
        overrideIndex = GetParOverrideCount() - 1;
    }
    ApplyParStyle(Index, Index, end.GetParStyleIndex(), overrideIndex, false);
}

void TBWDocument::SetParBorders(int Index, int Top, int Bottom, int Left, int Right, float Space, TColor Color)
{
    if (!Words.GetItem(Index))
        return;
    EnsureParOverride(Index);
    TBWParStyle& style = *GetWordParStylePtr(Index);
    const auto setWidth = [](qint32& Field, int Width) {
        if (Width >= 0)
            Field = Width;
    };
    setWidth(style.BorderWidthTop, Top);
    setWidth(style.BorderWidthBottom, Bottom);
    setWidth(style.BorderWidthLeft, Left);
    setWidth(style.BorderWidthRight, Right);
    if (Space > -1.0f)
        style.BorderSpaceFromText = Space;
    if (Color != ColorUnset)
        style.BorderColor = Color;
}

void TBWDocument::NormalizeParagraphs()
{
    const int count = Words.Count();
    if (count == 0)
        return;
    // The document ends with a paragraph end.
    Words.GetItem(count - 1)->SetEndParagraph(true);
    // One pass forwards: at each paragraph end its override is settled,
    // then the paragraph's words (just read, still in the cache) take the
    // end's numbers. The words are walked once: this runs before every
    // layout.
    const int overrideCount = GetParOverrideCount();
    std::vector<bool> used(size_t(overrideCount), false);
    const auto words = Words.begin();
    int start = 0;
    for (int i = 0; i < count; ++i) {
        TBWWord& end = *words[i];
        if (!end.Data.EndParagraph)
            continue;
        // An override record belongs to one paragraph: a later paragraph
        // that shares it gets a copy of its own. An override number that
        // names no record is dropped, so that it cannot come to name a
        // record appended later for another paragraph. The look stays.
        qint32& index = end.Data.ParOverride;
        if (index < 0 || index >= overrideCount) {
            index = -1;
        } else if (used[size_t(index)]) {
            TBWParStyle copy = ParOverrides[index];
            ParOverrides.append(std::move(copy));
            index = GetParOverrideCount() - 1;
        } else {
            used[size_t(index)] = true;
        }
        // An invalid style number becomes 0.
        const qint32 style = end.GetParStyleIndex();
        end.StoreParStyleIndex(style);
        for (int k = start; k < i; ++k) {
            TBWWord& word = *words[k];
            if (word.Data.ParStyle != style || word.Data.ParOverride != index) {
                word.StoreParStyleIndex(style);
                word.StoreParOverride(index);
                word.MarkChanged(true);
            }
        }
        start = i + 1;
    }
}
