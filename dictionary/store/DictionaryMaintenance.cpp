// Deleting entries and definitions, removing duplicate definitions, bulk
// label and flag changes, and the counts behind the summary and export.
#include "dictionary/DictionaryClass.h"
#include "dictionary/store/RecordLayout.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace RecordLayout;

namespace {

// Trim of the characters up to the space, as the duplicate keys use it.
QByteArrayView TrimBlanks(QByteArrayView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && quint8(text[from]) <= ' ')
        ++from;
    while (to > from && quint8(text[to - 1]) <= ' ')
        --to;
    return text.sliced(from, to - from);
}

// A cheap hash of a definition text (its length and first eight bytes): it
// only spares most byte comparisons between the few texts of one entry.
size_t QuickHash(QByteArrayView text)
{
    quint64 head = 0;
    if (!text.isEmpty())
        std::memcpy(&head, text.data(), size_t(qMin<qsizetype>(text.size(), 8)));
    return size_t((head ^ quint64(text.size())) * 0x9E3779B97F4A7C15ull);
}

} // namespace

void TDictionary::DeleteEntry(int Entry)
{
    // An invalid number changes nothing (the index is never written outside
    // its items).
    const int off = EntryOffset(Entry);
    if (off < 4)
        return;
    FillDeleted(off - 4, RecordEnd(off - 4, true));
    Entries.Items[Entry].Offset = -1;
    ++DeletedEntries;
    Saved = false;
    // The next rebuild renumbers the later entries and drops the deleted
    // definitions: documents and the definition index must notice.
    Definitions.Valid = false;
    ++ChangeCount;
}

void TDictionary::DeleteLanguageDefinitions(int Language)
{
    if (!Definitions.Valid)
        RebuildRecordIndex(Entries.Count, Definitions.Count);
    for (int d = 1; d <= Definitions.Count; ++d) {
        const int off = Definitions.Items[d].Offset;
        if (off >= 4 && off <= StoreUsed && ByteAt(Store, StoreUsed, off + DefLanguage, -1) == Language) {
            FillDeleted(off - 4, RecordEnd(off - 4, false));
            Saved = false;
        }
    }
    RebuildRecordIndex(Entries.Count, Definitions.Count);
}

// One walk over the store, without allocating per definition: each
// definition is compared in place with the earlier ones of its entry (same
// language, same text without surrounding blanks). The store is compacted
// only when the walk removed something or met deleted words.
void TDictionary::RemoveDuplicateDefinitions()
{
    struct TSeen {
        size_t Hash;
        int Language;
        QByteArrayView Text;
    };
    // Kept across calls' entries: cleared, never freed, per headword.
    std::vector<TSeen> seen;
    bool compact = false;
    for (int pos = 0; pos + 4 <= StoreUsed;) {
        const quint32 word = WordAt(Store, StoreUsed, pos);
        if (word == HeadwordMarker) {
            seen.clear();
            pos += 4 * (1 + HeadwordFixedWords);
            continue;
        }
        if (word != DefinitionMarker) {
            compact = compact || word == DeletedWord;
            pos += 4;
            continue;
        }
        const int end = RecordEnd(pos, false);
        const int text = pos + 4 + DefText;
        int length = ByteTextLength(Store, StoreUsed, text, MaxDefTextBytes);
        if (length < 0 && end - text > MaxDefTextBytes) {
            // Over-long: keep the first 200 bytes, cut on a character
            // boundary; the notes go with the rest of the record, leaving
            // the terminators of the text and of the empty notes.
            const QByteArray kept = CutUtf8(QByteArray(Store.constData() + text, qMin(MaxDefTextBytes + 1, end - text)),
                                            MaxDefTextBytes);
            length = int(kept.size());
            const int tail = pos + PadTo4(4 + DefText + length + 2);
            NoteContentChange();
            std::memset(Store.data() + text + length, 0, size_t(qMin(tail, end) - (text + length)));
            FillDeleted(tail, end);
            Saved = false;
            compact = true;
        }
        if (length >= 0) {
            const TSeen def{0, ByteAt(Store, StoreUsed, pos + 4 + DefLanguage, 0),
                            TrimBlanks(QByteArrayView(Store.constData() + text, length))};
            const size_t hash = QuickHash(def.Text) ^ size_t(def.Language);
            const bool duplicate = std::any_of(seen.begin(), seen.end(), [&](const TSeen& other) {
                return other.Hash == hash && other.Language == def.Language && other.Text == def.Text;
            });
            if (duplicate) {
                FillDeleted(pos, end);
                Saved = false;
                compact = true;
            } else {
                seen.push_back({hash, def.Language, def.Text});
            }
        }
        pos = end;
    }
    // The records moved and definitions went: the index and the orders are
    // made again, so that any caller, not only the load, leaves the
    // dictionary whole.
    if (compact)
        RebuildRecordIndex(Entries.Count, Definitions.Count);
}

void TDictionary::ReplacePartOfSpeech(int OldId, int NewId, int Language)
{
    const int count = GetDefinitionCount(0);
    for (int d = 1; d <= count; ++d) {
        if (GetDefinitionPartOfSpeech(d) == OldId && (Language == 0 || GetDefinitionLanguage(d) == Language))
            SetDefinitionPartOfSpeech(d, quint8(NewId));
    }
}

void TDictionary::ReplaceCategory(int OldId, int NewId, int Language)
{
    const int count = GetDefinitionCount(0);
    for (int d = 1; d <= count; ++d) {
        if (GetDefinitionCategory(d) == OldId && (Language == 0 || GetDefinitionLanguage(d) == Language))
            SetDefinitionCategory(d, quint8(NewId));
    }
}

void TDictionary::ClearUserFlag(int Which, int Language)
{
    const int count = GetDefinitionCount(0);
    for (int d = 1; d <= count; ++d) {
        if (Language != 0 && GetDefinitionLanguage(d) != Language)
            continue;
        if (Which == 1)
            SetUserFlag1(d, false);
        else if (Which == 2)
            SetUserFlag2(d, false);
    }
}

void TDictionary::CountLabelUse(TLabelUseCounts& Counts)
{
    for (auto& kind : Counts)
        for (auto& language : kind)
            language.fill(0);
    const int count = GetDefinitionCount(0);
    for (int d = 1; d <= count; ++d) {
        const int language = GetDefinitionLanguage(d);
        if (language < 1 || language > 4)
            continue;
        ++Counts[0][language - 1][GetDefinitionPartOfSpeech(d)];
        ++Counts[1][language - 1][GetDefinitionCategory(d)];
        if (HasUserFlag1(d))
            ++Counts[2][language - 1][1];
        if (HasUserFlag2(d))
            ++Counts[2][language - 1][2];
    }
}

int TDictionary::CountEntriesWithDefinitions(int Language)
{
    int count = 0;
    for (int e = 1; e <= Entries.Count; ++e) {
        const TExistingDefRecArray defs = ListEntryDefinitions(e);
        if (Language < 1 || Language > 4) {
            count += defs.isEmpty() ? 0 : 1;
            continue;
        }
        for (const TExistingDefRec& def : defs) {
            if (def.Language == Language && DefTextLength(def.Offset) > 0) {
                ++count;
                break;
            }
        }
    }
    return count;
}

int TDictionary::CountVerbalSuffixMarks() const
{
    int count = 0;
    for (int e = 1; e <= Entries.Count; ++e) {
        if (IsValidEntry(e) && GetSegType(e) == segCanSuffix)
            ++count;
    }
    return count;
}

quint8 TDictionary::GetSegExportCode(int Entry) const
{
    switch (GetSegType(Entry)) {
    case segNever:
        return 1;
    case segAlways:
        return 5;
    default:
        break;
    }
    switch (GetSegFrequency(Entry)) {
    case sfRare:
        return 2;
    case sfOften:
        return 3;
    case sfVeryOften:
        return 4;
    default:
        return 0;
    }
}

bool TDictionary::DefinitionMatchesFilter(int Offset, const TDefFilter& Filter) const
{
    const quint8 flags = DefFlagsAt(Offset);
    if (Filter.Amended >= 0 && !(flags & (dfUserAmended | dfImported)))
        return false;
    if (Filter.UserFlag >= 0) {
        const int state = (flags & dfUserFlag1) ? 1 : (flags & dfUserFlag2) ? 2 : 0;
        if (state != Filter.UserFlag)
            return false;
    }
    return Filter.Category < 0 || DefCategoryAt(Offset) == Filter.Category;
}
