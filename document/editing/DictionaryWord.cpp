// Inserting a word of the dictionary at the caret.
#include "dictionary/DictionaryClass.h"
#include "document/BWDocuments.h"

namespace {

// What the new word takes over from the words it replaces or follows.
struct TTakenOver {
    QString LeadingText;
    QString TrailingText;
    bool EndParagraph = false;
    bool NewLine = false;
};

// The paragraph end of Word, or else its line break.
void TakeWordEnd(const TBWWord& Word, TTakenOver& Taken)
{
    Taken.EndParagraph = Word.Data.EndParagraph;
    Taken.NewLine = !Word.Data.EndParagraph && Word.HasLineBreak();
}

// The definition slot of LanguageName; with one language in use, its slot
// when the name matches none. -1 when the word gets no definition.
int DefinitionSlot(const TBWDocument& Doc, const QString& LanguageName)
{
    const int slot = Doc.FindDefLanguage(LanguageName);
    if (slot != -1 && Doc.IsDefLanguageUsed(slot))
        return slot;
    // The one language need not sit in slot 1 once others were removed; a
    // definition in an unused slot would never be shown.
    return Doc.GetDefLanguageCount() == 1 ? Doc.GetFirstDefLanguage() : -1;
}

}   // namespace

void TBWDocument::InsertDictionaryWord(int EntryNo, const QString& Definition, const QString& LanguageName)
{
    // A word without an entry would be an empty locked word.
    if (!GetDictionary()->IsValidEntry(EntryNo))
        return;
    // The new word takes only the format of the word it is made from: that
    // word's bookmark, links and source map stay its own.
    auto* word = new TBWWord(&Words, nullptr);
    TTakenOver taken;
    int at = Words.Count();
    if (HasSelection()) {
        const int first = SelFirstWord;
        const int last = qBound(first, SelLastWord, Words.Count() - 1);
        TBWWord* lastWord = Words.GetItem(last);
        TBWWordList::CopyWordFormat(*Words.GetItem(first), *word);
        at = CaretMode == 2 ? first + 1 : first;
        if (CaretMode == 0 || CaretMode == 2)
            TakeWordEnd(*lastWord, taken);
        if (CaretMode == 2) {
            lastWord->SetEndParagraph(false);
            lastWord->SetNewLine(false);
        } else if (CaretMode == 0) {
            taken.LeadingText = Words.GetItem(first)->Data.LeadingText;
            taken.TrailingText = lastWord->Data.TrailingText;
            qDeleteAll(Words.ExtractWords(first, last));
        }
        SelLastWord = first;
    } else if (Words.Count() > 0) {
        TBWWordList::CopyWordFormat(*Words.GetItem(Words.Count() - 1), *word);
    }

    word->Reset(true, true);
    word->SetEndParagraph(taken.EndParagraph);
    word->SetNewLine(taken.NewLine);
    word->SetTrailingText(taken.TrailingText);
    word->SetLeadingText(taken.LeadingText);
    word->SetEntryID(EntryNo);
    const int slot = DefinitionSlot(*this, LanguageName);
    if (slot != -1)
        word->SetDefinition(slot, Definition);
    Words.InsertWordsAfter(at - 1, {word});
    SetLayoutDirty(true);
    SetSaved(false);

    RefreshWordFields(at, false, false);
    AdjustYiBu(at - 1, at + 1, true);
    word->SetLocked(true);
    // The new word alone is selected, the caret after it.
    SelFirstWord = at;
    SelLastWord = at;
    CaretMode = 2;
}
