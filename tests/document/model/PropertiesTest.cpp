// Property setters, output names, colour overrides and tone colours.
#include <gtest/gtest.h>

#include <functional>

#include "tests/document/DocumentFixture.h"

// Runs the property setters of a document and checks both the stored value and its effects:
// whether Saved is cleared, which other options change with it, and which names or colours are
// derived from it. Some settings belong to the view and leave Saved alone. Output names and tone
// colours are worked out on request from the current choices, with fallbacks when nothing is
// chosen. Fields are assigned directly wherever a test needs a start value without a setter's side
// effects.
TEST_F(DocumentTest, PropertySettersClearSavedOnlyOnAChange)
{
    struct TCase {
        const char* name;
        std::function<void(TBWDocument&)> set;
        // True if the first call is expected to clear Saved; repeating the call with the same
        // value must never do so.
        bool clearsSaved;
    } cases[] = {
        {"OutputChars", [](TBWDocument& d) { d.SetOutputChars(0); }, true},
        {"OutputRom", [](TBWDocument& d) { d.SetOutputRom(26); }, true},
        {"OutputMonoColor", [](TBWDocument& d) { d.SetOutputMonoColor(0); }, true},
        {"OutputDefLang", [](TBWDocument& d) { d.SetOutputDefLang(4); }, true},
        {"OutputDefLang none", [](TBWDocument& d) { d.SetOutputDefLang(12); }, false},
        {"OutputInvertLines", [](TBWDocument& d) { d.SetOutputInvertLines(true); }, true},
        {"OutputToneColorsRom", [](TBWDocument& d) { d.SetOutputToneColorsRom(true); }, true},
        {"SegmentChinOnlyText", [](TBWDocument& d) { d.SetSegmentChinOnlyText(true); }, true},
        {"NotesAtPageBottom", [](TBWDocument& d) { d.SetNotesAtPageBottom(true); }, true},
        {"Author", [](TBWDocument& d) { d.SetAuthor("Me"); }, true},
        {"ReferencesItalic", [](TBWDocument& d) { d.SetReferencesItalic(true); }, true},
        {"Title", [](TBWDocument& d) { d.SetTitle("T"); }, false},
        {"DualPDFOutput", [](TBWDocument& d) { d.SetDualPDFOutput(true); }, false},
        {"HighlightUnchecked", [](TBWDocument& d) { d.SetHighlightUnchecked(true); }, false},
        {"SelectionColor", [](TBWDocument& d) { d.SetSelectionColor(1); }, false},
        {"PreviewZoom", [](TBWDocument& d) { d.SetPreviewZoom(90); }, false},
        {"Printing", [](TBWDocument& d) { d.SetPrinting(true); }, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh document for each case puts the property back to its default, so the first call
        // is a real change wherever one is expected.
        FreeDocuments();
        TBWDocument& doc = Doc();
        c.set(doc);
        EXPECT_EQ(doc.Saved, !c.clearsSaved);
        doc.Saved = true;
        c.set(doc);
        EXPECT_TRUE(doc.Saved) << "the same value again";
    }
}

TEST_F(DocumentTest, SettersWithSideEffects)
{
    TBWDocument& doc = Doc();
    // Bold and italic references exclude each other: turning one on turns the other off.
    doc.SetReferencesItalic(true);
    EXPECT_FALSE(doc.ReferencesBold);
    doc.SetReferencesBold(true);
    EXPECT_FALSE(doc.ReferencesItalic);

    // Both options are turned off first, because showing the full romanization is expected to
    // bring the punctuation option back on.
    doc.SetShowFullRomWithChin(false);
    doc.SetPunctNextToMainText(false);
    doc.Saved = true;
    doc.SetShowFullRomWithChin(true);
    EXPECT_TRUE(doc.PunctNextToMainText);
    EXPECT_FALSE(doc.Saved);

    doc.LayoutDirty = false;
    // Zoom is held between 10 and 400, and a change makes the layout dirty.
    doc.SetPreviewZoom(5);
    EXPECT_EQ(doc.PreviewZoom, 10);
    EXPECT_TRUE(doc.LayoutDirty);
    doc.SetPreviewZoom(1000);
    EXPECT_EQ(doc.PreviewZoom, 400);

    // Slot 0 does not exist and is stored as -1, the value for no definition language.
    doc.SetOutputDefLang(0);
    EXPECT_EQ(doc.OutputDefLang, -1);

    AddPlainWords(2);
    // The pending marks are cleared so that a mark found at the end can only come from the change
    // of mode.
    for (TBWWord* word : doc.Words)
        word->SetYiBuPending(false);
    doc.YiBuAdjustments = 0;   // a change of mode marks the words
    doc.SetYiBuAdjustments(1);
    EXPECT_TRUE(doc.Words.GetItem(1)->YiBuPending);
}

TEST_F(DocumentTest, OutputNames)
{
    TBWDocument& doc = Doc();
    doc.DefLanguages = {"English", "german", "", "", "", "", "", "", "", ""};
    struct TCase {
        int slot;
        const char* abbrev;
    } langs[] = {{1, "E"}, {2, "GE"}, {3, ""}, {-1, ""}};
    // English is shortened to "E", another language to its first two letters in capitals, as
    // "german" to "GE". An empty slot or no slot gives an empty text.
    for (const TCase& c : langs) {
        doc.SetOutputDefLang(c.slot);
        EXPECT_EQ(doc.GetOutputDefLangAbbrev(), c.abbrev) << c.slot;
    }
    // English is recognized in whatever case it is written, while the full name is returned as
    // typed.
    doc.DefLanguages[0] = "eNgLiSh";
    doc.SetOutputDefLang(1);
    EXPECT_EQ(doc.GetOutputDefLangAbbrev(), "E");
    EXPECT_EQ(doc.GetOutputDefLangName(), "eNgLiSh");

    struct TRom {
        quint8 scheme;
        const char *name, *abbrev;
    } roms[] = {{rsPinyinDigits, "Mandarin Pinyin (1-5)", "Pi"},
                {rsPinyinMarks, "Mandarin Pinyin", "Pi"},
                {rsJyutping, "Cantonese Jyutping (LSHK)", "LSHK"}};
    // Both Pinyin variants share one abbreviation; only the full name tells digits from marks.
    for (const TRom& c : roms) {
        doc.SetOutputRom(c.scheme);
        EXPECT_EQ(doc.GetOutputRomName(), c.name);
        EXPECT_EQ(doc.GetOutputRomAbbrev(), c.abbrev);
    }

    doc.SetOutputChars(2);
    EXPECT_EQ(doc.GetOutputScriptName(), "Traditional Chinese");
    EXPECT_EQ(doc.GetOutputScriptAbbrev(), "CH");
    doc.SetOutputChars(1);
    EXPECT_EQ(doc.GetOutputScriptAbbrev(), "CHS");
    doc.SetOutputChars(0);
    EXPECT_TRUE(doc.GetOutputScriptName().isEmpty());
}

TEST_F(DocumentTest, ColorOverrides)
{
    TBWDocument& doc = Doc();
    EXPECT_FALSE(doc.HasColorOverrides());
    // With no override present, switching them on starts with tone colours for the Chinese text.
    doc.SetColorOverrides(true);
    EXPECT_TRUE(doc.OutputToneColorsChin);
    // This leaves the definition's tone colours as the sole override, a choice the next call must
    // not replace.
    doc.SetOutputToneColorsChin(false);
    doc.SetOutputToneColorsDef(true);
    doc.SetColorOverrides(true);   // overrides exist: nothing changes
    EXPECT_TRUE(doc.OutputToneColorsDef);
    EXPECT_FALSE(doc.OutputToneColorsChin);
    // 0 is black and counts as an override, as the unset state has its own value, ColorUnset.
    // Switching overrides off has to remove this one too.
    doc.SetOutputMonoColor(0);
    doc.SetColorOverrides(false);
    EXPECT_FALSE(doc.HasColorOverrides());
}

TEST_F(DocumentTest, ToneColors)
{
    TBWDocument& doc = Doc();
    // Each table gets one distinct value, so a result shows which table it came from: 1 is
    // Mandarin, 2 Cantonese and 99 the caller's fallback.
    doc.ToneColorsMand.fill(1);
    doc.ToneColorsCant.fill(2);
    // Mandarin tones end at 5, so 6 gives the fallback, whereas in Cantonese 6 is a valid tone.
    EXPECT_EQ(doc.GetToneColor(6, true, 99), 99u);
    EXPECT_EQ(doc.GetToneColor(5, true, 99), 1u);
    EXPECT_EQ(doc.GetToneColor(6, false, 99), 2u);
    EXPECT_EQ(doc.GetToneColor(-1, false, 99), 99u);

    // The scheme is looked up in order: the output romanization, then the document's primary one,
    // then the program options. 0 means not set at each step.
    doc.OutputRom = 0;
    doc.Romanization1 = rsYaleMarks;
    EXPECT_EQ(doc.GetToneColorScheme(), rsYaleMarks);
    EXPECT_EQ(doc.GetActiveToneColors()[0], 2u);
    doc.OutputRom = rsPinyinMarks;
    EXPECT_EQ(doc.GetActiveToneColors()[0], 1u);
    doc.OutputRom = 0;
    doc.Romanization1 = 0;
    GetOptions()->RomanizationScheme = rsJyutping;
    EXPECT_EQ(doc.GetToneColorScheme(), rsJyutping);
    GetOptions()->RomanizationScheme = 0;
    EXPECT_EQ(doc.GetToneColorScheme(), 0);
}
