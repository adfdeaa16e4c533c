/*
 * Holds the dictionary's record bytes in one buffer whose length is the capacity, with a separate
 * count of the bytes in use. Emptying or replacing the contents takes a new generation number, so
 * cached values can be told stale. Replacing the bytes leaves the entry index as it was, so a
 * rebuild of the record index has to follow.
 */
#include "dictionary/DictionaryClass.h"

#include "platform/values/Generation.h"

namespace {

TDictionary* TheDictionary = nullptr;

// Free room kept behind the used store before an entry is written.
constexpr int MinStoreHeadroom = 68550;

} // namespace

TDictionary::TDictionary()
{
    ChangeCount = 0;
    Clear();
    ++ChangeCount;
}

TDictionary::~TDictionary() = default;

void TDictionary::NoteContentChange()
{
    Generation = NewGeneration();
}

void TDictionary::Clear()
{
    NoteContentChange();
    Store.clear();
    StoreUsed = 0;
    Entries.Count = 0;
    // Entry numbers start at 1, so an empty index still has the unused element 0.
    Entries.Items = TChinIndexRecArray(1);
    Definitions.Count = 0;
    Definitions.Items = TDefIndexRecArray(1);
    Definitions.Valid = true;
    DeletedEntries = 0;
    InvalidateSortIndexes();
    InvalidateDefSortIndexes();
    RankMode = false;
    Languages.clear();
}

int TDictionary::GetStoreCapacity() const
{
    return int(Store.size());
}

void TDictionary::SetStoreCapacity(int Bytes)
{
    // Never below the used part, so a small request trims only free room.
    const int capacity = qMax(Bytes, StoreUsed);
    const bool shrinking = capacity < Store.size();
    Store.resize(capacity);
    if (shrinking)
        Store.squeeze();
}

void TDictionary::EnsureFree(int Bytes)
{
    // Summed in 64 bits to avoid overflow. With 1,000,000 bytes all used, a request for 100 needs
    // 1,068,550, and growth by half gives 1,500,000.
    const qint64 needed = qint64(StoreUsed) + qMax(Bytes, MinStoreHeadroom);
    if (needed <= Store.size())
        return;
    // Geometric growth keeps a long run of stores linear.
    SetStoreCapacity(int(qMin<qint64>(qMax(needed, qint64(Store.size()) * 3 / 2), INT_MAX)));
}

void TDictionary::AssignStore(const QByteArray& Bytes)
{
    NoteContentChange();
    Store = Bytes;
    StoreUsed = int(Bytes.size());
    Definitions.Valid = false;
    // The look-up keys describe the headwords of the store replaced.
    for (TChinSortIndex& index : SortIndexes)
        index.Keys.clear();
    Saved = false;
}

QByteArrayView TDictionary::StoreBytes() const
{
    return QByteArrayView(Store.constData(), StoreUsed);
}

TDictionary* GetDictionary()
{
    if (!TheDictionary)
        TheDictionary = new TDictionary();
    return TheDictionary;
}

void FreeDictionary()
{
    delete TheDictionary;
    TheDictionary = nullptr;
}
