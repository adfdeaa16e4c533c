// Word lines: fields, attribute codes written and read, paragraph overrides.
#include <gtest/gtest.h>

#include "tests/document/file/DocFileFixture.h"

namespace {

// The codes field of the only word of the lines.
QString CodesOf(const QStringList& lines)
{
    // The word's line comes last in the saved lines and its codes are the part before the first
    // tab, so this works only while the document holds one word.
    return lines.last().section(u'\t', 0, 0);
}

} // namespace

TEST_F(DocFileTest, CodesAreWrittenInOrderAndReadBack)
{
    // Each case sets attributes on a fresh word and names the exact codes expected, in the order
    // they are written, which need not be the order of the setters.
    struct TCase {
        const char* name;
        std::function<void(TBWWord&)> set;
        QString codes;
    } cases[] = {
        {"bold superscript", [](TBWWord& w) { w.SetBold(true); w.SetSuperscript(true); }, "\\b\\up"},
        {"italic", [](TBWWord& w) { w.SetItalic(true); }, "\\i"},
        {"marks", [](TBWWord& w) { w.SetLocked(true); w.SetChecked(true); w.SetSourceDivision(true); }, "\\cl\\ch\\sg"},
        {"size", [](TBWWord& w) { w.SetFontSizeRatio(250); }, "\\s250"},
        {"page break in a paragraph", [](TBWWord& w) { w.SetPageBreak(true); }, "\\l\\pb"},
        {"kept, paragraph end", [](TBWWord& w) { w.SetKeepWithNext(true); w.SetEndParagraph(true); }, "\\p0"},
        {"kept", [](TBWWord& w) { w.SetKeepWithNext(true); }, "\\j"},
        {"tabs, stop, note", [](TBWWord& w) { w.SetTabsBefore(3); w.SetInvisibleStop(true); w.SetFootnoteSource(true); },
         "\\t3\\z\\fn"},
        {"capitals", [](TBWWord& w) { w.SetCapitalization(5); }, "\\gc"},
        {"reference, symbol, no space",
         [](TBWWord& w) { w.SetIsReference(true); w.SetIsSymbol(true); w.SetNoSpaceAfter(true); }, "\\x\\sym\\nsa"},
        {"ids", [](TBWWord& w) { w.SetSectionID(0); w.SetChapterID(12); w.SetItemID(7); }, "\\st0\\cp12\\im7"},
        {"global bookmark in outline",
         [](TBWWord& w) {
             // The name In\tro is written without its backslash, and the global flag adds "$" in
             // front, which gives "$Intro"; outline level 2 becomes \pdf2.
             w.Range.Edit().BookmarkName = "In\\tro";
             w.Range.Edit().GlobalBookmark = true;
             w.Range.Edit().InOutline = true;
             w.Range.Edit().OutlineLevel = 2;
         },
         "\\pdf2\\bm{\"$Intro\"}"},
        {"link", [](TBWWord& w) { w.Range.Edit().LinkTarget = "T"; w.Range.Edit().LinkStartCode = 1; }, "\\lrs1\\lnk{\"T\"}"},
        {"font with a backslash",
         [](TBWWord& w) {
             // Unlike the bookmark name above, a font name keeps its backslash.
             w.Data.FontDef.Edit([](TBWFont& f) { f.InUse = true; f.Name = "A\\B"; f.Size = 12; });
         },
         "\\fd{\"A\\B\", 12, Normal, Unset}"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting anew keeps the case's word the only one, as CodesOf needs.
        Doc().ResetToNew();
        c.set(*AddWord("w"));
        const QStringList lines = SavedLines();
        // For the font only the start of the code up to the name is compared; the rest of it is
        // covered by the round trip below.
        if (QString(c.name) != "font with a backslash")
            EXPECT_EQ(CodesOf(lines), c.codes);
        else
            EXPECT_TRUE(CodesOf(lines).startsWith("\\fd{\"A\\B\"")) << CodesOf(lines).toStdString();
        Reload(lines);
        // The saved forms are compared, not the words: In\tro comes back as Intro, yet writes the
        // same line again.
        EXPECT_EQ(SavedLines(), lines);
    }
}

TEST_F(DocFileTest, CodesReadOnlyInTheirExactForm)
{
    // A code that is ignored leaves its attribute at the default: no tabs, size 100, style 0, not
    // bold. So \p12345678901234 gives style 0, whereas a size out of range is still taken and
    // moved to the limit, 5 becoming 10.
    struct TCase {
        QString codes;
        int tabs, size, style;
        bool bold;
    } cases[] = {
        {"\\t03\\s1.5\\B", 0, 100, 0, false},      // leading zero, fraction, upper case: ignored
        {"\\t2000000000\\s5", 100, 10, 0, false},  // tabs capped, size clamped
        {"\\ b \\p3", 0, 100, 3, true},            // blanks around a code are tolerated
        {"\\p12345678901234", 0, 100, 0, false},   // beyond int: ignored
        {"\\unknown\\pX\\", 0, 100, 0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.codes.toStdString());
        // The codes are the first field and the main text is the third, hence the two tabs before
        // "w".
        Reload({"[Document properties]", "ChineseMain=1", "[Words]", c.codes + "\t\tw\t"});
        // The count is asserted first because the next line takes the word at index 0.
        ASSERT_EQ(Doc().Words.Count(), 1);
        const TBWWord* w = Doc().Words[0];
        EXPECT_EQ(w->Data.TabsBefore, c.tabs);
        EXPECT_EQ(w->Data.SizePercent, c.size);
        EXPECT_EQ(w->GetParStyleIndex(), c.style);
        EXPECT_EQ(w->Data.Bold, c.bold);
    }
}

TEST_F(DocFileTest, MainTextSuffixMarks)
{
    // The last "+" of the field is the mark: it is taken out, and what follows it is the suffix.
    // "a+b+c" gives "a+bc" with a suffix of 1, the "c"; in "C++" nothing follows the last "+", so
    // the suffix is 0 and one "+" is lost.
    struct TCase {
        QString field;
        QString main;
        int suffix;
    } cases[] = {
        {u"看+了"_s, u"看了"_s, 1},
        {"a+b+c", "a+bc", 1},
        {"C++", "C+", 0},   // an old file's text without a mark after its own "+"
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        Reload({"[Document properties]", "ChineseMain=1", "[Words]", "\t\t" + c.field + "\t"});
        EXPECT_EQ(Doc().Words[0]->GetMainText(), c.main);
        EXPECT_EQ(Doc().Words[0]->GetSuffixLength(), c.suffix);
    }
    // Texts holding "+" come back whole.
    for (const auto& [text, suffix] : {std::pair{QString("C++"), 0}, {QString("a+b"), 1}, {QString("ab+"), 1}}) {
        SCOPED_TRACE(text.toStdString());
        Doc().ResetToNew();
        // A text with a "+" of its own needs a mark when it is saved, even with suffix 0: "C++"
        // written bare would be read as "C+", as in the table above.
        AddWord(text)->SetSuffixLength(suffix);
        Reload(SavedLines());
        EXPECT_EQ(Doc().Words[0]->GetMainText(), text);
        // In "ab+" the suffix is the "+" itself. The text survives the round trip, but the suffix
        // length comes back as 0.
        EXPECT_EQ(Doc().Words[0]->GetSuffixLength(), text == "ab+" ? 0 : suffix);
    }
}

TEST_F(DocFileTest, ParagraphOverridesAreWrittenAsTheirDifferences)
{
    TBWDocument& doc = Doc();
    TBWWord* w = AddWord("w");
    w->SetEndParagraph(true);
    w->SetParStyleIndex(2);
    // The override starts as a copy of the word's own style 2, so the alignment is the only
    // difference, and the only key written.
    TBWParStyle over = doc.ParStyles[2];
    over.Alignment = 2;
    doc.ParOverrides = {over};
    w->SetParOverride(0);
    EXPECT_EQ(CodesOf(SavedLines()), "\\p2{Alignment=2}");

    // Puts the alignment back to the style's value, which leaves the name as the one difference to
    // be written.
    over.Alignment = doc.ParStyles[2].Alignment;
    // Keys are separated by ";", so a value holding one is written with its key inside quotes, and
    // its own quotes are doubled.
    over.StyleName = "My \"style\"; here";
    doc.ParOverrides = {over};
    const QStringList lines = SavedLines();
    EXPECT_EQ(CodesOf(lines), "\\p2{\"StyleName=My \"\"style\"\"; here\"}");
    Reload(lines);
    ASSERT_EQ(Doc().ParOverrides.size(), 1);
    EXPECT_EQ(Doc().ParOverrides[0].StyleName, "My \"style\"; here");
    // The alignment was not in the line, so the reader has to take it from style 2.
    EXPECT_EQ(Doc().ParOverrides[0].Alignment, Doc().ParStyles[2].Alignment);

    // Without the styles in the file every key of the override is written.
    QStringList bare;
    Doc().SaveToStrings(bare, true, false, false, true);
    // Counting separators is enough to tell all keys from a few differences, and does not tie the
    // test to the exact list of keys.
    EXPECT_GT(CodesOf(bare).count(';'), 30);
}

TEST_F(DocFileTest, FieldsFollowTheDocumentsLanguages)
{
    TBWDocument& doc = Doc();
    doc.SetChineseMain(2);
    doc.SetChineseSub(1);
    doc.SetRomanization1(22);
    doc.SetRomanization2(2);
    // Emptying the list first leaves English as the one definition language, so a line ends with a
    // single definition field.
    doc.DefLanguages = {};
    doc.DefLanguages[0] = "English";
    TBWWord* w = AddWord(u"说"_s, u"說"_s, "shuo1", "syut3");
    w->SetDefinition(1, "speak");
    // Replaces the reading "syut3" given to AddWord; the field is written as set, with its "&".
    w->SetCantoneseField("syut3&");
    // Counted from 0, field 2 is the main text, traditional because ChineseMain is 2, and field 4
    // the simplified sub text. The two romanizations follow in the order of their settings,
    // Cantonese for 22 before Mandarin for 2, then the definition.
    EXPECT_EQ(WordLines(SavedLines()), QStringList({u"\t\t說\t\t说\tsyut3&\tshuo1\tspeak"_s}));
    // Fewer fields leave texts empty; more are ignored.
    Reload({"[Document properties]", "ChineseMain=2", "ChineseSub=1", "Romanization1=22", "Romanization2=2",
            "DefLanguage1=English", "[Words]", u"\t\t說"_s, u"\t\t說\t\t说\ta\tb\tc\td\te"_s});
    // The first line stops after field 2, so the sub text in field 4 is empty. In the second line
    // "a" and "b" are the romanizations and "c" the one definition; "d" and "e" have no field to
    // go to.
    EXPECT_EQ(Doc().Words[0]->Data.Simplified, "");
    EXPECT_EQ(Doc().Words[1]->GetDefinition(1), "c");
}
