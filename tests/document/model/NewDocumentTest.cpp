// A new document: the settings' defaults, fonts, page layout and styles.
#include <gtest/gtest.h>

#include "tests/document/DocumentFixture.h"

// Checks what a document contains right after a reset: values read from the settings, fixed
// defaults, page layout and the built-in paragraph styles. The settings are put in place before
// Doc() is called, since the document copies them when it is reset and then keeps its own values.
// Resetting a used document has to give the same state as a new one. The style tests also cover
// lookup by index and by name.
TEST_F(DocumentTest, ResetToNewReadsTheSettingsDefaults)
{
    UseSettings({"[Document Editor Defaults]", "DefaultMainLang=2", "DefaultMainRom=21", "DefaultSubLang=1",
                 "DefaultSubRom=1", "DefaultDefLangs=English;;German;", "DefaultInvertLines=1",
                 "[Romanization]", "YiBuTones=2", "[Document Editor]", "ToneColorsMand=Black,Blue,Blue,Blue,Blue,Blue"});
    TBWDocument& doc = Doc();
    EXPECT_EQ(doc.ChineseMain, 2);
    EXPECT_EQ(doc.Romanization1, 21);
    EXPECT_EQ(doc.ChineseSub, 1);
    EXPECT_EQ(doc.Romanization2, 1);
    EXPECT_EQ(doc.GetDefLanguageName(1), "English");
    // The empty entry between the two semicolons still takes up slot 2, so German keeps number 3.
    EXPECT_FALSE(doc.IsDefLanguageUsed(2));
    EXPECT_EQ(doc.GetDefLanguageName(3), "German");
    EXPECT_TRUE(doc.OutputInvertLines);
    // The output choices follow the document's own: main script, primary romanization and first
    // definition language in use.
    EXPECT_EQ(doc.OutputChars, 2);
    EXPECT_EQ(doc.OutputRom, 21);
    EXPECT_EQ(doc.OutputDefLang, 1);
    EXPECT_EQ(doc.YiBuAdjustments, 2);
    EXPECT_EQ(doc.ToneColorsMand[1], 0xFF0000u);   // blue as 0x00BBGGRR
    // The settings name colours for Mandarin only, so the Cantonese table falls back to the
    // defaults.
    EXPECT_EQ(doc.ToneColorsCant, DefaultToneColors);
}

TEST_F(DocumentTest, ANewDocumentsFixedDefaults)
{
    TBWDocument& doc = Doc();
    EXPECT_TRUE(doc.Saved);
    EXPECT_FALSE(doc.LayoutDirty);
    EXPECT_TRUE(doc.Title.isEmpty());
    EXPECT_TRUE(doc.FileName.isEmpty());
    EXPECT_EQ(doc.PreviewZoom, 150);
    EXPECT_EQ(doc.CaretMode, 2);
    EXPECT_EQ(doc.SelectionColor, 0xEACAB6u);
    EXPECT_EQ(doc.OutputMonoColor, ColorUnset);
    EXPECT_TRUE(doc.ReferencesBold && !doc.ReferencesItalic && doc.AutoRefreshLinks && doc.ExportLinks);
    EXPECT_TRUE(doc.PunctNextToMainText && doc.ShowFullRomWithChin);
    // Colours are stored as 0x00BBGGRR, which makes this one red and the next one blue.
    EXPECT_EQ(doc.DefaultFonts[dfRomanization][1].Color, 0x0000FFu);
    EXPECT_EQ(doc.DefaultFonts[dfDefinition][2].Color, 0xFF0000u);
    EXPECT_EQ(doc.DefaultFonts[dfTraditional][0].Color, 0u);

    const TBWPageLayout& page = doc.PageLayout;
    EXPECT_EQ(page.PaperSize, 3);
    EXPECT_TRUE(page.Portrait);
    EXPECT_EQ(page.MarginLeft, 72);
    EXPECT_EQ(page.HeaderFromEdge, 36);
    EXPECT_EQ(page.FooterText[pkOdd], "|{PageNum}");
    EXPECT_EQ(page.HeaderFont[pkFirst].Color, 0u);
    EXPECT_EQ(page.HeaderFont[pkFirst].ToneColor, ColorUnset);
    // Header fonts take their name from the first definition font.
    EXPECT_EQ(page.HeaderFont[pkFirst].Name, doc.DefaultFonts[dfDefinition][0].Name);

    // Reset again after use: words, selection and marks are those of a new document.
    AddPlainWords(8);
    // Selection, title and paragraph overrides are all moved off their defaults first, so that the
    // reset has something to undo.
    doc.SelectWord(5, false);
    doc.SetTitle("Old");
    doc.ParOverrides.append(TBWParStyle());
    doc.ResetToNew();
    EXPECT_EQ(doc.Words.Count(), 0);
    EXPECT_TRUE(doc.ParOverrides.isEmpty());
    EXPECT_TRUE(doc.Title.isEmpty());
    // An empty document reports -1 as its first selected word, so words are needed to see that the
    // selection went back from 5 to 0.
    AddPlainWords(8);
    EXPECT_EQ(doc.GetSelFirstWord(), 0);
}

TEST_F(DocumentTest, TheNineDefaultStyles)
{
    TBWDocument& doc = Doc();
    ASSERT_EQ(doc.GetParStyleCount(), 9);
    const QStringList names = {"Normal", "Heading 1", "Heading 2", "Subheading 1", "Subheading 2",
                               "Paranote 1", "Footnote 1", "Indent", "Caption"};
    // Order matters as well as names, since styles are addressed by index.
    for (int i = 0; i < 9; ++i) {
        TBWParStyle style;
        doc.GetParStyle(i, style);
        EXPECT_EQ(style.StyleName, names[i]);
        EXPECT_EQ(style.SpaceBelow, 12.0f);
        EXPECT_TRUE(style.Tabs.isEmpty());
    }
    TBWParStyle style;
    doc.GetParStyle(4, style);
    EXPECT_EQ(style.DefFontSimp[1].Size, 15.4f);
    EXPECT_EQ(style.DefFontDef[2].Size, 8.8f);
    EXPECT_EQ(style.Alignment, 0);
    EXPECT_EQ(style.DefaultFontStyle, 1);
    doc.GetParStyle(0, style);
    EXPECT_EQ(style.DefFontRom[0].Size, doc.DefaultFonts[dfRomanization][0].Size);
    doc.GetParStyle(8, style);
    EXPECT_EQ(style.BorderWidthLeft, 1);
    EXPECT_EQ(style.BorderColor, 0x808080u);
    EXPECT_EQ(style.IndentRight, 8.0f);
    // An index past the end yields the first style instead of failing.
    doc.GetParStyle(99, style);
    EXPECT_EQ(style.StyleName, "Normal");

    // Letter case is ignored, but the whole name has to match: "Heading" alone finds nothing.
    EXPECT_EQ(doc.FindParStyle("heading 2"), 2);
    EXPECT_EQ(doc.FindParStyle("Heading"), -1);
    EXPECT_EQ(doc.GetNewStyleName(), "Style 1");
    // Two names are now taken, the second in lower case. The next free number is 3, so the search
    // for a new name ignores case too.
    doc.ParStyles[1].StyleName = "Style 1";
    doc.ParStyles[2].StyleName = "style 2";
    EXPECT_EQ(doc.GetNewStyleName(), "Style 3");
}

TEST_F(DocumentTest, InitParStyleGivesAPlainStyle)
{
    TBWParStyle style;
    // The style is filled with values beforehand, which shows that the call clears old content and
    // does not merely set defaults.
    style.StyleName = "x";
    style.Tabs.append(TBWDocTab());
    InitParStyle(style);
    EXPECT_TRUE(style.StyleName.isEmpty());
    EXPECT_TRUE(style.Tabs.isEmpty());
    EXPECT_TRUE(style.IgnoreSpaceAtPageTop);
    EXPECT_EQ(style.BorderSpaceFromText, 4.0f);
    EXPECT_EQ(style.DefFontSimp[0].Color, 0u);
    EXPECT_FALSE(style.DefFontTrad[0].Name.isEmpty());
}
