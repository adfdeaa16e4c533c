#pragma once
// The segmentation hints of the selected words: how often the segmenter
// should make each of them a word of its own, and whether it may carry a
// verbal suffix. They belong to the words' dictionary entries, so they
// change the dictionary (marked unsaved), never the document.
#include <array>

class QWidget;
class TBWDocument;
class TDictionary;

// The items of the "Segment" menu, in its order.
enum TSegmentHint : int { shNever, shRare, shNormal, shOften, shVeryOften, shAlways, shCanSuffix, SegmentHintCount };

struct TSegmentHintStates {
    // Some selected word has a dictionary entry.
    bool Enabled = false;
    // The states of the first word with an entry; all false when a later
    // one differs in any of them.
    std::array<bool, SegmentHintCount> Checked{};
};

// Looks every selected word up again (with the suffix trial) and reads
// the hints of the entries found.
TSegmentHintStates ReadSegmentHints(TBWDocument& Doc, TDictionary& Dict);

// Gives Hint to the entries of the selected words; for shCanSuffix,
// SuffixOn is the item's check after the click (off: a normal type).
// Several words are changed only after the user agrees; false when the
// user cancelled.
bool ApplySegmentHint(TBWDocument& Doc, TDictionary& Dict, TSegmentHint Hint, bool SuffixOn, QWidget* Owner);
