// The "Word Formatting" dialog's merge of several words and its writing.
#include "editor/dialogs/WordFormatModel.h"

#include "document/BWDocuments.h"
#include "foundation/fonts/FontText.h"
#include "platform/widgets/ControlMerge.h"

namespace {

using TFontField = TWordFont TBWWordData::*;
// The index is the font kind: 0 simplified, 1 traditional, 2 romanization, 3 definitions. Fonts
// and Override of the edit use the same order, as does Kind in OverrideFontText and
// OverrideBaseFont, so a reordering here must be made there too.
constexpr std::array<TFontField, OverrideFontCount> FontFields = {
    &TBWWordData::FontSimp, &TBWWordData::FontTrad, &TBWWordData::FontRom, &TBWWordData::FontDef};

QString LongFontText(const TBWFont& Font)
{
    QString text;
    FontToText(Font, true, text);
    return text;
}

// The in-use flag alone is not enough: a flagged record that is still unset loads as an unchecked
// override.
bool OverrideChecked(const TBWFont& Font)
{
    return Font.InUse && !IsFontUnset(Font);
}

// Fills the edit from one word. MergeFurther then only compares with these values and blanks them,
// so this has to run first, on a fresh edit.
void LoadFirst(const TBWWord& Word, TWordFormatEdit& Edit)
{
    const TBWWordData& d = Word.Data;
    Edit.SizePercent = d.SizePercent;
    for (int f = 0; f < WordFlagCount; ++f)
        Edit.Flags[f] = WordFlags[f].Get(Word);
    // Brings the code into -1..5, where -1 stands for none and becomes an empty value: 7 loads as
    // 5, anything below 0 as blank.
    Edit.Capitalization = std::clamp(int(d.Capitalization), -1, 5);
    if (Edit.Capitalization == -1)
        Edit.Capitalization.reset();
    const int length = int(Word.GetMainText().size());
    // A main text of four characters gives a maximum of 3; an empty one gives 0 instead of -1.
    Edit.SuffixMax = std::max(length - 1, 0);
    Edit.SuffixLength = std::clamp(Word.GetSuffixLength(), 0, length);
    Edit.TabsBefore = d.TabsBefore;
    Edit.SectionID = std::clamp(d.SectionID, -1, 999999);
    Edit.ChapterID = std::clamp(d.ChapterID, -1, 999999);
    Edit.ItemID = std::clamp(d.ItemID, -1, 999999);
    for (int k = 0; k < OverrideFontCount; ++k) {
        Edit.Fonts[k] = *(d.*FontFields[k]);
        Edit.Override[k] = OverrideChecked(Edit.Fonts[k]);
    }
}

void MergeFurther(const TBWWord& Word, TWordFormatEdit& Edit)
{
    const TBWWordData& d = Word.Data;
    MergeOptional(Edit.SizePercent, int(d.SizePercent));
    for (int f = 0; f < WordFlagCount; ++f)
        MergeOptional(Edit.Flags[f], WordFlags[f].Get(Word));
    MergeOptional(Edit.Capitalization, int(d.Capitalization));
    // A suffix length belongs to one word's text, so a second word blanks it even when both
    // lengths are equal.
    Edit.SuffixLength.reset();
    MergeOptional(Edit.TabsBefore, int(d.TabsBefore));
    // The ids are compared like the rest, so that OK without a change
    // never gives every word the first word's ids.
    MergeOptional(Edit.SectionID, std::clamp(d.SectionID, -1, 999999));
    // Clamped as in LoadFirst, so that two words with the same out-of-range id, say 1500000, both
    // count as 999999 and still agree.
    MergeOptional(Edit.ChapterID, std::clamp(d.ChapterID, -1, 999999));
    MergeOptional(Edit.ItemID, std::clamp(d.ItemID, -1, 999999));
    for (int k = 0; k < OverrideFontCount; ++k) {
        const TBWFont& font = *(d.*FontFields[k]);
        // Equal records need no texts: most words share the unset font.
        if (!Edit.Override[k] || font == Edit.Fonts[k])
            continue;
        // Records that differ count as the same override while their in-use flags and long texts
        // agree. The first word's record stays in the edit and stands for all of them.
        if (font.InUse != Edit.Fonts[k].InUse || LongFontText(font) != LongFontText(Edit.Fonts[k]))
            Edit.Override[k].reset();
    }
}

void WriteWord(TBWWord& Word, const TWordFormatEdit& Edit)
{
    Word.MarkChanged(true);
    if (Edit.SizePercent)
        Word.SetFontSizeRatio(*Edit.SizePercent);
    // An empty flag leaves the word's own setting alone, while a present false clears it; the test
    // is therefore on the optional, not on its value.
    for (int f = 0; f < WordFlagCount; ++f)
        if (Edit.Flags[f])
            WordFlags[f].Set(Word, *Edit.Flags[f]);
    if (Edit.Capitalization)
        Word.SetCapitalization(quint8(std::clamp(*Edit.Capitalization, 0, 5)));
    // Checked again for each word, as the edit may come from a longer one: a suffix length of 3 is
    // skipped for a word of two characters, which keeps its own.
    if (Edit.SuffixLength && *Edit.SuffixLength >= 0 && *Edit.SuffixLength <= Word.GetMainText().size())
        Word.SetSuffixLength(*Edit.SuffixLength);
    if (Edit.TabsBefore)
        Word.SetTabsBefore(*Edit.TabsBefore);
    if (Edit.SectionID)
        Word.SetSectionID(*Edit.SectionID);
    if (Edit.ChapterID)
        Word.SetChapterID(*Edit.ChapterID);
    if (Edit.ItemID)
        Word.SetItemID(*Edit.ItemID);
    for (int k = 0; k < OverrideFontCount; ++k)
        if (Edit.Override[k]) {
            // A copy, because the edit is shared by all the words. An unchecked override passes on
            // its record too, with InUse false.
            TBWFont font = Edit.Fonts[k];
            font.InUse = *Edit.Override[k];
            Word.SetFontOverride(FontFields[k], font);
        }
}

}  // namespace

// The row number is also the index into Edit.Flags. The lambdas capture nothing, which lets them
// convert to the plain function pointers of TWordFlag.
const std::array<TWordFlag, WordFlagCount> WordFlags = {{
    {"chkBold", [](const TBWWord& w) { return w.Data.Bold; }, [](TBWWord& w, bool v) { w.SetBold(v); }},
    {"chkItalic", [](const TBWWord& w) { return w.Data.Italic; }, [](TBWWord& w, bool v) { w.SetItalic(v); }},
    {"chkSuperscript", [](const TBWWord& w) { return w.Data.Superscript; },
     [](TBWWord& w, bool v) { w.SetSuperscript(v); }},
    {"chkIsReference", [](const TBWWord& w) { return w.Data.IsReference; },
     [](TBWWord& w, bool v) { w.SetIsReference(v); }},
    {"chkIsSymbol", [](const TBWWord& w) { return w.Data.IsSymbol; }, [](TBWWord& w, bool v) { w.SetIsSymbol(v); }},
    {"chkEndParagraph", [](const TBWWord& w) { return w.Data.EndParagraph; },
     [](TBWWord& w, bool v) { w.SetEndParagraph(v); }},
    {"chkPageBreak", [](const TBWWord& w) { return w.Data.PageBreak; }, [](TBWWord& w, bool v) { w.SetPageBreak(v); }},
    {"chkNewLine", [](const TBWWord& w) { return w.HasLineBreak(); }, [](TBWWord& w, bool v) { w.SetNewLine(v); }},
    {"chkInvisibleStop", [](const TBWWord& w) { return w.Data.InvisibleStop; },
     [](TBWWord& w, bool v) { w.SetInvisibleStop(v); }},
    {"chkNoSpaceAfter", [](const TBWWord& w) { return w.Data.NoSpaceAfter; },
     [](TBWWord& w, bool v) { w.SetNoSpaceAfter(v); }},
    {"chkKeepWithNext", [](const TBWWord& w) { return w.IsKeptWithNext(); },
     [](TBWWord& w, bool v) { w.SetKeepWithNext(v); }},
    {"chkFootnoteSource", [](const TBWWord& w) { return w.Data.FootnoteSource; },
     [](TBWWord& w, bool v) { w.SetFootnoteSource(v); }},
}};

int FirstValidWord(const TBWDocument& Doc, const TBWWordIDArray& Words)
{
    for (int index : Words)
        if (index >= 0 && index < Doc.Words.Count())
            return index;
    return -1;
}

bool WordFormatOf(const TBWDocument& Doc, const TBWWordIDArray& Words, TWordFormatEdit& Edit)
{
    const int first = FirstValidWord(Doc, Words);
    if (first < 0)
        return false;
    // Clears what an earlier call left in Edit; when no index is valid, the return above leaves
    // Edit untouched.
    Edit = TWordFormatEdit();
    LoadFirst(*Doc.Words[first], Edit);
    // Entries before the first valid one need no second look: with {-1, 4, 9} in a document of ten
    // words, 4 is loaded and merging starts at 9. A repeated index is merged like another word, so
    // {4, 4} blanks the suffix length.
    for (qsizetype i = Words.indexOf(first) + 1; i < Words.size(); ++i)
        if (Words[i] >= 0 && Words[i] < Doc.Words.Count())
            MergeFurther(*Doc.Words[Words[i]], Edit);
    return true;
}

int ApplyWordFormat(TBWDocument& Doc, const TBWWordIDArray& Words, const TWordFormatEdit& Edit)
{
    int written = 0;
    // Invalid indexes are skipped without being counted; a repeated one is written and counted
    // each time.
    for (int index : Words)
        if (index >= 0 && index < Doc.Words.Count()) {
            WriteWord(*Doc.Words[index], Edit);
            ++written;
        }
    return written;
}

QString OverrideFontText(const TBWFont& Font, int Kind)
{
    QString text;
    if (IsFontUnset(Font))
        return text;
    if (Kind == 2)
        FontToShortText(Font, text);
    else
        FontToText(Font, false, text);
    return text;
}

TBWFont OverrideBaseFont(const TBWDocument& Doc, int Word, int Kind)
{
    TBWFont font;
    // Kinds 0 and 1 share one call, with true asking for the simplified font; a kind above 2 gives
    // the definitions font. Word is passed on unchecked, so callers need a valid index, such as
    // one from FirstValidWord.
    if (Kind <= 1)
        Doc.GetWordChineseFont(Word, Kind == 0, font);
    else if (Kind == 2)
        Doc.GetWordRomFont(Word, font);
    else
        Doc.GetWordDefFont(Word, font);
    return font;
}
