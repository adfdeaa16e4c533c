#pragma once
// The reads behind the headword accessors, inline for the sorts and the
// look-ups that make millions of them: the entry number is checked once by
// the caller (1..GetEntryCount()), the rest of the checks stay. Each gives
// what its public accessor gives for that entry.
#include "dictionary/DictionaryClass.h"
#include "dictionary/store/RecordLayout.h"

inline int TDictionary::LiveOffsetAt(int Entry) const
{
    const int off = Entries.Items[Entry].Offset;
    return off >= 1 && off <= StoreUsed ? off : -1;
}

inline qint32 TDictionary::RankAt(int Entry) const
{
    const int off = LiveOffsetAt(Entry);
    return off < 0 ? -1 : RecordLayout::Int32At(Store, StoreUsed, off + RecordLayout::HwRank, -1);
}

inline qint32 TDictionary::FrequencyAt(int Entry) const
{
    const int off = LiveOffsetAt(Entry);
    return off < 0 ? -1 : RecordLayout::Int32At(Store, StoreUsed, off + RecordLayout::HwFrequency, -1);
}

// A headword of 1..10 code units inside the used store, else empty.
inline QStringView TDictionary::HeadwordAt(int Entry, bool Simplified) const
{
    const TChinIndexRec& item = Entries.Items[Entry];
    if (LiveOffsetAt(Entry) < 0 || item.TradOffset == 0)
        return {};
    const int start = Simplified ? RecordLayout::HwSimplified : item.TradOffset;
    const int end = Simplified ? item.TradOffset : item.PinyinOffset;
    const int n = (end - start - 2) / 2;
    if (n < 1 || n > RecordLayout::MaxHeadwordUnits || item.Offset + start + 2 * n > StoreUsed)
        return {};
    return QStringView(reinterpret_cast<const char16_t*>(Store.constData() + item.Offset + start), n);
}
