#include "dictionary/segmentation/HeadwordTable.h"

#include <QStringView>
#include <algorithm>
#include <array>
#include <bit>
#include <memory>

#include "dictionary/DictionaryClass.h"
#include "platform/memory/LargePages.h"

namespace {

struct TRow {
    qint32 Entry;
    QStringView Headword;
};

// The live entries of the order with headwords the search can find, in
// the order's sequence.
std::vector<TRow> SearchableRows(const TDictionary& Dict, const TChinWordIDArray& Order, int EntryCount,
                                 bool Simplified)
{
    std::vector<TRow> rows;
    rows.reserve(size_t(EntryCount));
    const int last = qMin(EntryCount, int(Order.size()) - 1);
    for (int p = 1; p <= last; ++p) {
        const int entry = Order.at(p);   // read only: the copy must stay shared
        const QStringView headword = Dict.GetHeadwordView(entry, Simplified);
        if (!Dict.IsValidEntry(entry) || headword.isEmpty() || headword.size() > THeadwordTable::MaxLength)
            continue;
        rows.push_back(TRow{entry, headword});
    }
    return rows;
}

// The number of leading characters the headwords of two rows share.
qsizetype SharedPrefix(const TRow& First, const TRow& Second)
{
    const qsizetype n = qMin(First.Headword.size(), Second.Headword.size());
    qsizetype shared = 0;
    while (shared < n && First.Headword[shared] == Second.Headword[shared])
        ++shared;
    return shared;
}

// The row whose entry stands for the headword of row Row, the first of its
// equal headwords: the next one instead when only that one has definitions.
size_t PreferRowWithDefinitions(const TDictionary& Dict, const std::vector<TRow>& Rows, size_t Row)
{
    const size_t next = Row + 1;
    if (next < Rows.size() && Rows[next].Headword == Rows[Row].Headword
        && Dict.CountEntryDefinitions(Rows[Row].Entry) <= 0 && Dict.CountEntryDefinitions(Rows[next].Entry) > 0)
        return next;
    return Row;
}

} // namespace

// The probes of the search land anywhere in megabytes: the slots live in
// large pages.
THeadwordTable::TNode* THeadwordTable::AllocateSlots(size_t Count)
{
    TNode* nodes = static_cast<TNode*>(AllocateLargePages(Count * sizeof(TNode)));
    std::uninitialized_fill_n(nodes, Count, TNode{});
    return nodes;
}

void THeadwordTable::TSlotsRelease::operator()(TNode* Nodes) const
{
    FreeLargePages(Nodes);
}

bool THeadwordTable::IsCurrent(const TDictionary& Dict, int Order) const
{
    const TChinWordIDArray& ids = Dict.SortIndexes[Order].IDs;
    return !FirstChars.empty() && ids.constData() == Source.constData() && ids.size() == Source.size()
           && Dict.GetEntryCount() == EntryCount && Dict.ChangeCount == ChangeCount;
}

void THeadwordTable::Build(const TDictionary& Dict, int Order)
{
    Source = Dict.SortIndexes[Order].IDs;
    EntryCount = Dict.GetEntryCount();
    ChangeCount = Dict.ChangeCount;
    const std::vector<TRow> rows = SearchableRows(Dict, Source, EntryCount, Order == soSimplified);

    // A row adds the nodes below the prefix it shares with the row before
    // (rows in order share all they share with any earlier row, so this
    // counts each node once; it could only count too many). Half as many
    // slots again keep the probes short and the table small.
    size_t deeper = 0;
    for (size_t r = 0; r < rows.size(); ++r)
        deeper += size_t(rows[r].Headword.size()) - qMax<size_t>(1, r > 0 ? SharedPrefix(rows[r - 1], rows[r]) : 0);
    const size_t slots = std::bit_ceil(qMax<size_t>(2, deeper + deeper / 2 + 1));
    FirstChars.assign(0x10000, TNode{});
    Slots.reset(AllocateSlots(slots));
    SlotMask = quint32(slots - 1);
    SlotShift = 64 - std::countr_zero(slots);

    // Rows in order share their prefix with the row before: its path is
    // taken up where they part.
    std::array<quint32, MaxLength> path{};
    for (size_t r = 0; r < rows.size(); ++r) {
        const QStringView word = rows[r].Headword;
        const qsizetype shared = r > 0 ? SharedPrefix(rows[r - 1], rows[r]) : 0;
        quint32 number = shared > 0 ? path[size_t(shared - 1)] : 0;
        for (qsizetype k = shared; k < word.size(); ++k)
            path[size_t(k)] = number = AddPrefix(number, word[k].unicode());
        TNode& node = NodeOf(path[size_t(word.size() - 1)]);
        if (node.Entry >= 0)
            continue;   // a later one of equal headwords
        const qint32 entry = rows[PreferRowWithDefinitions(Dict, rows, r)].Entry;
        node.Entry = entry;
        node.SegType = Dict.GetSegType(entry);
    }
}

quint32 THeadwordTable::AddPrefix(quint32 Parent, char16_t Ch)
{
    if (Parent == 0) {
        FirstChars[Ch].Flags |= NodeUsed;
        return Ch + 1u;
    }
    NodeOf(Parent).Flags |= NodeGoesOn;
    for (quint32 slot = SlotOf(Parent, Ch);; slot = (slot + 1) & SlotMask) {
        TNode& probe = Slots[slot];
        if (probe.Parent == 0) {
            probe.Parent = Parent;
            probe.Char = Ch;
            probe.Flags = NodeUsed;
        }
        if (probe.Parent == Parent && probe.Char == Ch)
            return FirstSlotNumber + slot;
    }
}
