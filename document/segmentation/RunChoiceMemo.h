#pragma once
// The choices made during one segmentation, kept by run. The choice is a
// function of the run's candidates and the division mode alone, given the
// dictionary, and a text repeats its runs: a quarter of a million words
// make a few thousand different runs. Kept beside the entry values
// (TEntrySegCache) and valid for as long as they are.
#include <QtGlobal>
#include <vector>

#include "dictionary/segmentation/SegCandidates.h"
#include "document/segmentation/SegChooser.h"
#include "foundation/vocabulary/DocFormat.h"

class TRunChoiceMemo {
public:
    // Writes the tiling chosen before for these candidates and this mode
    // into Tiling; false when the run is new.
    bool Find(const TWordSegCandidates& Candidates, TWordDivisionMode Mode, TRunTiling& Tiling);
    // Keeps Tiling as the choice for the run that Find has just not found.
    void Keep(const TWordSegCandidates& Candidates, TWordDivisionMode Mode, const TRunTiling& Tiling);
    void Clear();

private:
    struct TSlot {
        quint64 Hash = 0;
        qint32 KeyAt = -1;   // -1: empty
        qint32 KeyLength = 0;
        qint32 TilingAt = 0;
        qint32 TilingLength = 0;
    };

    // The hash and key length of the run.
    void Look(const TWordSegCandidates& Candidates, TWordDivisionMode Mode);
    // Whether the slot, whose hash is the run's, holds the run.
    bool Matches(const TSlot& Slot, const TWordSegCandidates& Candidates, TWordDivisionMode Mode) const;
    // The run's slot, or the empty one where it would go.
    int Probe(const TWordSegCandidates& Candidates, TWordDivisionMode Mode) const;
    void Grow();

    // Of the run last looked up.
    quint64 KeyHash = 0;
    size_t KeyLength = 0;
    std::vector<TSlot> Slots;   // open addressing, a power of two long
    int Used = 0;
    // The keys one after another: the mode, the run's length, and per
    // position the candidate count and the candidates.
    std::vector<qint32> Keys;
    std::vector<char16_t> Tilings;
};
