#include "document/segmentation/RunChoiceMemo.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// A text of several megabytes may make more different runs than are worth
// keeping: past this many key values the memo starts afresh.
constexpr size_t MaxKeyValues = size_t(1) << 21;
constexpr int FirstSlots = 1024;
constexpr size_t ValuesPerCandidate = 6;

// A multiply-rotate hash over the key, eight bytes at a time; the key is
// compared in full on a match, so it only has to spread the runs.
quint64 HashKey(const qint32* Key, size_t n)
{
    quint64 h = 0;
    size_t i = 0;
    for (; i + 2 <= n; i += 2) {
        quint64 v;
        std::memcpy(&v, Key + i, sizeof v);
        h = (std::rotl(h, 5) ^ v) * 0x517cc1b727220a95ULL;
    }
    if (i < n)
        h = (std::rotl(h, 5) ^ quint32(Key[i])) * 0x517cc1b727220a95ULL;
    return h ^ (h >> 29);
}

}  // namespace

void TRunChoiceMemo::MakeKey(const TWordSegCandidates& Candidates, TWordDivisionMode Mode)
{
    size_t size = 2;
    for (const TSegCandidates& list : Candidates)
        size += 1 + ValuesPerCandidate * size_t(qBound(0, int(list.Count), MaxSegCandidates));
    // Grown, never shrunk: a vector that shrinks fills its values again.
    if (Key.size() < size)
        Key.resize(size);
    KeyLength = size;
    qint32* at = Key.data();
    *at++ = Mode;
    *at++ = qint32(Candidates.size());
    // Only the candidates within the count: the items past it are not read.
    for (const TSegCandidates& list : Candidates) {
        const int count = qBound(0, int(list.Count), MaxSegCandidates);
        *at++ = count;
        for (int k = 0; k < count; ++k) {
            const TSegCandidate& c = list.Items[k];
            at[0] = c.Entry;
            at[1] = c.Length;
            at[2] = c.SuffixLength;
            at[3] = c.SuffixEntry;
            at[4] = c.KeepCredit;
            at[5] = c.DivisionCredit;
            at += ValuesPerCandidate;
        }
    }
    KeyHash = HashKey(Key.data(), KeyLength);
}

int TRunChoiceMemo::Probe(quint64 Hash) const
{
    const size_t mask = Slots.size() - 1;
    for (size_t i = size_t(Hash) & mask;; i = (i + 1) & mask) {
        const TSlot& slot = Slots[i];
        if (slot.KeyAt < 0)
            return int(i);
        if (slot.Hash == Hash && size_t(slot.KeyLength) == KeyLength
            && std::memcmp(Keys.data() + slot.KeyAt, Key.data(), KeyLength * sizeof(qint32)) == 0)
            return int(i);
    }
}

bool TRunChoiceMemo::Find(const TWordSegCandidates& Candidates, TWordDivisionMode Mode, TRunTiling& Tiling)
{
    MakeKey(Candidates, Mode);
    if (Slots.empty())
        return false;
    const TSlot& slot = Slots[size_t(Probe(KeyHash))];
    if (slot.KeyAt < 0)
        return false;
    Tiling.resize(slot.TilingLength);
    std::copy_n(Tilings.data() + slot.TilingAt, slot.TilingLength, Tiling.data());
    return true;
}

void TRunChoiceMemo::Keep(const TRunTiling& Tiling)
{
    if (Keys.size() + KeyLength > MaxKeyValues)
        Clear();
    if (size_t(Used + 1) * 2 > Slots.size())
        Grow();
    TSlot& slot = Slots[size_t(Probe(KeyHash))];
    if (slot.KeyAt >= 0)
        return;
    slot.Hash = KeyHash;
    slot.KeyAt = qint32(Keys.size());
    slot.KeyLength = qint32(KeyLength);
    slot.TilingAt = qint32(Tilings.size());
    slot.TilingLength = qint32(Tiling.size());
    Keys.insert(Keys.end(), Key.data(), Key.data() + KeyLength);
    Tilings.insert(Tilings.end(), Tiling.begin(), Tiling.end());
    ++Used;
}

void TRunChoiceMemo::Grow()
{
    std::vector<TSlot> old(std::max(size_t(FirstSlots), Slots.size() * 2));
    old.swap(Slots);
    const size_t mask = Slots.size() - 1;
    for (const TSlot& slot : old) {
        if (slot.KeyAt < 0)
            continue;
        size_t i = size_t(slot.Hash) & mask;
        while (Slots[i].KeyAt >= 0)
            i = (i + 1) & mask;
        Slots[i] = slot;
    }
}

void TRunChoiceMemo::Clear()
{
    Slots.clear();
    Used = 0;
    Keys.clear();
    Tilings.clear();
}
