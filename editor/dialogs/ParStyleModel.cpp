// The "Paragraph Style" dialog's merge of several paragraph records, its
// writing into a record and its OK over the document.
#include "editor/dialogs/ParStyleModel.h"

#include <QSet>

#include "foundation/fonts/ColorNames.h"
#include "foundation/fonts/FontText.h"
#include "platform/values/Rounding.h"
#include "platform/widgets/ControlMerge.h"

namespace {

// Reduces the styles of several paragraphs to one set of optional values and writes the values
// that remain back to them. ParSelectionOf starts from the first paragraph's record and blanks
// whatever another record differs in; ApplyParStyleEdit stores the set values in the named style,
// if asked, and then in each selected paragraph. Loading, merging and storing all run over the
// same field tables, so they stay in step through a shared index. A font has no optional: its
// empty text means "leave alone".
constexpr std::array<TBWFontArray TBWParStyle::*, ParFontKinds> FontKinds = {
    &TBWParStyle::DefFontSimp, &TBWParStyle::DefFontTrad, &TBWParStyle::DefFontRom, &TBWParStyle::DefFontDef};

// Numbers are shown, and so compared, at one decimal.
int Tenths(double Value)
{
    // 11.96 and 12.04 both give 120 and count as equal, since both are shown as 12.0.
    return RoundHalfEven(Value * 10);
}

std::optional<TColor> ListedColor(TColor Color)
{
    // A colour outside the list has no entry to show, so it becomes no value, and OK then leaves
    // the record's colour alone.
    return BorderColorEntry(Color) >= 0 ? std::optional<TColor>(Color) : std::nullopt;
}

// Reference: a record whose fonts gave the texts shown, when known; a font
// equal to its font needs no text to compare.
void MergeRecord(TParStyleEdit& Edit, const TBWParStyle& Style, const TBWParStyle* Reference)
{
    for (int c = 0; c < ParChoiceCount; ++c)
        MergeOptional(Edit.Choices[c], ParChoices[c].Get(Style));
    // Merging only clears: a number that is already blank stays blank, whatever the later records
    // hold.
    for (int n = 0; n < ParNumberCount; ++n)
        if (Edit.Numbers[n] && Tenths(*Edit.Numbers[n]) != Tenths(Style.*ParNumbers[n].Field))
            Edit.Numbers[n].reset();
    for (int w = 0; w < ParWidthCount; ++w)
        MergeOptional(Edit.Widths[w], int(Style.*ParWidths[w].Field));
    for (int f = 0; f < ParFlagCount; ++f)
        MergeOptional(Edit.Flags[f], Style.*ParFlags[f].Field);
    MergeOptional(Edit.BorderColor, Style.BorderColor);
    for (int f = 0; f < ParFontCount; ++f) {
        QString& text = Edit.Fonts[f];
        // An empty text is already settled. Equality with the reference font is only a shortcut
        // that saves building a text; fonts that differ but give the same text do not blank the
        // box.
        if (text.isEmpty() || (Reference && ParFont(Style, f) == ParFont(*Reference, f)))
            continue;
        if (ParFontText(ParFont(Style, f), f / ParFontVariants) != text)
            text.clear();
    }
}

// The font each text was last written over and what it gave: the
// paragraphs' records mostly hold the same fonts.
struct TFontWrites {
    // Each pair is the font before and after the write, one per font index. The text is not part
    // of the key, so one TFontWrites may serve a single TParStyleEdit only; ApplyParStyleEdit
    // makes a new one for each call.
    std::array<std::optional<std::pair<TBWFont, TBWFont>>, ParFontCount> Last;
};

// A text equal to the font's own text leaves the font alone: the text
// form holds whole sizes only, and reading it back would round the size.
void StoreFont(const QString& Text, int Index, TBWFont& Font, TFontWrites* Writes)
{
    if (Text.isEmpty())
        return;
    auto* last = Writes ? &Writes->Last[size_t(Index)] : nullptr;
    if (last && *last && (*last)->first == Font) {
        Font = (*last)->second;
        return;
    }
    // Kept because the font is changed in place below. If the text cannot be read the font stays
    // as it was, and that result is remembered too.
    const TBWFont before = Font;
    if (ParFontText(Font, Index / ParFontVariants) != Text)
        ReadParFontText(Text, Font);
    if (last)
        *last = std::pair(before, Font);
}

void StoreRecord(const TParStyleEdit& Edit, TBWParStyle& Style, TFontWrites* Writes)
{
    for (int c = 0; c < ParChoiceCount; ++c)
        if (Edit.Choices[c])
            ParChoices[c].Set(Style, *Edit.Choices[c]);
    for (int n = 0; n < ParNumberCount; ++n)
        if (Edit.Numbers[n])
            Style.*ParNumbers[n].Field = float(*Edit.Numbers[n]);
    for (int w = 0; w < ParWidthCount; ++w)
        if (Edit.Widths[w])
            Style.*ParWidths[w].Field = *Edit.Widths[w];
    // Tests whether there is a value, not what it is: an unchecked box holds false and is written,
    // while a grey one holds nothing.
    for (int f = 0; f < ParFlagCount; ++f)
        if (Edit.Flags[f])
            Style.*ParFlags[f].Field = *Edit.Flags[f];
    if (Edit.BorderColor)
        Style.BorderColor = *Edit.BorderColor;
    for (int f = 0; f < ParFontCount; ++f)
        StoreFont(Edit.Fonts[f], f, ParFont(Style, f), Writes);
}

bool OtherStyleIn(const TBWDocument& Doc, const TBWParKeyWords& Keys, int Style)
{
    for (int key : Keys)
        if (Doc.Words[key]->GetParStyleIndex() != Style)
            return true;
    return false;
}

}  // namespace

// Reached through functions instead of member pointers because the fields have different integer
// types; the setters narrow the list index to each type. The position in the table is the index
// into TParStyleEdit::Choices.
const std::array<TParChoice, ParChoiceCount> ParChoices = {{
    {"cboAlignment", [](const TBWParStyle& s) { return int(s.Alignment); },
     [](TBWParStyle& s, int c) { s.Alignment = quint8(c); }},
    {"cboParType", [](const TBWParStyle& s) { return int(s.ParagraphType); },
     [](TBWParStyle& s, int c) { s.ParagraphType = quint8(c); }},
    {"cboDefaultCaps", [](const TBWParStyle& s) { return int(s.DefaultCaps); },
     [](TBWParStyle& s, int c) { s.DefaultCaps = qint8(c); }},
    {"cboDefaultWordStyle", [](const TBWParStyle& s) { return int(s.DefaultFontStyle); },
     [](TBWParStyle& s, int c) { s.DefaultFontStyle = c; }},
}};

// The position is the index into TParStyleEdit::Numbers, and each entry ties a control name to its
// float field.
const std::array<TParNumber, ParNumberCount> ParNumbers = {{
    {"spnIndentLeft", &TBWParStyle::IndentLeft, 0, 2000},
    {"spnIndentRight", &TBWParStyle::IndentRight, 0, 2000},
    {"spnIndentFirst", &TBWParStyle::IndentFirstLine, -2000, 2000},
    {"spnSpaceAbove", &TBWParStyle::SpaceAbove, 0, 2000},
    {"spnSpaceBelow", &TBWParStyle::SpaceBelow, 0, 2000},
    {"spnLineSpacing", &TBWParStyle::LineSpacing, 0, 10},
    {"spnBorderDistFromText", &TBWParStyle::BorderSpaceFromText, 0, 200},
}};

const std::array<TParWidth, ParWidthCount> ParWidths = {{
    {"spnBorderLeft", &TBWParStyle::BorderWidthLeft},
    {"spnBorderRight", &TBWParStyle::BorderWidthRight},
    {"spnBorderTop", &TBWParStyle::BorderWidthTop},
    {"spnBorderBottom", &TBWParStyle::BorderWidthBottom},
}};

const std::array<TParFlag, ParFlagCount> ParFlags = {{
    {"chkIgnoreSpaceAtPageTop", &TBWParStyle::IgnoreSpaceAtPageTop},
    {"chkKeepWithNext", &TBWParStyle::KeepWithNext},
    {"chkKeepLinesTogether", &TBWParStyle::KeepLinesTogether},
    {"chkStartOnNewPage", &TBWParStyle::PageBreakBefore},
}};

// Font is a flat index, kind * 3 + variant: 7 gives kind 7 / 3 = 2, the romanization fonts, and
// variant 7 % 3 = 1, bold. It must lie within 0..11, as nothing here checks it.
TBWFont& ParFont(TBWParStyle& Style, int Font)
{
    return (Style.*FontKinds[Font / ParFontVariants])[Font % ParFontVariants];
}

const TBWFont& ParFont(const TBWParStyle& Style, int Font)
{
    return (Style.*FontKinds[Font / ParFontVariants])[Font % ParFontVariants];
}

TParStyleEdit ParStyleEditOf(const TBWParStyle& Style)
{
    TParStyleEdit edit;
    for (int c = 0; c < ParChoiceCount; ++c)
        edit.Choices[c] = ParChoices[c].Get(Style);
    for (int n = 0; n < ParNumberCount; ++n)
        edit.Numbers[n] = Style.*ParNumbers[n].Field;
    // Limited to what the width boxes take, so a wider stored border shows as MaxBorderWidth.
    for (int w = 0; w < ParWidthCount; ++w)
        edit.Widths[w] = std::clamp(int(Style.*ParWidths[w].Field), 0, MaxBorderWidth);
    for (int f = 0; f < ParFlagCount; ++f)
        edit.Flags[f] = Style.*ParFlags[f].Field;
    edit.BorderColor = ListedColor(Style.BorderColor);
    for (int f = 0; f < ParFontCount; ++f)
        edit.Fonts[f] = ParFontText(ParFont(Style, f), f / ParFontVariants);
    return edit;
}

void MergeParStyleEdit(TParStyleEdit& Edit, const TBWParStyle& Style)
{
    // Without a reference record, each font that still has a text is compared by its text.
    MergeRecord(Edit, Style, nullptr);
}

void StoreParStyle(const TParStyleEdit& Edit, TBWParStyle& Style)
{
    StoreRecord(Edit, Style, nullptr);
}

QString ParFontText(const TBWFont& Font, int Kind)
{
    QString text;
    // Romanization fonts get a different text form from the other kinds, so showing and comparing
    // must pass the same kind, or unchanged fonts would look changed.
    FontToText(Font, Kind == RomanizationFontKind, text);
    return text;
}

bool ReadParFontText(const QString& Text, TBWFont& Font)
{
    // Parsed into a copy, because a failed read may not leave Font half changed; StoreFont relies
    // on that.
    TBWFont font = Font;
    if (!TextToFont(Text, font, true, false))
        return false;
    Font = font;
    return true;
}

int BorderColorEntry(TColor Color)
{
    // The first match wins if the table lists a value twice; -1 means the colour is not listed.
    for (int i = 0; i < int(ColorNameTable.size()); ++i)
        if (TColor(ColorNameTable[i].Value) == Color)
            return i;
    return -1;
}

bool ParSelectionOf(const TBWDocument& Doc, TParSelection& Selection)
{
    // Cleared first, so a false return leaves an empty selection and not the values of an earlier
    // call.
    Selection = TParSelection();
    if (!Doc.HasSelection())
        return false;
    Doc.GetParKeyWords(Doc.GetSelFirstWord(), Doc.GetSelLastWord(), Selection.Keys);
    if (Selection.Keys.isEmpty())
        return false;
    const TBWWord& first = *Doc.Words[Selection.Keys.first()];
    const TBWParStyle& reference = Doc.GoverningParStyle(first);
    Selection.StyleIndex = first.GetParStyleIndex();
    Selection.Edit = ParStyleEditOf(reference);
    // Paragraphs mostly share their named style's record: each record is
    // merged once.
    QSet<const TBWParStyle*> merged{&reference};
    for (int key : Selection.Keys) {
        const TBWWord& word = *Doc.Words[key];
        // Checked for every paragraph, even when its record was merged before. Style indexes 2, 2,
        // 5 give -1, which stays and selects no style in the list.
        if (word.GetParStyleIndex() != Selection.StyleIndex)
            Selection.StyleIndex = -1;
        const TBWParStyle& style = Doc.GoverningParStyle(word);
        // Records are told apart by address, not by content. The reference counts as merged from
        // the start, since the values came from it.
        if (!merged.contains(&style)) {
            merged.insert(&style);
            MergeRecord(Selection.Edit, style, &reference);
        }
    }
    return true;
}

void ApplyParStyleEdit(TBWDocument& Doc, const TParSelection& Selection, int Style, bool ChangeStyle,
                       const TParStyleEdit& Edit)
{
    // With -1, or an index that is no style, only the paragraphs' own records are written.
    if (Style >= 0 && Style < Doc.GetParStyleCount()) {
        if (ChangeStyle) {
            // The named style is updated before it is applied to the selection, so paragraphs that
            // switch to it get the new values.
            StoreParStyle(Edit, Doc.ParStyles[Style]);
            Doc.NormalizeParagraphs();
        }
        // Skipped when every selected paragraph already has this style; a single one with another
        // style is enough to apply it to the whole selection.
        if (OtherStyleIn(Doc, Selection.Keys, Style)) {
            Doc.ApplyParStyle(Doc.GetSelFirstWord(), Doc.GetSelLastWord(), Style, -1, true);
            Doc.NormalizeParagraphs();
        }
    }
    // Shared by all the paragraphs of this call: where consecutive records hold the same font, its
    // text is parsed just once.
    TFontWrites writes;
    for (int key : Selection.Keys) {
        // Must come before the write, which dereferences the paragraph's record without a test.
        // Blank controls are skipped in StoreRecord, so paragraphs keep their differences there.
        Doc.EnsureParOverride(key);
        StoreRecord(Edit, *Doc.GetWordParStylePtr(key), &writes);
    }
    Doc.NormalizeParagraphs();
    // The fonts and sizes of the records may have changed.
    Doc.MarkMeasureAll();
}

TNewStyleName ClassifyNewStyleName(const TBWDocument& Doc, const QString& Name)
{
    if (Name.trimmed().isEmpty())
        return TNewStyleName::Blank;
    // Cut to the stored length before the search, so a long name that matches an existing style up
    // to the limit counts as that style. Blanks are trimmed only for the test above; the search
    // uses the name as typed.
    const int existing = Doc.FindParStyle(Name.left(MaxStyleNameLength));
    // Index 0 is the default style and is told apart from the other existing ones; a negative
    // index means that the name is free.
    if (existing == 0)
        return TNewStyleName::Default;
    return existing > 0 ? TNewStyleName::Existing : TNewStyleName::Free;
}
