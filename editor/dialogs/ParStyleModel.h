#pragma once
// The logic of the "Paragraph Style" dialog, apart from its widgets: the
// records of the selected paragraphs merged into one edit (a value they
// differ in is left out), the edit written into a style record, and the
// dialog's OK over the document.
#include <QString>
#include <array>
#include <optional>

#include "document/BWDocuments.h"
#include "foundation/DocumentRecords.h"

// The lists of the dialog, each with the record's code as the item index.
struct TParChoice {
    const char* Control;   // the combo box's object name
    int (*Get)(const TBWParStyle& Style);
    void (*Set)(TBWParStyle& Style, int Code);
};
constexpr int ParChoiceCount = 4;
extern const std::array<TParChoice, ParChoiceCount> ParChoices;

// The fractional values, shown with one decimal.
struct TParNumber {
    const char* Control;   // the spin box's object name
    float TBWParStyle::*Field;
    double Minimum;
    double Maximum;
};
constexpr int ParNumberCount = 7;
extern const std::array<TParNumber, ParNumberCount> ParNumbers;

// The border widths, whole numbers 0..20.
struct TParWidth {
    const char* Control;
    qint32 TBWParStyle::*Field;
};
constexpr int ParWidthCount = 4;
constexpr int MaxBorderWidth = 20;
extern const std::array<TParWidth, ParWidthCount> ParWidths;

struct TParFlag {
    const char* Control;   // the check box's object name
    bool TBWParStyle::*Field;
};
constexpr int ParFlagCount = 4;
extern const std::array<TParFlag, ParFlagCount> ParFlags;

// The four font kinds (simplified, traditional, romanization,
// definitions) by three variants (normal, bold, italic): twelve fonts,
// kind * ParFontVariants + variant.
constexpr int ParFontKinds = 4;
constexpr int ParFontVariants = 3;
constexpr int ParFontCount = ParFontKinds * ParFontVariants;
constexpr int RomanizationFontKind = 2;
TBWFont& ParFont(TBWParStyle& Style, int Font);
const TBWFont& ParFont(const TBWParStyle& Style, int Font);

// What the dialog shows and writes; an empty value is blank, an empty
// font text "(Multiple)".
struct TParStyleEdit {
    std::array<std::optional<int>, ParChoiceCount> Choices;
    std::array<std::optional<double>, ParNumberCount> Numbers;
    std::array<std::optional<int>, ParWidthCount> Widths;
    std::array<std::optional<bool>, ParFlagCount> Flags;
    // Only a colour of ColorNameTable: another one is shown as none and
    // kept.
    std::optional<TColor> BorderColor;
    std::array<QString, ParFontCount> Fonts;
};

// The record's values, as shown without merging.
TParStyleEdit ParStyleEditOf(const TBWParStyle& Style);
// Leaves out each value of Edit that Style differs in (the numbers at one
// decimal, the fonts as texts); a value once left out stays out.
void MergeParStyleEdit(TParStyleEdit& Edit, const TBWParStyle& Style);
// Writes every value present into Style; each font text is read over the
// matching font, and one that does not read, or that is the font's own
// text, leaves that font alone.
void StoreParStyle(const TParStyleEdit& Edit, TBWParStyle& Style);

// The text a font box shows for Font of Kind: the long form for
// romanization, else the short one.
QString ParFontText(const TBWFont& Font, int Kind);
// Reads Text over Font, keeping what it does not say (a font without a
// name or size gets the plain defaults first); false, Font unchanged,
// when the text does not read.
bool ReadParFontText(const QString& Text, TBWFont& Font);

// The index in ColorNameTable of the entry whose value is Color, or -1.
int BorderColorEntry(TColor Color);

// The paragraphs touching the document's selection and what the dialog
// shows for them.
struct TParSelection {
    TBWParKeyWords Keys;   // their paragraph-end words
    int StyleIndex = -1;   // their style, -1 when they differ
    TParStyleEdit Edit;    // their records merged
};
// False without a selection or without a paragraph touching it.
bool ParSelectionOf(const TBWDocument& Doc, TParSelection& Selection);

// The dialog's OK. Style: the style chosen in the list, or -1; with
// ChangeStyle the edit is written into that named style too. Paragraphs
// of another style take the chosen one, their words' formatting reset to
// it; then every paragraph gets its own override record, the edit written
// into it, and the paragraphs are normalised.
void ApplyParStyleEdit(TBWDocument& Doc, const TParSelection& Selection, int Style, bool ChangeStyle,
                       const TParStyleEdit& Edit);

// What "New Style" does with a name.
enum class TNewStyleName {
    Blank,     // empty or blanks only: nothing happens
    Default,   // style 0's name: refused, style 0 is never removed
    Existing,  // another style's name: overwritten once the user agrees
    Free,
};
TNewStyleName ClassifyNewStyleName(const TBWDocument& Doc, const QString& Name);
