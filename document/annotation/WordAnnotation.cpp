// Filling a word's annotation (the other script, the readings, the
// definitions of the document's languages) from its dictionary entry, and
// from the character tables for a word the dictionary does not know.
#include <QHash>
#include <algorithm>
#include <array>
#include <vector>

#include "dictionary/DictionaryClass.h"
#include "dictionary/annotation/DefinitionText.h"
#include "dictionary/chardata/WordByChars.h"
#include "document/BWDocuments.h"
#include "document/annotation/DefLanguageNumbers.h"
#include "foundation/settings/Options.h"

// The texts a word takes from its entry (and suffix entry), made once per
// entry pair in one pass over the words: a document repeats its words, and
// the copies share their text.
struct TEntryTexts {
    QString Simplified, Traditional, Mandarin, Cantonese;
    TWordDefArray Definitions;
};

class TEntryTextCache {
public:
    explicit TEntryTextCache(const TBWDocument& Document)
        : Dict(*GetDictionary()), Languages(GetSlotLanguages(Document)), Trim(GetOptions()->TrimDefinitions)
    {
    }

    TDictionary& Dict;

    // Valid until the next call.
    const TEntryTexts& Of(int Entry, int SuffixEntry)
    {
        const quint64 key = (quint64(quint32(Entry)) << 32) | quint32(SuffixEntry);
        auto it = Slots.constFind(key);
        if (it == Slots.cend()) {
            it = Slots.insert(key, Texts.size());
            Texts.push_back(Make(Entry, SuffixEntry));
        }
        return Texts[*it];
    }

    bool UsesSlot(int Slot) const { return Languages[Slot - 1] >= 0; }
    bool UsesAnySlot() const
    {
        return std::any_of(Languages.cbegin(), Languages.cend(), [](int language) { return language >= 0; });
    }

    // LookupWordEntry with suffixes for word Index. A freshly divided word
    // has only its main text (no other script's form, no reading, no
    // suffix), and then the outcome rests on that text and the reference
    // mark alone (its present entries are never compared): it is
    // remembered, and a repeat of the word gets the same stores.
    void LookupEntry(TBWDocument& Document, int Index, TBWWord& Word)
    {
        const bool bare = Word.Data.SuffixLength == 0 && !Word.GetMainText().isEmpty() && Word.GetSubText().isEmpty()
                          && Word.GetRom1Text().isEmpty();
        if (!bare) {
            Document.LookupWordEntry(Index, true);
            return;
        }
        QHash<QString, TLookup>& known = Lookups[Word.Data.IsReference ? 1 : 0];
        auto it = known.constFind(Word.GetMainText());
        if (it == known.cend()) {
            Document.LookupWordEntry(Index, true);
            known.insert(Word.GetMainText(), {Word.Data.EntryID, Word.Data.SuffixLength, Word.Data.SuffixEntryID});
            return;
        }
        // The stores LookupWordEntry makes: the entry and suffix length,
        // and the suffix entry when an entry was found.
        Word.SetEntryID(it->Entry);
        Word.SetSuffixLength(it->SuffixLength);
        if (it->Entry >= 0)
            Word.SetEntryID2(it->SuffixEntry);
    }

private:
    // The entry's text followed by the suffix entry's (Separator between).
    template <typename Read>
    static QString Joined(int Entry, int SuffixEntry, const QString& Separator, Read read)
    {
        QString text = read(Entry);
        if (SuffixEntry >= 0)
            text += Separator + read(SuffixEntry);
        return text;
    }

    TEntryTexts Make(int Entry, int SuffixEntry)
    {
        TEntryTexts t;
        t.Simplified = Joined(Entry, SuffixEntry, QString(), [this](int e) { return Dict.GetHeadword(e, true); });
        t.Traditional = Joined(Entry, SuffixEntry, QString(), [this](int e) { return Dict.GetHeadword(e, false); });
        const QString space(u' ');
        t.Mandarin = Joined(Entry, SuffixEntry, space, [this](int e) { return Dict.GetPinyin(e); });
        t.Cantonese = Joined(Entry, SuffixEntry, space, [this](int e) { return Dict.GetCantonese(e); });
        for (int slot = 1; slot <= DefSlotCount; ++slot)
            if (UsesSlot(slot))
                t.Definitions[slot - 1] = Definition(Entry, SuffixEntry, Languages[slot - 1]);
        return t;
    }

    // The entry's first definition, shortened when the settings ask for
    // short definitions, and the suffix entry's suffix definition.
    QString Definition(int Entry, int SuffixEntry, int Language)
    {
        QString text;
        Dict.GetFirstDefinition(Entry, Language, text);
        if (Trim) {
            QString shortened;
            ShortenDefinition(text, false, shortened);
            text = shortened;
        }
        if (SuffixEntry >= 0) {
            QString suffix;
            Dict.GetSuffixDefinition(SuffixEntry, Language, suffix);
            text += suffix;
        }
        return text;
    }

    struct TLookup {
        int Entry, SuffixLength, SuffixEntry;
    };

    TSlotLanguages Languages;
    bool Trim;
    // Outcomes of LookupEntry by main text, apart for reference words.
    std::array<QHash<QString, TLookup>, 2> Lookups;
    // The texts in the order made, found by entry pair: a small table to
    // search, apart from the large records.
    QHash<quint64, qsizetype> Slots;
    std::vector<TEntryTexts> Texts;
};

namespace {

// EntryValid: whether the word's entry is valid, asked once by the caller.
bool NeedsLookup(const TDictionary& Dict, const TBWWord& Word, bool EntryValid)
{
    const int suffixEntry = Word.Data.SuffixEntryID;
    return (Word.Data.EntryID != -2 && !EntryValid)
           || (Word.Data.SuffixLength > 0 && suffixEntry != -2 && !Dict.IsValidEntry(suffixEntry));
}

}  // namespace

void TBWDocument::RefreshWordFields(int Index, bool Clear, bool Relookup)
{
    TEntryTextCache cache(*this);
    RefreshWord(Index, Clear, Relookup, cache);
}

void TBWDocument::RefreshAllWordFields()
{
    TEntryTextCache cache(*this);
    for (int i = 0; i < Words.Count(); ++i)
        RefreshWord(i, false, false, cache);
}

void TBWDocument::RefreshWord(int Index, bool Clear, bool Relookup, TEntryTextCache& Cache)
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
    TDictionary& dict = Cache.Dict;
    bool valid = dict.IsValidEntry(word->Data.EntryID);
    if (Relookup || NeedsLookup(dict, *word, valid)) {
        Cache.LookupEntry(*this, Index, *word);
        valid = dict.IsValidEntry(word->Data.EntryID);
    }

    const int entry = word->Data.EntryID;
    if (!valid) {
        if (!locked)
            FillDocWordByChars(*word, ChineseMain, Romanization1, Romanization2);
        word->SetYiBuPending(true);
        return;
    }
    const int suffixEntry =
        word->Data.SuffixLength > 0 && dict.IsValidEntry(word->Data.SuffixEntryID) ? word->Data.SuffixEntryID : -1;
    const TEntryTexts& texts = Cache.Of(entry, suffixEntry);
    const bool simplifiedMain = ChineseMain != 2;
    if (word->GetMainText().isEmpty())
        word->SetMainText(simplifiedMain ? texts.Simplified : texts.Traditional);
    if (locked)
        return;
    if (word->GetSubText().isEmpty())
        word->SetSubText(simplifiedMain ? texts.Traditional : texts.Simplified);

    if ((word->Data.MandarinReading.isEmpty() && IsMandarinScheme(Romanization1)) || IsMandarinScheme(Romanization2)) {
        word->SetMandarinReading(texts.Mandarin);
        word->SetYiBuPending(true);
    }
    if ((word->Data.CantoneseReading.isEmpty() && IsCantoneseScheme(Romanization1))
        || IsCantoneseScheme(Romanization2))
        word->SetCantoneseReading(texts.Cantonese);
    // A word without definitions takes the entry's slots whole (they hold
    // texts only in the slots in use) and shares them with its repeats.
    if (Cache.UsesAnySlot() && word->Data.Definitions.AllEmpty()) {
        word->SetDefinitions(texts.Definitions);
        return;
    }
    for (int slot = 1; slot <= DefSlotCount; ++slot)
        if (Cache.UsesSlot(slot) && word->GetDefinition(slot).isEmpty())
            word->SetDefinition(slot, texts.Definitions[slot - 1]);
}
