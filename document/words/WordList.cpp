// The owning word list: single and bulk insertion and removal.
#include <algorithm>

#include "document/BWDocuments.h"

namespace {

// Puts Words into List after Index (-1: at the start) in one move.
void PlaceAfter(QList<TBWWord*>& List, int Index, const QList<TBWWord*>& Words)
{
    const qsizetype at = std::clamp<qsizetype>(Index + 1, 0, List.size());
    // An import puts its words in at the end.
    if (at == List.size()) {
        List.append(Words);
        return;
    }
    List.insert(at, Words.size(), nullptr);
    std::copy(Words.cbegin(), Words.cend(), List.begin() + at);
}

} // namespace

TBWWordList::TBWWordList(TBWDocument* Document)
    : Document(Document), m_mainScript(Document ? &Document->ChineseMain : nullptr)
{
}

TBWWordList::~TBWWordList()
{
    Document = nullptr;
    DeleteAllWords();
    WordPool::ReleaseFreeSlabs();
}

// From the last word to the first: the pool hands freed blocks out again
// last freed first, so the words made next take the memory in the order
// these words had, mostly ascending, which the processor fetches ahead of
// the reads. Freed first to last, the next import would walk the memory
// backwards.
void TBWWordList::DeleteAllWords()
{
    for (auto word = m_words.crbegin(); word != m_words.crend(); ++word)
        delete *word;
}

int TBWWordList::CheckedCount() const
{
    if (m_checked < 0)
        m_checked = int(std::count_if(m_words.cbegin(), m_words.cend(), [](const TBWWord* w) { return w->Data.Checked; }));
    return m_checked;
}

void TBWWordList::CountChecked(const TBWWord* Word, int Sign)
{
    if (m_checked >= 0 && Word->Data.Checked)
        m_checked += Sign;
}

void TBWWordList::CountChecked(const QList<TBWWord*>& Words, int Sign)
{
    if (m_checked >= 0)
        for (const TBWWord* word : Words)
            CountChecked(word, Sign);
}

int TBWWordList::Add(TBWWord* Word)
{
    Word->SetOwner(this);
    CountChecked(Word, 1);
    m_words.append(Word);
    if (Document)
        Document->Saved = false;
    return Count() - 1;
}

void TBWWordList::Insert(int Index, TBWWord* Word)
{
    Word->SetOwner(this);
    CountChecked(Word, 1);
    m_words.insert(std::clamp(Index, 0, Count()), Word);
}

void TBWWordList::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        return;
    CountChecked(m_words[Index], -1);
    delete m_words.takeAt(Index);
    if (Document)
        Document->LayoutDirty = true;
}

void TBWWordList::SetItem(int Index, TBWWord* Word)
{
    if (Index < 0 || Index >= Count() || m_words[Index] == Word)
        return;
    Word->SetOwner(this);
    CountChecked(m_words[Index], -1);
    CountChecked(Word, 1);
    delete m_words[Index];
    m_words[Index] = Word;
}

void TBWWordList::Clear()
{
    DeleteAllWords();
    m_words.clear();
    m_checked = 0;
    WordPool::ReleaseFreeSlabs();
}

void TBWWordList::CopyWordFormat(int SourceIndex, int TargetIndex)
{
    const TBWWord* source = GetItem(SourceIndex);
    TBWWord* target = GetItem(TargetIndex);
    if (source && target)
        CopyWordFormat(*source, *target);
}

void TBWWordList::CopyWordFormat(const TBWWord& Source, TBWWord& Target)
{
    const TBWWord* source = &Source;
    TBWWord* target = &Target;
    target->SetBold(source->Data.Bold);
    target->SetItalic(source->Data.Italic);
    target->SetSuperscript(source->Data.Superscript);
    target->SetParStyleIndex(source->GetParStyleIndex());
    target->SetParOverride(source->Data.ParOverride);
    target->SetFontSizeRatio(source->Data.SizePercent);
    target->SetIsReference(source->Data.IsReference);
    target->SetSegmented(source->Data.Segmented);
    target->SetOwner(source->Owner);
    target->SetCapitalization(source->Data.Capitalization);
    target->SetAutoCapital(source->IsCapitalized());
    for (auto field : {&TBWWordData::FontSimp, &TBWWordData::FontTrad, &TBWWordData::FontRom, &TBWWordData::FontDef})
        target->SetFontOverride(field, source->Data.*field);
}

void TBWWordList::InsertWordsAfter(int Index, const QList<TBWWord*>& Words)
{
    for (TBWWord* word : Words)
        word->SetOwner(this);
    CountChecked(Words, 1);
    PlaceAfter(m_words, Index, Words);
}

int TBWWordList::InsertCopiesAfter(int Index, const TBWWordList& Source, int First, int Last)
{
    if (First < 0 || Last < First || Last >= Source.Count())
        return 0;
    // The copies are made with this list as their owner, so that they need
    // no second walk to take it; a paste copies whole documents.
    QList<TBWWord*> copies;
    copies.reserve(Last - First + 1);
    for (int i = First; i <= Last; ++i)
        copies.append(new TBWWord(this, Source.m_words[i]));
    CountChecked(copies, 1);
    PlaceAfter(m_words, Index, copies);
    return int(copies.size());
}

int TBWWordList::DeleteWords(const QList<int>& Indexes)
{
    // The passes sweep after every search, and most find nothing.
    if (Indexes.isEmpty())
        return 0;
    QList<int> doomed;
    doomed.reserve(Indexes.size());
    for (int i : Indexes)
        if (i >= 0 && i < Count())
            doomed.append(i);
    if (doomed.isEmpty())
        return 0;
    std::sort(doomed.begin(), doomed.end());
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    // The words before the first doomed one stay where they are.
    int kept = doomed.front();
    qsizetype next = 0;
    for (int i = kept; i < Count(); ++i) {
        if (next < doomed.size() && doomed[next] == i) {
            CountChecked(m_words[i], -1);
            delete m_words[i];
            ++next;
        } else {
            m_words[kept++] = m_words[i];
        }
    }
    const int removed = Count() - kept;
    m_words.resize(kept);
    if (removed > 0 && Document)
        Document->LayoutDirty = true;
    return removed;
}

QList<TBWWord*> TBWWordList::ExtractWords(int First, int Last)
{
    if (First < 0 || Last < First || Last >= Count())
        return {};
    QList<TBWWord*> taken = m_words.mid(First, Last - First + 1);
    CountChecked(taken, -1);
    m_words.remove(First, Last - First + 1);
    return taken;
}
