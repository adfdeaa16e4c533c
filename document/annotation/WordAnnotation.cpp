// Filling a word's annotation (the other script, the readings, the
// definitions of the document's languages) from its dictionary entry, and
// from the character tables for a word the dictionary does not know.
#include "dictionary/DictionaryClass.h"
#include "dictionary/annotation/DefinitionText.h"
#include "dictionary/chardata/WordByChars.h"
#include "document/BWDocuments.h"
#include "document/annotation/DefLanguageNumbers.h"
#include "foundation/settings/Options.h"

namespace {

// The entry's headword in the script, followed by the suffix entry's when
// the word has a suffix.
QString HeadwordOf(TDictionary& Dict, int Entry, int SuffixEntry, bool Simplified)
{
    QString text = Dict.GetHeadword(Entry, Simplified);
    if (SuffixEntry >= 0)
        text += Dict.GetHeadword(SuffixEntry, Simplified);
    return text;
}

QString ReadingOf(TDictionary& Dict, int Entry, int SuffixEntry, bool Mandarin)
{
    QString text = Mandarin ? Dict.GetPinyin(Entry) : Dict.GetCantonese(Entry);
    if (SuffixEntry >= 0)
        text += u' ' + (Mandarin ? Dict.GetPinyin(SuffixEntry) : Dict.GetCantonese(SuffixEntry));
    return text;
}

void FillDefinitions(TDictionary& Dict, TBWWord& Word, int Entry, int SuffixEntry, const TSlotLanguages& Languages)
{
    const bool trim = GetOptions()->TrimDefinitions;
    for (int slot = 1; slot <= DefSlotCount; ++slot) {
        const int language = Languages[slot - 1];
        if (language < 0 || !Word.GetDefinition(slot).isEmpty())
            continue;
        QString text;
        Dict.GetFirstDefinition(Entry, language, text);
        if (trim) {
            QString shortened;
            ShortenDefinition(text, false, shortened);
            text = shortened;
        }
        if (SuffixEntry >= 0) {
            QString suffix;
            Dict.GetSuffixDefinition(SuffixEntry, language, suffix);
            text += suffix;
        }
        Word.SetDefinition(slot, text);
    }
}

bool NeedsLookup(const TDictionary& Dict, const TBWWord& Word)
{
    const int entry = Word.Data.EntryID;
    const int suffixEntry = Word.Data.SuffixEntryID;
    return (entry != -2 && !Dict.IsValidEntry(entry))
           || (Word.Data.SuffixLength > 0 && suffixEntry != -2 && !Dict.IsValidEntry(suffixEntry));
}

}  // namespace

void TBWDocument::RefreshWordFields(int Index, bool Clear, bool Relookup)
{
    RefreshWord(Index, Clear, Relookup, GetSlotLanguages(*this));
}

void TBWDocument::RefreshAllWordFields()
{
    const TSlotLanguages languages = GetSlotLanguages(*this);
    for (int i = 0; i < Words.Count(); ++i)
        RefreshWord(i, false, false, languages);
}

void TBWDocument::RefreshWord(int Index, bool Clear, bool Relookup, const TSlotLanguages& Languages)
{
    TBWWord* word = Words.GetItem(Index);
    if (!word)
        return;
    // A locked word keeps its other script, readings and definitions: the
    // user chose them.
    const bool locked = word->Data.Locked;
    if (Clear && !locked) {
        word->SetSubText(QString());
        word->SetMandarinReading(QString());
        word->SetCantoneseReading(QString());
        word->ClearDefinitions();
    }
    if (!word->GetMainText().isEmpty() && !word->HasChineseText()) {
        if (word->GetSubText().isEmpty())
            word->SetSubText(word->GetMainText());
        return;
    }
    TDictionary& dict = *GetDictionary();
    if (Relookup || NeedsLookup(dict, *word))
        LookupWordEntry(Index, true);

    const int entry = word->Data.EntryID;
    if (!dict.IsValidEntry(entry)) {
        if (!locked)
            FillDocWordByChars(*word, ChineseMain, Romanization1, Romanization2);
        word->SetYiBuPending(true);
        return;
    }
    const int suffixEntry =
        word->Data.SuffixLength > 0 && dict.IsValidEntry(word->Data.SuffixEntryID) ? word->Data.SuffixEntryID : -1;
    const bool simplifiedMain = ChineseMain != 2;
    if (word->GetMainText().isEmpty())
        word->SetMainText(HeadwordOf(dict, entry, suffixEntry, simplifiedMain));
    if (locked)
        return;
    if (word->GetSubText().isEmpty())
        word->SetSubText(HeadwordOf(dict, entry, suffixEntry, !simplifiedMain));

    if ((word->Data.MandarinReading.isEmpty() && IsMandarinScheme(Romanization1)) || IsMandarinScheme(Romanization2)) {
        word->SetMandarinReading(ReadingOf(dict, entry, suffixEntry, true));
        word->SetYiBuPending(true);
    }
    if ((word->Data.CantoneseReading.isEmpty() && IsCantoneseScheme(Romanization1))
        || IsCantoneseScheme(Romanization2))
        word->SetCantoneseReading(ReadingOf(dict, entry, suffixEntry, false));
    FillDefinitions(dict, *word, entry, suffixEntry, Languages);
}
