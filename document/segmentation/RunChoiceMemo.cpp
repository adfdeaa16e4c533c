#include "document/segmentation/RunChoiceMemo.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// A text of several megabytes may make more different runs than are worth
// keeping: past this many key values the memo starts afresh.
constexpr size_t MaxKeyValues = size_t(1) << 21;
constexpr int FirstSlots = 1024;
// A candidate is six 32-bit values without padding: it is hashed, stored
// and compared as they lie.
constexpr size_t ValuesPerCandidate = sizeof(TSegCandidate) / sizeof(qint32);
static_assert(sizeof(TSegCandidate) == 3 * sizeof(quint64));

int CountOf(const TSegCandidates& List)
{
    return qBound(0, int(List.Count), MaxSegCandidates);
}

// A multiply-rotate hash, eight bytes a step; keys are compared in full on
// a match, so it only has to spread the runs.
quint64 Step(quint64 Hash, quint64 Value)
{
    return (std::rotl(Hash, 5) ^ Value) * 0x517cc1b727220a95ULL;
}

// A fixed-size comparison, done in place of a call.
bool SameCandidate(const qint32* Key, const TSegCandidate& Candidate)
{
    quint64 a[3], b[3];
    std::memcpy(a, Key, sizeof a);
    std::memcpy(b, &Candidate, sizeof b);
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

}  // namespace

void TRunChoiceMemo::Look(const TWordSegCandidates& Candidates, TWordDivisionMode Mode)
{
    // Read from the candidates in place: most runs are found, and need no
    // key of their own. Only the candidates within the count take part.
    quint64 h = Step(0, quint64(Mode) << 32 | quint32(Candidates.size()));
    size_t size = 2;
    for (const TSegCandidates& list : Candidates) {
        const int count = CountOf(list);
        h = Step(h, quint64(count));
        // The entry and the length; the rest is compared on a match.
        for (int k = 0; k < count; ++k) {
            quint64 v;
            std::memcpy(&v, &list.Items[size_t(k)], sizeof v);
            h = Step(h, v);
        }
        size += 1 + ValuesPerCandidate * size_t(count);
    }
    KeyHash = h ^ (h >> 29);
    KeyLength = size;
}

bool TRunChoiceMemo::Matches(const TSlot& Slot, const TWordSegCandidates& Candidates, TWordDivisionMode Mode) const
{
    if (size_t(Slot.KeyLength) != KeyLength)
        return false;
    const qint32* key = Keys.data() + Slot.KeyAt;
    if (key[0] != Mode || key[1] != Candidates.size())
        return false;
    key += 2;
    for (const TSegCandidates& list : Candidates) {
        const int count = CountOf(list);
        if (*key++ != count)
            return false;
        for (int k = 0; k < count; ++k, key += ValuesPerCandidate)
            if (!SameCandidate(key, list.Items[size_t(k)]))
                return false;
    }
    return true;
}

int TRunChoiceMemo::Probe(const TWordSegCandidates& Candidates, TWordDivisionMode Mode) const
{
    const size_t mask = Slots.size() - 1;
    for (size_t i = size_t(KeyHash) & mask;; i = (i + 1) & mask) {
        const TSlot& slot = Slots[i];
        if (slot.KeyAt < 0 || (slot.Hash == KeyHash && Matches(slot, Candidates, Mode)))
            return int(i);
    }
}

bool TRunChoiceMemo::Find(const TWordSegCandidates& Candidates, TWordDivisionMode Mode, TRunTiling& Tiling)
{
    Look(Candidates, Mode);
    if (Slots.empty())
        return false;
    const TSlot& slot = Slots[size_t(Probe(Candidates, Mode))];
    if (slot.KeyAt < 0)
        return false;
    Tiling.resize(slot.TilingLength);
    std::copy_n(Tilings.data() + slot.TilingAt, slot.TilingLength, Tiling.data());
    return true;
}

void TRunChoiceMemo::Keep(const TWordSegCandidates& Candidates, TWordDivisionMode Mode, const TRunTiling& Tiling)
{
    if (Keys.size() + KeyLength > MaxKeyValues)
        Clear();
    if (size_t(Used + 1) * 2 > Slots.size())
        Grow();
    TSlot& slot = Slots[size_t(Probe(Candidates, Mode))];
    if (slot.KeyAt >= 0)
        return;
    slot.Hash = KeyHash;
    slot.KeyAt = qint32(Keys.size());
    slot.KeyLength = qint32(KeyLength);
    slot.TilingAt = qint32(Tilings.size());
    slot.TilingLength = qint32(Tiling.size());
    // The key: the mode, the run's length, and per position the count and
    // the candidates.
    Keys.resize(Keys.size() + KeyLength);
    qint32* at = Keys.data() + slot.KeyAt;
    *at++ = Mode;
    *at++ = qint32(Candidates.size());
    for (const TSegCandidates& list : Candidates) {
        const int count = CountOf(list);
        *at++ = count;
        std::memcpy(at, list.Items.data(), size_t(count) * sizeof(TSegCandidate));
        at += ValuesPerCandidate * size_t(count);
    }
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
