#pragma once
// The logic of the "Word Formatting" dialog, apart from its widgets: the
// values of several words merged into one edit (a value the words differ
// in is left out), and the edit written back into every word.
#include <QString>
#include <array>
#include <optional>

#include "editor/dialogs/DocWordForm.h"
#include "foundation/fonts/BWFont.h"

class TBWDocument;
class TBWWord;

// The word's flags in the dialog's order, each with its reader and setter.
struct TWordFlag {
    const char* Control;   // the check box's object name
    bool (*Get)(const TBWWord& Word);
    void (*Set)(TBWWord& Word, bool Value);
};
constexpr int WordFlagCount = 12;
extern const std::array<TWordFlag, WordFlagCount> WordFlags;

// The override font kinds: simplified, traditional, romanization,
// definitions.
constexpr int OverrideFontCount = 4;

// What the dialog shows and writes; an empty value is blank or grey.
struct TWordFormatEdit {
    std::optional<int> SizePercent;
    std::array<std::optional<bool>, WordFlagCount> Flags;
    std::optional<int> Capitalization;   // 0..5
    std::optional<int> SuffixLength;     // one word only
    int SuffixMax = 0;                   // the main text's length less one
    std::optional<int> TabsBefore;
    std::optional<int> SectionID;
    std::optional<int> ChapterID;
    std::optional<int> ItemID;
    // Whether each override applies; the records are the first word's.
    std::array<std::optional<bool>, OverrideFontCount> Override;
    std::array<TBWFont, OverrideFontCount> Fonts;
};

// The first valid index of Words, or -1.
int FirstValidWord(const TBWDocument& Doc, const TBWWordIDArray& Words);
// The first valid word's values, each left out where a later valid word
// differs; false when no index is valid.
bool WordFormatOf(const TBWDocument& Doc, const TBWWordIDArray& Words, TWordFormatEdit& Edit);
// Writes every value present into every valid word (the overrides with
// their in-use flag set to the box's state); the number of words written.
int ApplyWordFormat(TBWDocument& Doc, const TBWWordIDArray& Words, const TWordFormatEdit& Edit);

// The text an override box shows: empty for an unset record, the short
// form, for romanization the short text form.
QString OverrideFontText(const TBWFont& Font, int Kind);
// The font the Font Details dialog shows under override Kind of the word:
// its effective font of that kind.
TBWFont OverrideBaseFont(const TBWDocument& Doc, int Word, int Kind);
