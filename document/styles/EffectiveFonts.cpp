// The effective font of each line of a word, built in three layers: the
// document default font, the font of the paragraph's style, and the word's
// own override. Layout, painting and every export read fonts only here.
#include "document/BWDocuments.h"
#include "foundation/fonts/FontText.h"

namespace {

// The line a font is built for: the romanization line also carries tone
// digits; the character line shows an automatic style colour as black.
enum TFontLine { flChinese, flRomanization, flDefinition };

// Normal, bold or italic: the index into a TBWFontArray.
int FontVariant(const TBWDocument& Doc, int Index, const TBWWord& Word)
{
    const bool reference = Word.Data.IsReference && (Doc.ReferencesItalic || Doc.ReferencesBold) &&
                           Doc.IsResolvedReference(Index);
    if (Word.Data.Italic || (reference && Doc.ReferencesItalic))
        return 2;
    if (Word.Data.Bold || (reference && Doc.ReferencesBold))
        return 1;
    return 0;
}

void ApplyStyleFont(const TBWFont& Source, TFontLine Line, TBWFont& Font)
{
    if (!Source.Name.isEmpty())
        Font.Name = Source.Name;
    if (Source.Size >= 2)
        Font.Size = Source.Size;
    Font.Style = Source.Style;
    Font.Color = Line == flChinese && Source.Color == AutomaticColor ? 0 : Source.Color;
    Font.VerticalOffset = Source.VerticalOffset;
    if (Line == flRomanization) {
        Font.ToneColor = Source.ToneColor;
        Font.ToneNumsColoured = Source.ToneColor != ColorUnset;
        Font.ToneNumsRaised = Source.ToneNumsRaised;
    }
}

void ApplyWordFont(const TBWFont& Source, TFontLine Line, TBWFont& Font)
{
    if (!Source.InUse || IsFontUnset(Source))
        return;
    if (!Source.Name.isEmpty())
        Font.Name = Source.Name;
    if (Source.Size > 0)
        Font.Size = Source.Size;
    if (!(Source.Style & fsUnset))
        Font.Style = Source.Style;
    if (Source.Color != ColorUnset)
        Font.Color = Source.Color;
    if (Source.VerticalOffset != VerticalOffsetUnset)
        Font.VerticalOffset = Source.VerticalOffset;
    if (Line == flRomanization) {
        if (Source.ToneColor != ColorUnset)
            Font.ToneColor = Source.ToneColor;
        Font.ToneNumsColoured = Source.ToneColor != ColorUnset;
    }
}

// The three layers for one line; Group picks the document default fonts
// (dfSimplified ...), the style's fonts and the word's override alike.
void BuildWordFont(const TBWDocument& Doc, int Index, int Group, TFontLine Line, TBWFont& Font)
{
    const TBWWord* word = Doc.Words.GetItem(Index);
    if (!word) {
        SetFontUnset(Font);
        return;
    }
    const int variant = FontVariant(Doc, Index, *word);
    // The four font members of both records in group order.
    static const TBWFontArray TBWParStyle::*const StyleFonts[] = {&TBWParStyle::DefFontSimp, &TBWParStyle::DefFontTrad,
                                                                  &TBWParStyle::DefFontRom, &TBWParStyle::DefFontDef};
    static const TWordFont TBWWordData::*const WordFonts[] = {&TBWWordData::FontSimp, &TBWWordData::FontTrad,
                                                           &TBWWordData::FontRom, &TBWWordData::FontDef};
    Font = Doc.DefaultFonts[Group][variant];
    ApplyStyleFont((Doc.GoverningParStyle(*word).*StyleFonts[Group])[variant], Line, Font);
    ApplyWordFont(*(word->Data.*WordFonts[Group]), Line, Font);
}

} // namespace

void TBWDocument::GetWordChineseFont(int Index, bool Simplified, TBWFont& Font) const
{
    BuildWordFont(*this, Index, Simplified ? dfSimplified : dfTraditional, flChinese, Font);
}

void TBWDocument::GetWordRomFont(int Index, TBWFont& Font) const
{
    BuildWordFont(*this, Index, dfRomanization, flRomanization, Font);
}

void TBWDocument::GetWordDefFont(int Index, TBWFont& Font) const
{
    BuildWordFont(*this, Index, dfDefinition, flDefinition, Font);
}

// The raises of an index outside the words are 0, not the unset raise.
int TBWDocument::GetWordChineseRaise(int Index) const
{
    if (!Words.GetItem(Index))
        return 0;
    TBWFont font;
    // The simplified fonts when the character line shows simplified
    // characters, else the traditional ones.
    GetWordChineseFont(Index, OutputChars == 1, font);
    return RaiseOf(font);
}

int TBWDocument::GetWordRomRaise(int Index) const
{
    if (!Words.GetItem(Index))
        return 0;
    TBWFont font;
    GetWordRomFont(Index, font);
    return RaiseOf(font);
}

int TBWDocument::GetWordDefRaise(int Index) const
{
    if (!Words.GetItem(Index))
        return 0;
    TBWFont font;
    GetWordDefFont(Index, font);
    return RaiseOf(font);
}

bool TBWDocument::IsResolvedReference(int Index) const
{
    // A reference name (a book) is drawn as its number is: walk on over
    // the names to the first word that is not one.
    const int count = Words.Count();
    for (int i = Index; i >= 0 && i < count; ++i) {
        const TBWWord* word = Words.GetItem(i);
        if (!word->Data.IsReference)
            return false;
        if (word->Range->TargetWord >= 0 && word->Range->TargetWord < count)
            return true;
        if (!word->IsReferenceName())
            return false;
    }
    return false;
}
