// Book titles, book names of references and stem labels take the
// dictionary entry whose reading is capitalised.
#include "dictionary/DictionaryClass.h"
#include "document/BWDocuments.h"
#include "document/annotation/PassStarts.h"
#include "document/annotation/PostSegmentation.h"
#include "foundation/text/CharClasses.h"

namespace {

// （甲） and the like: one heavenly stem between brackets.
bool IsStemLabel(const TBWWord& Word)
{
    const QString& main = Word.GetMainText();
    return main.size() == 1 && QStringView(u"甲乙丙丁戊己庚辛壬癸").contains(main.front())
           && HasOpeningBracket(Word.Data.LeadingText) && HasClosingBracket(Word.Data.TrailingText);
}

bool IsTitled(const TBWWord& Word)
{
    const QString& lead = Word.Data.LeadingText;
    return (lead.contains(u'《') || lead.contains(u'〈')) && Word.GetMainText() != u"新";
}

// The first entry with the word's headword, in sort order, whose Pinyin
// starts with a capital; 0 when none.
int CapitalizedEntry(TDictionary& Dict, const TBWWord& Word, quint8 Script)
{
    const TDictSortOrder order = SortOrderForCharSet(Script);
    TChinWordIDArray positions;
    Dict.FindHeadwordPositions(Word.GetMainText(), order, positions);
    for (const int p : positions) {
        const int entry = Dict.EntryAtSortPosition(p, order);
        if (entry && StartsWithCapital(Dict.GetPinyin(entry)))
            return entry;
    }
    return 0;
}

// Word i's entry, when it is a label, a title or the book name before a
// reference number (Last: the last word of the pass).
void ApplyProperNameEntry(TDictionary& Dict, TBWDocument& Document, int i, int Last)
{
    TBWWord& word = *Document.Words.GetItem(i);
    const bool nextIsReference = i < Last && Document.Words.GetItem(i + 1)->IsReferenceNumber();
    // Labels and titles have a leading text; most words are neither.
    if (word.Data.LeadingText.isEmpty() && !nextIsReference)
        return;
    const bool stem = IsStemLabel(word);
    if (!stem && !(nextIsReference && !word.Data.EndParagraph) && !IsTitled(word))
        return;
    if (Dict.IsValidEntry(word.Data.EntryID) && StartsWithCapital(Dict.GetPinyin(word.Data.EntryID)))
        return;
    const int entry = CapitalizedEntry(Dict, word, Document.ChineseMain);
    if (!entry)
        return;
    word.SetEntryID(entry);
    if (stem)
        word.SetCapitalization(capUnchanged);
}

}  // namespace

void ApplyProperNameEntries(TBWDocument& Document, int First, int Last)
{
    TDictionary& dict = *GetDictionary();
    First = qMax(First, 0);
    Last = qMin(Last, Document.Words.Count() - 1);
    for (int i = Last; i >= First; --i)
        ApplyProperNameEntry(dict, Document, i, Last);
}

void ApplyProperNameEntries(TBWDocument& Document, int First, int Last, const TPassStarts& Starts)
{
    // Only a word with a leading text or one before a reference can take
    // an entry: the led words and those before the references, merged
    // from the end.
    TDictionary& dict = *GetDictionary();
    First = qMax(First, 0);
    Last = qMin(Last, Document.Words.Count() - 1);
    auto led = Starts.Led.crbegin();
    auto reference = Starts.References.crbegin();
    const auto ledEnd = Starts.Led.crend();
    const auto referenceEnd = Starts.References.crend();
    while (led != ledEnd || reference != referenceEnd) {
        const int fromLed = led != ledEnd ? *led : -1;
        const int fromReference = reference != referenceEnd ? *reference - 1 : -1;
        const int i = qMax(fromLed, fromReference);
        if (led != ledEnd && fromLed == i)
            ++led;
        if (reference != referenceEnd && fromReference == i)
            ++reference;
        if (i < First)
            break;
        if (i <= Last)
            ApplyProperNameEntry(dict, Document, i, Last);
    }
}
