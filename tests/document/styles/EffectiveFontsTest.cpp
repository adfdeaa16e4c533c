// The effective fonts of a word's lines: document default, paragraph style
// and word override, the variant chosen by bold, italic and references,
// and the raises.
#include <gtest/gtest.h>

#include "foundation/fonts/FontText.h"
#include "tests/document/DocumentFixture.h"

// Readable failures; found by argument lookup, so outside the unnamed namespace.
static void PrintTo(const TBWFont& f, std::ostream* os)
{
    *os << f.Name.toStdString() << ", " << f.Size << ", style " << int(f.Style) << ", colour " << std::hex << f.Color
        << ", tone " << f.ToneColor << std::dec << ", flags " << f.ToneNumsColoured << f.ToneNumsRaised << ", offset "
        << f.VerticalOffset << ", in use " << f.InUse;
}

namespace {

// The arguments follow the member order of TBWFont, as the braces fill the members by position.
// Left at their defaults, the last five give no tone colour, no raise and a font that is not in
// use.
TBWFont MakeFont(const QString& name, float size, quint8 style, TColor color, TColor tone = ColorUnset,
                 bool coloured = false, bool raised = false, qint32 offset = 0, bool inUse = false)
{
    return TBWFont{name, size, style, color, tone, coloured, raised, offset, inUse};
}

// An override that sets nothing but is in use.
TBWFont InUseUnset()
{
    // InUse has to be set after the unsetting: the override is then applied, and the test shows
    // that its unset values let the style through. Without the flag it would be skipped
    // altogether.
    TBWFont font;
    SetFontUnset(font);
    font.InUse = true;
    return font;
}

// Gives the three layers distinct values so that a result tells where each attribute came from:
// colour 0x111111 and offset 1 point to the document defaults, 0x333333 and 2 to the style.
class EffectiveFontTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        TBWDocument& doc = Doc();
        doc.ChineseMain = 1;
        // Document defaults named by group and variant: "simp-0" ... "def-2".
        const char* groups[] = {"simp", "trad", "rom", "def"};
        // The second index is the variant: 0 plain, 1 bold, 2 italic. A name such as "rom-2" in a
        // result therefore shows both the group and the variant that was picked.
        for (int g = 0; g < 4; ++g)
            for (int v = 0; v < 3; ++v)
                doc.DefaultFonts[g][v] =
                    MakeFont(QStringLiteral("%1-%2").arg(groups[g]).arg(v), 10, 0, 0x111111, 0x222222, true, false, 1);
        // Style 0 sets nothing but what every style font passes on.
        for (TBWFontArray* fonts : {&Style().DefFontSimp, &Style().DefFontTrad, &Style().DefFontRom, &Style().DefFontDef})
            for (TBWFont& font : *fonts)
                font = MakeFont("", 0, 0, 0x333333, 0x444444, false, false, 2);
        // The tests read the fonts of this word, which has index 0 in the new document.
        m_word = AddWord("w");
    }

    TBWParStyle& Style() { return Doc().ParStyles[0]; }
    TBWWord& Word() { return *m_word; }

    // Reads the font of word 0 through the getter for the group; the two Chinese groups share one
    // getter and differ in its flag.
    TBWFont Effective(int group)
    {
        TBWFont font;
        switch (group) {
        case dfSimplified: Doc().GetWordChineseFont(0, true, font); break;
        case dfTraditional: Doc().GetWordChineseFont(0, false, font); break;
        case dfRomanization: Doc().GetWordRomFont(0, font); break;
        default: Doc().GetWordDefFont(0, font); break;
        }
        return font;
    }

private:
    TBWWord* m_word = nullptr;
};

// Returns the plain variant, which is enough as long as the word is neither bold, italic nor a
// resolved reference. The group constants index the array, so its order must match their values.
TBWFont& StyleFont(TBWParStyle& style, int group)
{
    TBWFontArray* fonts[] = {&style.DefFontSimp, &style.DefFontTrad, &style.DefFontRom, &style.DefFontDef};
    return (*fonts[group])[0];
}

// A word has one override per group, with no variants, unlike the style and the document defaults.
TWordFont& WordFont(TBWWord& word, int group)
{
    TWordFont* fonts[] = {&word.Data.FontSimp, &word.Data.FontTrad, &word.Data.FontRom, &word.Data.FontDef};
    return *fonts[group];
}

} // namespace

// Each row sets the style and override of one group and compares the merged font. In the first row
// the empty name and size 1.5 fall back to "simp-0" and 10, while bold and offset 3 come from the
// style. Its tone colour 0x999999 is ignored, since tone digits are taken from the style for
// romanization alone.
TEST_F(EffectiveFontTest, TheThreeLayers)
{
    const TColor automatic = AutomaticColor;
    struct TCase {
        const char* what;
        int group;
        TBWFont style;
        TBWFont word;   // the word's override
        TBWFont expected;
    } cases[] = {
        {"style: no name, size under 2, automatic colour is black on the character line", dfSimplified,
         MakeFont("", 1.5f, fsBold, automatic, 0x999999, false, true, 3), InUseUnset(),
         MakeFont("simp-0", 10, fsBold, 0, 0x222222, true, false, 3)},
        {"style: face, size, style, colour, raise", dfTraditional, MakeFont("Kai", 2, fsItalic, 0x0000FF, ColorUnset, false, false, -4),
         InUseUnset(), MakeFont("Kai", 2, fsItalic, 0x0000FF, 0x222222, true, false, -4)},
        {"romanization: automatic colour kept, tone digits from the style", dfRomanization,
         MakeFont("Arial", 12, 0, automatic, ColorUnset, true, true, VerticalOffsetUnset), InUseUnset(),
         MakeFont("Arial", 12, 0, automatic, ColorUnset, false, true, VerticalOffsetUnset)},
        {"definition: automatic colour kept, no tone digits", dfDefinition,
         MakeFont("", 0, 0, automatic, 0x999999, false, true, 0), InUseUnset(),
         MakeFont("def-0", 10, 0, automatic, 0x222222, true, false, 0)},
        {"override: every attribute set", dfSimplified, MakeFont("", 0, 0, 0x333333),
         MakeFont("Hei", 20, fsItalic, 0x00FF00, ColorUnset, false, false, 7, true),
         MakeFont("Hei", 20, fsItalic, 0x00FF00, 0x222222, true, false, 7)},
        {"override: unset values leave the style's", dfRomanization, MakeFont("Arial", 12, fsBold, 0x333333, 0x444444, false, true, 5),
         MakeFont("", -1, fsUnset | fsBold, ColorUnset, 0x00FF00, false, false, VerticalOffsetUnset, true),
         MakeFont("Arial", 12, fsBold, 0x333333, 0x00FF00, true, true, 5)},
        {"override: an unset tone colour turns the tone colours off", dfRomanization,
         MakeFont("", 0, 0, 0x333333, 0x444444, false, false, 0),
         MakeFont("", 30, fsUnset, ColorUnset, ColorUnset, true, false, VerticalOffsetUnset, true),
         MakeFont("rom-0", 30, 0, 0x333333, 0x444444, false, false, 0)},
        {"override not in use", dfDefinition, MakeFont("", 0, 0, 0x333333),
         MakeFont("Hei", 20, fsItalic, 0x00FF00, ColorUnset, false, false, 7, false),
         MakeFont("def-0", 10, 0, 0x333333, 0x222222, true, false, 0)},
    };
    for (const TCase& c : cases) {
        // Both layers of the group are replaced in every round, so a row does not inherit values
        // from an earlier row of the same group.
        StyleFont(Style(), c.group) = c.style;
        WordFont(Word(), c.group) = c.word;
        EXPECT_EQ(Effective(c.group), c.expected) << c.what;
    }
}

TEST_F(EffectiveFontTest, TheOverrideOfTheParagraphGoverns)
{
    Doc().EnsureParOverride(0);
    Doc().ParOverrides[0].DefFontDef[0].Name = "Own";
    EXPECT_EQ(Effective(dfDefinition).Name, "Own");
    // With the override detached, the font comes from style 0 again. That style has no name of its
    // own, so the document default "def-0" shows through.
    Word().SetParOverride(-1);
    EXPECT_EQ(Effective(dfDefinition).Name, "def-0");
}

TEST_F(EffectiveFontTest, TheVariantFollowsBoldItalicAndReferences)
{
    TBWDocument& doc = Doc();
    // Words 0 and 1: a book name before its resolved chapter number.
    Word().SetMainText("Gen");
    Word().SetIsReference(true);
    TBWWord* number = AddWord("3");
    number->SetIsReference(true);
    // The chapter number carries the target for the whole reference; the book name before it
    // counts as resolved through this word.
    number->Range.Edit().TargetWord = 0;
    doc.SetReferencesBold(false);
    doc.SetReferencesItalic(false);
    EXPECT_EQ(Effective(dfRomanization).Name, "rom-0");
    doc.SetReferencesBold(true);
    EXPECT_EQ(Effective(dfRomanization).Name, "rom-1");
    doc.SetReferencesItalic(true);
    // With both bold and italic on, the italic variant wins; there is no fourth variant for the
    // two together.
    EXPECT_EQ(Effective(dfRomanization).Name, "rom-2");
    // Both reference settings are still on here, so the return to "rom-0" shows that they apply to
    // resolved references and not to all words marked as references.
    number->Range.Edit().TargetWord = -1;   // unresolved: the word's own look
    EXPECT_EQ(Effective(dfRomanization).Name, "rom-0");
    Word().SetBold(true);
    // The word's own flags choose the variant in the same way as the reference settings: bold
    // gives 1, and italic added to it gives 2.
    EXPECT_EQ(Effective(dfSimplified).Name, "simp-1");
    Word().SetItalic(true);
    EXPECT_EQ(Effective(dfSimplified).Name, "simp-2");
}

TEST_F(EffectiveFontTest, ResolvedReferences)
{
    TBWDocument& doc = Doc();
    // Gen Exo 3 | plain | Lev 4 (unresolved) | Num (last word)
    Word().SetMainText("Gen");
    const char* texts[] = {"Exo", "3", "plain", "Lev", "4", "Num"};
    for (const char* text : texts)
        AddWord(text);
    for (int i : {0, 1, 2, 4, 5, 6})
        doc.Words.GetItem(i)->SetIsReference(true);
    // The target of "3" resolves the two book names before it as well. "Lev 4" has no target, and
    // the plain word keeps the groups apart.
    doc.Words.GetItem(2)->Range.Edit().TargetWord = 3;
    const bool resolved[] = {true, true, true, false, false, false, false};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(doc.IsResolvedReference(i), resolved[i]) << i;
    // Indexes outside the seven words are answered with false, so callers may ask about a
    // neighbour without checking the range first.
    EXPECT_FALSE(doc.IsResolvedReference(-1));
    EXPECT_FALSE(doc.IsResolvedReference(7));
    // The words run from 0 to 6, so a target of 7 is one past the end and the whole reference
    // becomes unresolved.
    doc.Words.GetItem(2)->Range.Edit().TargetWord = 7;   // names no word
    EXPECT_FALSE(doc.IsResolvedReference(0));
}

TEST_F(EffectiveFontTest, RaisesAndBadIndexes)
{
    TBWDocument& doc = Doc();
    Style().DefFontSimp[0].VerticalOffset = 4;
    Style().DefFontTrad[0].VerticalOffset = 6;
    Style().DefFontRom[0].VerticalOffset = -3;
    Style().DefFontDef[0].VerticalOffset = VerticalOffsetUnset;
    // With 1 the simplified raise of 4 applies and with 2 the traditional raise of 6; with 0 the
    // result is 6, the larger of the two.
    const int chineseRaise[][2] = {{1, 4}, {2, 6}, {0, 6}};   // OutputChars, raise
    for (const auto& c : chineseRaise) {
        doc.OutputChars = qint8(c[0]);
        EXPECT_EQ(doc.GetWordChineseRaise(0), c[1]) << c[0];
    }
    EXPECT_EQ(doc.GetWordRomRaise(0), -3);
    EXPECT_EQ(doc.GetWordDefRaise(0), 0);   // an unset raise lifts nothing

    // The document has a single word, so these are the nearest indexes on either side of it.
    for (int index : {-1, 1}) {
        EXPECT_EQ(doc.GetWordChineseRaise(index), 0);
        EXPECT_EQ(doc.GetWordRomRaise(index), 0);
        EXPECT_EQ(doc.GetWordDefRaise(index), 0);
        TBWFont font;
        doc.GetWordRomFont(index, font);
        // For a bad index the font comes back unset and not as the document default, so a caller
        // can tell that there was no word.
        EXPECT_TRUE(IsFontUnset(font));
    }
}
