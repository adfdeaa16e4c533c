// Filling a word's annotation (the other script, the readings, the
// definitions of the document's languages) from its dictionary entry, and
// from the character tables for a word the dictionary does not know.
#include <QHash>
#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/WordByChars.h"
#include "document/BWDocuments.h"
#include "document/annotation/DefLanguageNumbers.h"
#include "foundation/settings/Options.h"
#include "foundation/text/CharClasses.h"

// The texts a word takes from its entry (and suffix entry), made once per
// entry pair in one pass over the words: a document repeats its words, and
// the copies share their text.
struct TEntryTexts {
    TWordText Simplified, Traditional, Mandarin, Cantonese;
    TWordDefArray Definitions;
};

class TEntryTextCache {
public:
    // ManyWords: the cache serves the words of a whole text, and finds an
    // entry's texts by a table as long as the dictionary.
    TEntryTextCache(const TBWDocument& Document, bool ManyWords)
        : Dict(*GetDictionary()),
          MandarinFirst(IsMandarinScheme(Document.Romanization1)),
          MandarinSecond(IsMandarinScheme(Document.Romanization2)),
          CantoneseFirst(IsCantoneseScheme(Document.Romanization1)),
          CantoneseSecond(IsCantoneseScheme(Document.Romanization2)),
          Languages(GetSlotLanguages(Document)),
          AnySlot(std::any_of(Languages.cbegin(), Languages.cend(), [](int language) { return language >= 0; })),
          Trim(GetOptions()->TrimDefinitions),
          ManyWords(ManyWords)
    {
    }

    TDictionary& Dict;
    // The schemes of the document's two readings.
    const bool MandarinFirst, MandarinSecond, CantoneseFirst, CantoneseSecond;

    // The texts of a valid entry and a valid suffix entry (-1 for none).
    // Valid until the next call.
    const TEntryTexts& Of(int Entry, int SuffixEntry)
    {
        qint32* slot = nullptr;
        if (ManyWords && SuffixEntry < 0 && Entry >= 0) {
            // Nearly every word: a table by entry number.
            if (size_t(Entry) >= SlotOfEntry.size())
                SlotOfEntry.resize(qMax(size_t(Entry), size_t(Dict.GetEntryCount())) + 1, -1);
            slot = &SlotOfEntry[Entry];
        } else {
            slot = &SlotOfPair.try_emplace((quint64(quint32(Entry)) << 32) | quint32(SuffixEntry), -1).first->second;
        }
        if (*slot < 0) {
            *slot = qint32(Texts.size());
            Texts.push_back(Make(Entry, SuffixEntry));
        }
        return Texts[*slot];
    }

    // Dict.IsValidEntry; an entry whose texts were made is valid (the
    // dictionary does not change while the cache lives).
    bool IsValidEntry(int Entry) const
    {
        if (Entry >= 0 && size_t(Entry) < SlotOfEntry.size() && SlotOfEntry[Entry] >= 0)
            return true;
        return Dict.IsValidEntry(Entry);
    }

    bool UsesSlot(int Slot) const { return Languages[Slot - 1] >= 0; }
    bool UsesAnySlot() const { return AnySlot; }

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
        const QString space = QStringLiteral(" ");
        t.Mandarin = Joined(Entry, SuffixEntry, space, [this](int e) { return Dict.GetPinyin(e); });
        t.Cantonese = Joined(Entry, SuffixEntry, space, [this](int e) { return Dict.GetCantonese(e); });
        for (int slot = 1; slot <= DefSlotCount; ++slot)
            if (UsesSlot(slot))
                t.Definitions.Set(slot - 1, Definition(Entry, SuffixEntry, Languages[slot - 1]));
        return t;
    }

    // The entry's first definition, or its first that shortening leaves
    // something of when the settings ask for short definitions, and the
    // suffix entry's suffix definition.
    QString Definition(int Entry, int SuffixEntry, int Language)
    {
        QString text;
        if (Trim)
            Dict.GetFirstShortDefinition(Entry, Language, text);
        else
            Dict.GetFirstDefinition(Entry, Language, text);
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
    bool AnySlot;   // a slot in use
    bool Trim;
    const bool ManyWords;
    // Outcomes of LookupEntry by main text, apart for reference words.
    std::array<QHash<QString, TLookup>, 2> Lookups;
    // The texts in the order made, found by entry (-1: not made yet) or by
    // entry pair: small tables to search, apart from the large records.
    std::vector<qint32> SlotOfEntry;
    std::unordered_map<quint64, qint32> SlotOfPair;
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
    TEntryTextCache cache(*this, false);
    RefreshWord(Index, Clear, Relookup, cache);
}

void TBWDocument::RefreshAllWordFields()
{
    TEntryTextCache cache(*this, true);
    for (int i = 0; i < Words.Count(); ++i)
        RefreshWord(i, false, false, cache);
}

void TBWDocument::RefreshWord(int Index, bool Clear, bool Relookup, TEntryTextCache& Cache)
{
    TBWWord* word = Words.GetItem(Index);
    if (!word)
        return;
    // A locked word keeps its other script, readings and definitions: the
    // user chose them. What it lacks is filled all the same.
    const bool locked = word->Data.Locked;
    if (Clear && !locked) {
        word->SetSubText(QString());
        word->SetMandarinReading(QString());
        word->SetCantoneseReading(QString());
        word->ClearDefinitions();
    }
    const QString& main = word->TextOfScript(ChineseMain);
    const QString& sub = word->TextOfScript(ChineseSub);
    // A main text that starts with an ideograph answers HasChineseText.
    if (!main.isEmpty() && !IsCjkIdeograph(main.front()) && !word->HasChineseText()) {
        if (sub.isEmpty())
            word->SetSubText(main);
        return;
    }
    TDictionary& dict = Cache.Dict;
    bool valid = Cache.IsValidEntry(word->Data.EntryID);
    if (Relookup || NeedsLookup(dict, *word, valid)) {
        Cache.LookupEntry(*this, Index, *word);
        valid = Cache.IsValidEntry(word->Data.EntryID);
    }

    const int entry = word->Data.EntryID;
    if (!valid) {
        TWordTextsOf texts(*word);
        FillDocWordByChars(texts, ChineseMain, Romanization1, Romanization2);
        word->SetYiBuPending(true);
        return;
    }
    const int suffixEntry =
        word->Data.SuffixLength > 0 && dict.IsValidEntry(word->Data.SuffixEntryID) ? word->Data.SuffixEntryID : -1;
    const TEntryTexts& texts = Cache.Of(entry, suffixEntry);
    const bool simplifiedMain = ChineseMain != 2;
    if (main.isEmpty())
        word->ShareMainText(simplifiedMain ? texts.Simplified : texts.Traditional);
    // The other script's text follows the entry where the document shows
    // no second script, unless the user locked it.
    if (sub.isEmpty() && (!locked || word->TextOfScript(simplifiedMain ? 2 : 1).isEmpty()))
        word->ShareSubText(simplifiedMain ? texts.Traditional : texts.Simplified);

    // The second reading follows the entry, unless the user locked it.
    const bool mandarinEmpty = word->Data.MandarinReading.isEmpty();
    if ((mandarinEmpty && Cache.MandarinFirst) || (Cache.MandarinSecond && (mandarinEmpty || !locked))) {
        word->ShareMandarinReading(texts.Mandarin);
        word->SetYiBuPending(true);
    }
    const bool cantoneseEmpty = word->Data.CantoneseReading.isEmpty();
    if ((cantoneseEmpty && Cache.CantoneseFirst) || (Cache.CantoneseSecond && (cantoneseEmpty || !locked)))
        word->ShareCantoneseReading(texts.Cantonese);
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
