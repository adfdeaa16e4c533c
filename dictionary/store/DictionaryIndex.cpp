// The record index: scanning the store for markers, measuring the records
// the markers introduce, walking record spans and compacting the store.
#include "dictionary/DictionaryClass.h"
#include "dictionary/store/EntryAccess.h"
#include "dictionary/store/RecordLayout.h"

#include <cstring>

using namespace RecordLayout;

namespace {

// Bytes from a word at pos to the next word that may be a marker: a
// marker's fixed fields are stepped over so that a rank or frequency equal
// to a marker (or to a deleted word) is never taken for one.
int StepFrom(quint32 word)
{
    if (word == HeadwordMarker)
        return 4 * (1 + HeadwordFixedWords);
    if (word == DefinitionMarker)
        return 4 * (1 + DefinitionFixedWords);
    return 4;
}

// Items to reserve for an expected count. The counts come from the file,
// so they are trusted no further than the store could hold records of the
// smallest size (a marker and its fixed words).
int IndexSize(int expected, int storeUsed, quint32 marker)
{
    expected = qMin(expected, storeUsed / StepFrom(marker));
    return expected <= 0 ? 1 : expected == 1 ? 2 : expected + 1;
}

} // namespace

// Lists the records in store order; returns false when it met deleted
// words, which the caller compacts away before it scans again.
bool TDictionary::ScanRecordMarkers(int ExpectedEntries, int ExpectedDefinitions)
{
    Entries.Items = TChinIndexRecArray(1);
    Entries.Items.reserve(IndexSize(ExpectedEntries, StoreUsed, HeadwordMarker));
    Definitions.Items = TDefIndexRecArray(1);
    Definitions.Items.reserve(IndexSize(ExpectedDefinitions, StoreUsed, DefinitionMarker));
    Entries.Count = 0;
    Definitions.Count = 0;
    bool clean = true;
    for (int pos = 0; pos + 4 <= StoreUsed;) {
        const quint32 word = WordAt(Store, StoreUsed, pos);
        if (word == DefinitionMarker) {
            Definitions.Items.append(TDefIndexRec{pos + 4, 0, 0});
            ++Definitions.Count;
        } else if (word == HeadwordMarker) {
            Entries.Items.append(TChinIndexRec{pos + 4, 0, 0, 0, 0});
            ++Entries.Count;
        } else if (word == DeletedWord) {
            clean = false;
        }
        pos += StepFrom(word);
    }
    return clean;
}

void TDictionary::MeasureEntryRecord(int Entry)
{
    if (Entry < 1 || Entry > Entries.Count)
        return;
    TChinIndexRec& item = Entries.Items[Entry];
    const int off = item.Offset;
    if (off < 4)
        return;
    item.TradOffset = item.PinyinOffset = item.CantOffset = item.CantLength = 0;
    const int simpLength = WideTextLength(Store, StoreUsed, off + HwSimplified);
    if (simpLength < 0)
        return;
    const int trad = HwSimplified + 2 * simpLength + 2;
    const int tradLength = WideTextLength(Store, StoreUsed, off + trad);
    if (tradLength < 0)
        return;
    const int pinyin = trad + 2 * tradLength + 2;
    const int pinyinLength = ByteTextLength(Store, StoreUsed, off + pinyin, StoreUsed);
    if (pinyinLength < 0)
        return;
    const int cant = pinyin + pinyinLength + 1;
    const int cantLength = ByteTextLength(Store, StoreUsed, off + cant, StoreUsed);
    if (cantLength < 0)
        return;
    item.TradOffset = trad;
    item.PinyinOffset = pinyin;
    item.CantOffset = cant;
    item.CantLength = cantLength;
}

void TDictionary::MeasureDefinitionRecord(int Def, bool ConvertLegacyNotes)
{
    if (Def < 1 || Def > Definitions.Count)
        return;
    TDefIndexRec& item = Definitions.Items[Def];
    if (item.Offset < 4)
        return;
    item.TextLength = item.NotesLength = 0;
    char* data = Store.data();
    const int text = item.Offset + DefText;
    const int textScan = qMin(MaxDefTextBytes + 2, StoreUsed - text);
    if (textScan <= 0)
        return;
    char* textEnd = static_cast<char*>(std::memchr(data + text, 0, size_t(textScan)));
    // An old-style "text{notes}" becomes a text and notes pair; braces the
    // text holds of its own stay.
    char* brace = nullptr;
    if (ConvertLegacyNotes && !(quint8(data[item.Offset + DefFlags]) & dfBracesInText))
        brace = static_cast<char*>(std::memchr(data + text, '{', size_t(textEnd ? textEnd - (data + text) : textScan)));
    if (brace) {
        *brace = 0;
        textEnd = brace;
        Saved = false;
    }
    if (!textEnd)
        return;
    const int textLength = int(textEnd - (data + text));
    const int notes = text + textLength + 1;
    const int notesScan = qMin(MaxNotesBytes + 2, StoreUsed - notes);
    if (notesScan <= 0)
        return;
    const char* notesEnd = static_cast<const char*>(std::memchr(data + notes, 0, size_t(notesScan)));
    if (!notesEnd)
        return;
    const int notesLength = int(notesEnd - (data + notes));
    if (brace) {
        if (auto* close = static_cast<char*>(std::memchr(data + notes, '}', size_t(notesLength))))
            *close = ' ';
    }
    item.TextLength = quint16(textLength);
    item.NotesLength = quint16(notesLength);
}

void TDictionary::RebuildRecordIndex(int ExpectedEntries, int ExpectedDefinitions, bool ConvertLegacyNotes)
{
    NoteContentChange();   // entries are numbered afresh
    Entries.Count = 0;
    Definitions.Count = 0;
    Entries.Items = TChinIndexRecArray(1);
    Definitions.Items = TDefIndexRecArray(1);
    // The scan tells whether the store holds deleted words; only then is
    // it compacted and scanned again.
    if (StoreUsed > 0 && !ScanRecordMarkers(ExpectedEntries, ExpectedDefinitions)) {
        CompactStore(true);
        ScanRecordMarkers(ExpectedEntries, ExpectedDefinitions);
    } else {
        SetStoreCapacity(StoreUsed);
    }
    if (StoreUsed > 0) {
        for (int e = 1; e <= Entries.Count; ++e)
            MeasureEntryRecord(e);
        for (int d = 1; d <= Definitions.Count; ++d)
            MeasureDefinitionRecord(d, ConvertLegacyNotes);
    }
    Definitions.Valid = true;
    DeletedEntries = 0;
    InvalidateSortIndexes();
    InvalidateDefSortIndexes();
}

void TDictionary::CompactStore(bool Shrink)
{
    NoteContentChange();
    char* data = Store.data();
    int to = 0;
    int from = 0;
    while (from + 4 <= StoreUsed) {
        const quint32 word = WordAt(Store, StoreUsed, from);
        if (word == DeletedWord) {
            from += 4;
            continue;
        }
        const int n = qMin(StepFrom(word), StoreUsed - from);
        if (to != from)
            std::memmove(data + to, data + from, size_t(n));
        to += n;
        from += n;
    }
    if (from < StoreUsed) {   // a tail shorter than a word is kept as it is
        std::memmove(data + to, data + from, size_t(StoreUsed - from));
        to += StoreUsed - from;
    }
    if (to != StoreUsed)
        Definitions.Valid = false;
    StoreUsed = to;
    if (Shrink)
        SetStoreCapacity(StoreUsed);
}

int TDictionary::RecordEnd(int MarkerPos, bool WithDefinitions, TExistingDefRecArray* Defs) const
{
    int pos = MarkerPos + StepFrom(WordAt(Store, StoreUsed, MarkerPos));
    while (pos + 4 <= StoreUsed) {
        const quint32 word = WordAt(Store, StoreUsed, pos);
        if (word == DeletedWord || word == HeadwordMarker)
            return pos;
        if (word == DefinitionMarker) {
            if (!WithDefinitions)
                return pos;
            if (Defs)
                Defs->append(TExistingDefRec{pos + 4, quint8(ByteAt(Store, StoreUsed, pos + 4 + DefLanguage, 0))});
        }
        pos += StepFrom(word);
    }
    return StoreUsed;
}

TExistingDefRecArray TDictionary::ListEntryDefinitions(int Entry) const
{
    TExistingDefRecArray defs;
    const int off = EntryOffset(Entry);
    if (off >= 4)
        RecordEnd(off - 4, true, &defs);
    return defs;
}

void TDictionary::FillDeleted(int Pos, int End)
{
    Pos = qMax(Pos, 0);
    End = qMin(End, StoreUsed);
    if (End <= Pos)
        return;
    NoteContentChange();
    std::memset(Store.data() + Pos, 0xFF, size_t(End - Pos));
}

int TDictionary::EntryOffset(int Entry) const
{
    return Entry >= 1 && Entry <= Entries.Count ? LiveOffsetAt(Entry) : -1;
}

int TDictionary::DefOffset(int Def)
{
    if (!Definitions.Valid)
        RebuildRecordIndex(Entries.Count, Definitions.Count);
    if (Def < 1 || Def > Definitions.Count)
        return -1;
    const int off = Definitions.Items[Def].Offset;
    return off >= 1 && off <= StoreUsed ? off : -1;
}
