// The alternatives the dictionary offers for a word, for the drop-down
// lists of the editor's word grid: every entry whose headword is the
// word's main text, in the sort order of the main script.
#include "dictionary/DictionaryClass.h"
#include "dictionary/annotation/DefinitionText.h"
#include "document/annotation/DefLanguageNumbers.h"
#include "document/BWDocuments.h"
#include "foundation/settings/Options.h"
#include "foundation/text/TextConvert.h"

namespace {

QList<int> EntriesOfMainText(const TBWWord& Word)
{
    TDictionary* dict = GetDictionary();
    const TDictSortOrder order = SortOrderForCharSet(Word.GetMainScript());
    TChinWordIDArray positions;
    dict->FindHeadwordPositions(Word.GetMainText(), order, positions);
    QList<int> entries;
    for (int p : positions)
        if (const int entry = dict->EntryAtSortPosition(p, order))
            entries.append(entry);
    return entries;
}

QString StoredReading(int Entry, TRomanizationScheme Scheme)
{
    TDictionary* dict = GetDictionary();
    return IsMandarinScheme(Scheme)    ? dict->GetPinyin(Entry)
           : IsCantoneseScheme(Scheme) ? dict->GetCantonese(Entry)
                                       : QString();
}

// The entry's headword in the word's secondary script equals the word's
// secondary text, or the word has none to compare.
bool MatchesSubText(const TBWWord& Word, int Entry)
{
    const QString& sub = Word.GetSubText();
    return sub.isEmpty() || GetDictionary()->GetHeadword(Entry, Word.GetSubScript() == 1) == sub;
}

void AddOnce(QStringList& Grid, const QString& Text)
{
    if (!Grid.contains(Text))
        Grid.append(Text);
}

// The dictionary's number of the language in the word's definition slot;
// -1 when the slot is unused or the dictionary has no such language.
int DictionaryLanguageOfSlot(const TBWWord& Word, int Slot)
{
    const TBWDocument* doc = Word.Document();
    if (!doc || !doc->IsDefLanguageUsed(Slot))
        return -1;
    return DictionaryLanguageNumber(doc->GetDefLanguageName(Slot));
}

// The entry's definitions in the language joined by "/", shortened with
// repeats dropped when the settings ask for short definitions.
QString EntryDefinitions(int Entry, int Language)
{
    QString text;
    GetDictionary()->GetDefinitions(Entry, Language, text);
    if (GetOptions()->TrimDefinitions) {
        QString shortened;
        ShortenDefinition(text, true, shortened);
        text = shortened;
    }
    return text;
}

bool HasSubScript(const TBWWord& Word)
{
    const quint8 sub = Word.GetSubScript();
    return sub == 1 || sub == 2;
}

} // namespace

bool TBWWord::HasSubTextChoice() const
{
    if (!HasSubScript(*this))
        return false;
    for (int entry : EntriesOfMainText(*this))
        if (GetDictionary()->GetHeadword(entry, GetSubScript() == 1) != GetSubText())
            return true;
    return false;
}

bool TBWWord::HasRom1Choice() const
{
    for (int entry : EntriesOfMainText(*this))
        if (StoredReading(entry, GetRom1Scheme()) != GetRom1Text() && MatchesSubText(*this, entry))
            return true;
    return false;
}

bool TBWWord::HasRom2Choice() const
{
    if (GetRom2Scheme() == rsNone)
        return false;
    for (int entry : EntriesOfMainText(*this))
        if (StoredReading(entry, GetRom2Scheme()) != GetRom2Text())
            return true;
    return false;
}

void TBWWord::AddSubTextChoices(QStringList& Grid) const
{
    if (!HasSubScript(*this))
        return;
    for (int entry : EntriesOfMainText(*this))
        AddOnce(Grid, GetDictionary()->GetHeadword(entry, GetSubScript() == 1));
}

void TBWWord::AddReadingChoices(QStringList& Grid, bool Primary) const
{
    const TRomanizationScheme scheme = Primary ? GetRom1Scheme() : GetRom2Scheme();
    if (scheme == rsNone)
        return;
    for (int entry : EntriesOfMainText(*this)) {
        if (!MatchesSubText(*this, entry))
            continue;
        // The secondary list offers the alternatives to the current reading.
        if (!Primary && StoredReading(entry, scheme) == GetRom2Text())
            continue;
        QString reading;
        GetDictionary()->GetReading(entry, scheme, reading);
        AddOnce(Grid, RemoveControlChars(reading));
    }
}

int TBWWord::GetDefinitionChoiceState(int Slot) const
{
    const int language = DictionaryLanguageOfSlot(*this, Slot);
    if (language < 0)
        return 0;
    const QString& own = GetDefinition(Slot);
    int counter = 0;
    for (int entry : EntriesOfMainText(*this)) {
        const QString text = EntryDefinitions(entry, language);
        if (text.contains(u'/'))
            counter += 2;
        if (text.isEmpty())
            continue;
        if (text != own)
            return 2;
        ++counter;
    }
    return counter > 1 ? 2 : counter == 1 ? 1 : 0;
}

bool TBWWord::HasDefinitionChoice(int Slot) const
{
    return GetDefinitionChoiceState(Slot) == 2;
}

void TBWWord::AddDefinitionChoices(QStringList& Grid, int Slot) const
{
    const int language = DictionaryLanguageOfSlot(*this, Slot);
    if (language < 0 || !GetDictionary()->IsValidEntry(Data.EntryID))
        return;
    const QString text = EntryDefinitions(Data.EntryID, language);
    if (!text.isEmpty())
        Grid.append(text.split(u'/'));
}
