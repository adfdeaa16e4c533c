#pragma once
// A compact index of one headword order (simplified or traditional) for the
// candidate search, which runs at every character of every text that is
// segmented: a tree of the headwords' prefixes, one node per prefix, that
// the search walks one character of the text at a time. A node knows the
// entry whose headword is exactly its prefix and whether longer headwords
// go on from it, so a search reads one node per character and stops where
// no headword goes on.
//
// The nodes of the first characters stand in an array by character; the
// deeper ones in an open hash table keyed by their parent and character,
// so that a step costs one probe (a node's slot is its number).
//
// Deleted entries are left out, so they cannot steer a search. Among equal
// headwords the node keeps the first in the order, or the next one when
// only that one has definitions. The table is current while the order's
// array, the entry count and the dictionary's change count are those it
// was built from; any store operation moves the change count, so a stale
// table is never used.
#include <QtGlobal>
#include <memory>
#include <vector>

#include "dictionary/orders/SortOrderTypes.h"

class TDictionary;

class THeadwordTable {
public:
    static constexpr int MaxLength = 10;

    bool IsCurrent(const TDictionary& Dict, int Order) const;
    void Build(const TDictionary& Dict, int Order);

    struct TNode {
        qint32 Entry = -1;    // the entry of the headword that is exactly this prefix, -1 when none
        quint32 Parent = 0;   // the parent's number (0: the slot is empty); unused for first characters
        char16_t Char = 0;    // the prefix's last character
        quint8 SegType = 0;   // the entry's segmentation type, so that the suffix test reads no store
        quint8 Flags = 0;     // NodeUsed, NodeGoesOn
    };
    static constexpr quint8 NodeUsed = 1;
    static constexpr quint8 NodeGoesOn = 2;   // some longer headword begins with this prefix

    // One step of a walk along a text: the node of the prefix Number
    // stands for (0 before the first character) followed by Ch, or null
    // when no headword begins with that. Number moves to the new node.
    const TNode* Step(quint32& Number, char16_t Ch) const
    {
        if (Number == 0) {
            const TNode& node = FirstChars[Ch];
            Number = Ch + 1u;
            return node.Flags & NodeUsed ? &node : nullptr;
        }
        for (quint32 slot = SlotOf(Number, Ch);; slot = (slot + 1) & SlotMask) {
            const TNode& probe = Slots[slot];
            if (probe.Parent == Number && probe.Char == Ch) {
                Number = FirstSlotNumber + slot;
                return &probe;
            }
            if (probe.Parent == 0)
                return nullptr;
        }
    }

    // Asks the processor to fetch the nodes that a walk along Text (of
    // Length characters) reads first, while other work goes on: they lie
    // anywhere in a table of megabytes, and waiting for them is most of the
    // search's time otherwise. The first two steps need no node read to
    // find them.
    void Prefetch(const char16_t* Text, int Length) const
    {
        if (Length < 1)
            return;
        FetchLine(&FirstChars[Text[0]]);
        if (Length >= 2)
            FetchLine(&Slots[SlotOf(Text[0] + 1u, Text[1])]);
    }

private:
    // g++ 12 drops some __builtin_prefetch calls here as dead code: on x86
    // the instruction is written out.
    static void FetchLine(const TNode* Node)
    {
#if defined(__x86_64__) || defined(__i386__)
        asm volatile("prefetcht0 %0" : : "m"(*reinterpret_cast<const char*>(Node)));
#else
        __builtin_prefetch(Node);
#endif
    }

    // Nodes are numbered from 1: first characters by character, the others
    // after them by slot.
    static constexpr quint32 FirstSlotNumber = 0x10001;
    quint32 SlotOf(quint32 Parent, char16_t Ch) const
    {
        return quint32(((quint64(Parent) << 16 | Ch) * 0x9E3779B97F4A7C15ull) >> SlotShift);
    }
    quint32 AddPrefix(quint32 Parent, char16_t Ch);
    TNode& NodeOf(quint32 Number) { return Number < FirstSlotNumber ? FirstChars[Number - 1] : Slots[Number - FirstSlotNumber]; }

    TChinWordIDArray Source;   // keeps the order's array alive, so its address identifies it
    int EntryCount = -1;
    qint32 ChangeCount = -1;
    std::vector<TNode> FirstChars;   // 65,536 nodes, one per character
    // A power of two of slots, at most two thirds of them used, in memory of
    // their own (see AllocateSlots).
    struct TSlotsRelease {
        void operator()(TNode* Nodes) const;
    };
    std::unique_ptr<TNode[], TSlotsRelease> Slots;
    static TNode* AllocateSlots(size_t Count);
    quint32 SlotMask = 0;
    int SlotShift = 63;
};
