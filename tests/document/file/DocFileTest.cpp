// The document file: key order, defaults of missing keys, normalisations,
// a full round trip, files and their checks.
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

#include "foundation/fonts/FontText.h"
#include "tests/document/file/DocFileFixture.h"

namespace {

// The keys come back in the order the ini object holds them. The callers depend on that: they
// compare whole lists, so a key that moved, went missing or was added fails the test.
QStringList Keys(const TBWIniFile& ini, const QString& section)
{
    return ini.ReadSection(section);
}

} // namespace

TEST_F(DocFileTest, SectionsAndKeysComeInTheirOrder)
{
    TBWDocument& doc = Doc();
    doc.UserProperties = {"Project=Demo"};
    doc.DefLanguages = {};
    // Only index 0 has a language, so the expected keys hold DefLanguage1 and no other DefLanguage
    // entry. A second language here would need its key in the list below.
    doc.DefLanguages[0] = "English";
    AddPlainWords(2);
    const QStringList lines = SavedLines();
    const TBWIniFile ini = IniOf(lines);
    QStringList sections = {"Document properties", "User document properties", "Page layout"};
    // Styles are numbered from 0 without gaps, so the expected list grows with the styles of a new
    // document instead of fixing their count.
    for (int i = 0; i < doc.GetParStyleCount(); ++i)
        sections.append(QStringLiteral("Paragraph style %1").arg(i));
    EXPECT_EQ(ini.ReadSections(), sections);
    EXPECT_EQ(Keys(ini, "Document properties"),
              QStringList({"Title", "Author", "ChineseMain", "ChineseSub", "Romanization1", "Romanization2",
                           "DefLanguage1", "YiBuAdjustments", "OutputChars", "OutputRom", "OutputDefLang",
                           "OutputMonoColor", "OutputInvertLines", "OutputToneColorsChin", "OutputToneColorsRom",
                           "ToneColorsMand", "ToneColorsCant", "SegmentChinOnlyText", "SelFirstWord", "SelLastWord",
                           "PreviewZoom", "AutoRefreshLinks", "ExportLinks", "ReferencesStyle",
                           "PunctNextToMainText", "ShowFullRomWithChin", "NotesAtPageBottom",
                           "ParagraphStyleCount", "WordCount"}));
    EXPECT_EQ(Keys(ini, "Page layout"),
              QStringList({"PaperSize", "PaperWidth", "PaperHeight", "Portrait", "MarginTop", "MarginBottom",
                           "MarginLeft", "MarginRight", "MirrorMargins", "HeadFootDiffFirst", "HeadFootDiffSecond",
                           "HeadFootDiffOddEven", "HeaderFromEdge", "HeaderTextFirst", "HeaderTextSecond",
                           "HeaderTextOdd", "HeaderTextEven", "HeaderFontFirst", "HeaderFontSecond",
                           "HeaderFontOdd", "HeaderFontEven", "FooterFromEdge", "FooterTextFirst",
                           "FooterTextSecond", "FooterTextOdd", "FooterTextEven", "FooterFontFirst",
                           "FooterFontSecond", "FooterFontOdd", "FooterFontEven", "ShowLineNumbers",
                           "ShowWordNumbers", "ShowCharNumbers"}));
    EXPECT_EQ(Keys(ini, "Paragraph style 0"),
              QStringList({"StyleName", "Alignment", "IndentLeft", "IndentRight", "IndentFirstLine",
                           "ParagraphType", "SpaceAbove", "SpaceBelow", "LineSpacing", "IgnoreSpaceAtPageTop",
                           "BorderWidthLeft", "BorderWidthRight", "BorderWidthTop", "BorderWidthBottom",
                           "BorderSpaceFromText", "BorderColor", "KeepWithNext", "KeepLinesTogether",
                           "PageBreakBefore", "DefaultCaps", "DefaultFontStyle", "DefFontSimpNormal",
                           "DefFontSimpBold", "DefFontSimpItalic", "DefFontTradNormal", "DefFontTradBold",
                           "DefFontTradItalic", "DefFontRomNormal", "DefFontRomBold", "DefFontRomItalic",
                           "DefFontDefNormal", "DefFontDefBold", "DefFontDefItalic", "Tabs"}));
    // Each section is followed by an empty line; the words follow the last.
    EXPECT_EQ(lines.first(), "[Document properties]");
    // WordLines takes all lines after the marker, so two words must give exactly two lines, with
    // no empty line at the end that would read back as a third word.
    EXPECT_EQ(WordLines(lines).size(), 2);
    EXPECT_EQ(lines[lines.indexOf("[Words]") - 1], "");
}

TEST_F(DocFileTest, MissingKeysTakeTheirDefaults)
{
    TBWDocument& doc = Doc();
    // Each setting is first moved away from its default. Otherwise a load that left a missing
    // key's field alone would pass unnoticed.
    doc.SetAutoRefreshLinks(false);
    doc.SetExportLinks(false);
    doc.SetPunctNextToMainText(false);
    doc.SetNotesAtPageBottom(false);
    doc.SetReferencesItalic(true);
    doc.SetOutputToneColorsDef(true);
    doc.SetPreviewZoom(300);
    // This loads straight into the changed document, without the reset that Reload makes, so the
    // defaults checked below must be put there by the load itself.
    doc.LoadFromStrings({"[Document properties]", "Title=T", "[Words]", ""}, true);
    EXPECT_TRUE(doc.AutoRefreshLinks);
    EXPECT_TRUE(doc.ExportLinks);
    EXPECT_TRUE(doc.PunctNextToMainText);
    EXPECT_TRUE(doc.NotesAtPageBottom);
    EXPECT_TRUE(doc.ReferencesBold);
    EXPECT_FALSE(doc.ReferencesItalic);
    EXPECT_FALSE(doc.OutputToneColorsDef);
    EXPECT_EQ(doc.PreviewZoom, 150);
    EXPECT_EQ(doc.OutputDefLang, -1);
    EXPECT_EQ(doc.ToneColorsMand, DefaultToneColors);
    EXPECT_EQ(doc.Words.Count(), 1);   // the empty line is an empty word
}

TEST_F(DocFileTest, ScriptsSchemesAndSlotsAreNormalised)
{
    // A second script equal to the first is dropped: 1 with 1 gives 1 and 0. An unknown main
    // script, 7, becomes 1, and the second script 2 stays. An unknown first scheme, 99, ends with
    // both schemes at 0. A second scheme depends on the first: 1 with 3 loses the 3, while 1 with
    // 26 keeps both.
    struct TCase {
        QStringList keys;
        quint8 main, sub, rom1, rom2;
    } cases[] = {
        {{"ChineseMain=1", "ChineseSub=1"}, 1, 0, 0, 0},
        {{"ChineseMain=2", "ChineseSub=1"}, 2, 1, 0, 0},
        {{"ChineseMain=7", "ChineseSub=2"}, 1, 2, 0, 0},
        {{"ChineseMain=1", "Romanization1=99", "Romanization2=21"}, 1, 0, 0, 0},
        {{"ChineseMain=1", "Romanization1=1", "Romanization2=3"}, 1, 0, 1, 0},
        {{"ChineseMain=1", "Romanization1=1", "Romanization2=26"}, 1, 0, 1, 26},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.keys.join(' ').toStdString());
        Reload(QStringList{"[Document properties]"} + c.keys);
        EXPECT_EQ(Doc().ChineseMain, c.main);
        EXPECT_EQ(Doc().ChineseSub, c.sub);
        EXPECT_EQ(Doc().Romanization1, c.rom1);
        EXPECT_EQ(Doc().Romanization2, c.rom2);
    }
}

TEST_F(DocFileTest, UsedDefinitionSlotsArePacked)
{
    TBWDocument& doc = Doc();
    doc.DefLanguages = {};
    // The array counts from 0, but definitions and OutputDefLang count from 1. Index 1 is
    // therefore slot 2 and index 4 is slot 5, the two slots filled on the word below.
    doc.DefLanguages[1] = "English";
    doc.DefLanguages[4] = "German";
    doc.SetOutputDefLang(5);
    AddWord("a")->SetDefinition(2, "first");
    doc.Words[0]->SetDefinition(5, "fifth");
    const QStringList lines = SavedLines();
    const TBWIniFile ini = IniOf(lines);
    EXPECT_EQ(ini.ReadString("Document properties", "DefLanguage1", ""), "English");
    EXPECT_EQ(ini.ReadString("Document properties", "DefLanguage2", ""), "German");
    // Packing moves slot 2 to 1 and slot 5 to 2, so the output choice 5 must be written as 2. If
    // it stayed 5, it would point at an empty slot after loading.
    EXPECT_EQ(ini.ReadInteger("Document properties", "OutputDefLang", 0), 2);
    Reload(lines);
    EXPECT_EQ(doc.DefLanguages[0], "English");
    EXPECT_EQ(doc.DefLanguages[1], "German");
    EXPECT_EQ(doc.OutputDefLang, 2);
    // The definitions move together with their languages: the text set in slot 2 is now in slot 1,
    // still under English.
    EXPECT_EQ(doc.Words[0]->GetDefinition(1), "first");
    EXPECT_EQ(doc.Words[0]->GetDefinition(2), "fifth");
}

TEST_F(DocFileTest, ToneColourLists)
{
    // Red is the low byte of a colour, so the name Red is 0x0000FF, and a value after a dollar
    // sign is read as hexadecimal. Places left empty or not reached are filled: "Black,Red" sets
    // two colours and the other five are supplied. The last case names eight colours, of which the
    // first seven count.
    struct TCase {
        QString text;
        TToneColors expected;
    } cases[] = {
        {"", DefaultToneColors},
        {"Black,Red", {0x000000, 0x0000FF, 0x0099FF, 0x669933, 0xFF6633, 0x666666, 0x800080}},
        {"Red,,Red", {0x0000FF, 0x0000FF, 0x0000FF, 0x669933, 0xFF6633, 0x666666, 0x800080}},
        {"$00123456,Red,Red,Red,Red,Red,Red,Red", {0x123456, 0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Both keys get the same text, since the two lists are read by the same rules and both
        // have seven places in memory.
        Reload({"[Document properties]", "ChineseMain=1", "ToneColorsMand=" + c.text, "ToneColorsCant=" + c.text});
        EXPECT_EQ(Doc().ToneColorsMand, c.expected);
        EXPECT_EQ(Doc().ToneColorsCant, c.expected);
    }
    // Written: six names for Mandarin, seven for Cantonese.
    const TBWIniFile ini = IniOf(SavedLines());
    // Five commas separate six names. The seventh Mandarin colour exists in memory but does not
    // reach the file, so a test that changes it cannot expect it back.
    EXPECT_EQ(ini.ReadString("Document properties", "ToneColorsMand", "").count(','), 5);
    EXPECT_EQ(ini.ReadString("Document properties", "ToneColorsCant", "").count(','), 6);
}

TEST_F(DocFileTest, PageSizesComeBack)
{
    // A custom size that matches a known one takes its code: 612 by 792 becomes code 1, and so
    // does 792.004 by 612 in landscape, so the match allows for turned sides and a small
    // difference. Custom without sides gives code 3 with its own measures. Names are matched
    // whatever their case, and a width of 1e300 is held to 100000.
    struct TCase {
        QStringList keys;
        quint8 code;
        bool portrait;
        float width, height;   // stored, oriented as read
    } cases[] = {
        {{"PaperSize=Custom", "PaperWidth=800", "PaperHeight=500", "Portrait=0"}, 0, false, 800, 500},
        {{"PaperSize=Custom", "PaperWidth=612", "PaperHeight=792"}, 1, true, 612, 792},
        {{"PaperSize=Custom", "PaperWidth=792.004", "PaperHeight=612", "Portrait=0"}, 1, false, 792.004f, 612},
        {{"PaperSize=Custom"}, 3, true, 595.2756f, 841.8898f},
        {{"PaperSize=large tablet"}, 7, true, -1, -1},
        {{"PaperSize=Custom", "PaperWidth=1e300", "PaperHeight=500"}, 0, true, 100000, 500},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.keys.join(' ').toStdString());
        Reload(QStringList{"[Page layout]"} + c.keys);
        const TBWPageLayout& page = Doc().PageLayout;
        EXPECT_EQ(page.PaperSize, c.code);
        EXPECT_EQ(page.Portrait, c.portrait);
        // A width of -1 marks a case whose sides are not checked, only its code and orientation.
        if (c.width > 0) {
            EXPECT_NEAR(page.PaperWidth, c.width, 0.01);
            EXPECT_NEAR(page.PaperHeight, c.height, 0.01);
        }
    }
    // A landscape custom page is written as it is printed.
    Doc().SetPaperSize(0);
    Doc().SetPaperWidth(500);
    Doc().SetPaperHeight(800);
    // The sides were set as 500 by 800 before the page was turned. The file must hold the turned
    // page, so the longer side, 800, is written as the width.
    Doc().SetPortrait(false);
    const TBWIniFile ini = IniOf(SavedLines());
    EXPECT_EQ(ini.ReadString("Page layout", "PaperWidth", ""), "800");
    EXPECT_EQ(ini.ReadString("Page layout", "PaperHeight", ""), "500");
}

TEST_F(DocFileTest, FloatsUseAPointWhateverTheLocaleAndReadCommas)
{
    const QLocale saved;
    // German writes a decimal comma, so a writer that followed the default locale would give
    // "12,5" here. The default is shared by the whole process.
    QLocale::setDefault(QLocale(QLocale::German));
    Doc().SetMarginLeft(12.5f);
    Doc().ParStyles[0].IndentLeft = 1.25f;
    const QStringList lines = SavedLines();
    // The locale is put back right after saving, before the first check, so that neither the
    // reading below nor later tests run under German.
    QLocale::setDefault(saved);
    EXPECT_EQ(IniOf(lines).ReadString("Page layout", "MarginLeft", ""), "12.5");
    EXPECT_EQ(IniOf(lines).ReadString("Paragraph style 0", "IndentLeft", ""), "1.25");
    Reload(lines);
    // Exact comparison works because 12.5, 1.25, 10.75 and 3.5 have exact binary forms. A value
    // such as 0.1 would need a tolerance or a float literal.
    EXPECT_EQ(Doc().PageLayout.MarginLeft, 12.5f);
    EXPECT_EQ(Doc().ParStyles[0].IndentLeft, 1.25f);
    // An old file written under a comma locale.
    Reload({"[Page layout]", "PaperSize=A4", "MarginLeft=10,75", "MarginTop=nan", "[Paragraph style 0]",
            "SpaceBelow=3,5"});
    EXPECT_EQ(Doc().PageLayout.MarginLeft, 10.75f);
    // "nan" parses as a number in many readers, but a margin must be finite, so the value is
    // passed over and the margin is 72.
    EXPECT_EQ(Doc().PageLayout.MarginTop, 72.0f);
    EXPECT_EQ(Doc().ParStyles[0].SpaceBelow, 3.5f);
}

TEST_F(DocFileTest, StyleValuesAreRoundedToSixDecimals)
{
    Doc().ParStyles[1].SpaceAbove = 0.1f;   // 0.100000001490116 as a double
    // As a double this is about 1.149999976. Rounded to six decimals it becomes 1.15, so the file
    // holds the number as it was typed and not the noise of the float.
    Doc().ParStyles[1].LineSpacing = 1.15f;
    const TBWIniFile ini = IniOf(SavedLines());
    EXPECT_EQ(ini.ReadString("Paragraph style 1", "SpaceAbove", ""), "0.1");
    EXPECT_EQ(ini.ReadString("Paragraph style 1", "LineSpacing", ""), "1.15");
}

TEST_F(DocFileTest, BorderSpaceAndColourFollowTheWidths)
{
    Reload({"[Paragraph style 0]", "BorderSpaceFromText=9", "BorderColor=255", "[Paragraph style 1]",
            "BorderWidthTop=2", "BorderSpaceFromText=9", "BorderColor=255"});
    // Style 0 has no border width, so its space and colour are not taken from the file and stand
    // at 4 and 0. In style 1 a single width, at the top, is enough to keep both values.
    EXPECT_EQ(Doc().ParStyles[0].BorderSpaceFromText, 4.0f);
    EXPECT_EQ(Doc().ParStyles[0].BorderColor, 0u);
    EXPECT_EQ(Doc().ParStyles[1].BorderSpaceFromText, 9.0f);
    EXPECT_EQ(Doc().ParStyles[1].BorderColor, 255u);
}

TEST_F(DocFileTest, EveryStyleComesBackUpToTheLimit)
{
    Reload({"[Paragraph style 150]", "StyleName=Late", "[Paragraph style 999]", "StyleName=Beyond",
            "[Paragraph style 09]", "StyleName=Padded"});
    // Number 150 is the highest one accepted here, which makes 151 styles counting from 0. Number
    // 999 adds nothing. The assertion must hold before index 150 is used below.
    ASSERT_EQ(Doc().GetParStyleCount(), 151);
    EXPECT_EQ(Doc().ParStyles[150].StyleName, "Late");
    // The section "09" is not taken for style 9, so "Padded" appears nowhere. Entry 9 exists only
    // because the list was filled up to 150.
    EXPECT_EQ(Doc().ParStyles[9].StyleName, "");        // a new, empty entry
    EXPECT_EQ(Doc().ParStyles[1].StyleName, "Heading 1");   // not named by the file: kept
}

TEST_F(DocFileTest, ControlCharactersNeverBreakTheFile)
{
    TBWDocument& doc = Doc();
    doc.SetTitle("Line\none");
    doc.SetAuthor("Tab\there");
    // Each control character becomes one space, so CR LF gives two. Written as it stands, this
    // text would put a "[Words]" line inside the page layout and end the ini part early.
    doc.SetHeaderText(0, "a\r\n[Words]");
    doc.ParStyles[0].StyleName = "S\nX";
    // The second entry has no name before its equals sign and is left out of the file, so one
    // property comes back from two.
    doc.UserProperties = {"Key=multi\nline", "=no name"};
    AddWord("w")->SetLeadingText("x\ty\n");
    const QStringList lines = SavedLines();
    Reload(lines);
    EXPECT_EQ(doc.Title, "Line one");
    EXPECT_EQ(doc.Author, "Tab here");
    EXPECT_EQ(doc.PageLayout.HeaderText[0], "a  [Words]");
    EXPECT_EQ(doc.ParStyles[0].StyleName, "S X");
    EXPECT_EQ(doc.UserProperties, QStringList({"Key=multi line"}));
    ASSERT_EQ(doc.Words.Count(), 1);
    // In a word line the control characters are removed, not replaced by spaces: a tab there
    // separates fields and a line break would start another word.
    EXPECT_EQ(doc.Words[0]->Data.LeadingText, "xy");
}

// A value or font name that begins or ends with a control character: what
// is read back is saved as it was read, so the file stays the same.
TEST_F(DocFileTest, ValuesEndingInControlCharactersSaveAsTheyWereRead)
{
    TBWDocument& doc = Doc();
    doc.SetTitle("\x01Title\t");
    // The literal is split because a hex escape takes every hex digit that follows. Joined, the A
    // of Author would be read as part of the escape.
    doc.SetAuthor("\x1f" "Author");
    doc.SetHeaderText(2, "\nPage {PageNum}\x02");
    doc.PageLayout.FooterFont[2].Name = "\x03Serif";
    doc.ParStyles[0].StyleName = "Body\x04";
    doc.ParStyles[0].DefFontSimp[0].Name = "\x05Noto Sans\x06";
    doc.UserProperties = {"\x07Key = \x08value\x09"};
    AddWord("w");
    const QStringList saved = SavedLines();
    Reload(saved);
    // The second save is made from the values that were read, such as "Title". Anything the first
    // save left at the end of a value, even a space, and the reading cut off, would show here as a
    // difference.
    EXPECT_EQ(SavedLines(), saved);
    EXPECT_EQ(doc.Title, "Title");
    EXPECT_EQ(doc.ParStyles[0].DefFontSimp[0].Name, "Noto Sans");
    // Spaces around the equals sign go as well as the control characters, so the name and the
    // value are both trimmed.
    EXPECT_EQ(doc.UserProperties, QStringList({"Key=value"}));
}

TEST_F(DocFileTest, AWordLineThatLooksLikeASectionStaysAWord)
{
    // The first "[Words]" line ends the ini part for good. The section header and title that come
    // after it are words, so the title stays "Mine" and three words are counted.
    Reload({"[Document properties]", "ChineseMain=1", "Title=Mine", "[Words]", "\t[Document properties]\tx\t",
            "[Document properties]", "Title=Other"});
    EXPECT_EQ(Doc().Title, "Mine");
    ASSERT_EQ(Doc().Words.Count(), 3);
    // The line starts with a tab, which leaves its first field empty and puts the bracketed text
    // in the second field, the one for leading text.
    EXPECT_EQ(Doc().Words[0]->Data.LeadingText, "[Document properties]");
}

// Every field the file keeps, set to a value other than the default, comes
// back after a save, a reset and a load.
TEST_F(DocFileTest, AFullDocumentRoundTrips)
{
    TBWDocument& doc = Doc();
    doc.SetChineseMain(1);
    doc.SetChineseSub(2);
    doc.SetRomanization1(2);
    doc.SetRomanization2(22);
    doc.DefLanguages = {};
    doc.DefLanguages[0] = "English";
    doc.DefLanguages[1] = "German";
    doc.SetTitle("Title");
    doc.SetAuthor("Author");
    doc.SetOutputChars(2);
    doc.SetOutputRom(22);
    doc.SetOutputDefLang(2);
    doc.SetOutputMonoColor(0x123456);
    doc.SetOutputInvertLines(true);
    doc.SetOutputToneColorsChin(true);
    doc.SetOutputToneColorsRom(true);
    doc.SetOutputToneColorsDef(true);
    doc.ToneColorsMand[3] = 0x00FF00;
    // Index 6 is the seventh colour, which is written for Cantonese only. The Mandarin colour
    // changed above is therefore one of the first six.
    doc.ToneColorsCant[6] = 0x0000FF;
    doc.SetSegmentChinOnlyText(true);
    doc.YiBuAdjustments = 2;
    doc.SetPreviewZoom(222);
    doc.SetAutoRefreshLinks(false);
    doc.SetExportLinks(false);
    doc.SetReferencesItalic(true);
    doc.SetShowFullRomWithChin(false);
    doc.SetPunctNextToMainText(false);
    doc.SetDualPDFOutput(true);
    doc.SetNotesAtPageBottom(false);
    doc.UserProperties = {"Project=Demo", "Version=2"};

    doc.SetPaperSize(4);
    doc.SetPortrait(false);
    doc.SetMarginTop(11);
    doc.SetMarginBottom(12);
    doc.SetMarginLeft(13.5f);
    doc.SetMarginRight(14);
    doc.SetMirrorMargins(true);
    doc.SetHeadFootDiffFirst(true);
    doc.SetHeadFootDiffSecond(true);
    doc.SetHeadFootDiffOddEven(true);
    doc.SetHeaderFromEdge(15);
    doc.SetFooterFromEdge(16);
    TBWFont font = doc.PageLayout.HeaderFont[0];
    font.Name = "Arial";
    font.Size = 9;
    for (int kind = 0; kind < PageKindCount; ++kind) {
        // Each page kind gets its own text, so a header or footer read into the wrong kind changes
        // the second save.
        doc.SetHeaderText(kind, QStringLiteral("H%1").arg(kind));
        doc.SetFooterText(kind, QStringLiteral("F%1").arg(kind));
        doc.SetHeaderFont(kind, font);
        doc.SetFooterFont(kind, font);
    }
    doc.SetShowLineNumbers(true);
    doc.SetShowWordNumbers(true);
    doc.SetShowCharNumbers(true);

    TBWParStyle extra = doc.ParStyles[0];
    extra.StyleName = "Extra style";
    extra.Alignment = 2;
    extra.ParagraphType = 1;
    extra.IndentLeft = 1.5f;
    extra.IndentRight = 2.5f;
    extra.IndentFirstLine = -3;
    extra.SpaceAbove = 4;
    extra.SpaceBelow = 5;
    extra.LineSpacing = 1.5f;
    extra.IgnoreSpaceAtPageTop = false;
    extra.BorderWidthLeft = 1;
    extra.BorderWidthRight = 2;
    extra.BorderWidthTop = 3;
    extra.BorderWidthBottom = 4;
    extra.BorderSpaceFromText = 6;
    extra.BorderColor = 0x00FF00;
    extra.KeepWithNext = extra.KeepLinesTogether = extra.PageBreakBefore = true;
    extra.DefaultCaps = 2;
    extra.DefaultFontStyle = 2;
    extra.DefFontSimp[1].Size = 33;
    extra.DefFontRom[2].VerticalOffset = 3;
    // A new document has nine styles, so this one gets index 9, the number the second word refers
    // to below.
    doc.ParStyles.append(extra);

    TBWWord* w = AddWord(u"看了"_s, u"看了"_s, "kan4le5", "hon3liu5");
    w->SetSuffixLength(1);
    w->SetLeadingText("\"Quote");
    w->SetTrailingText(",");
    // The part before the ampersand is the reading and the part after it the alternative, which is
    // checked on its own after the load.
    w->SetMandarinField("kan4le5&kan4le");
    w->SetDefinition(1, "see");
    w->SetDefinition(2, "sehen");
    w->SetBold(true);
    w->SetSuperscript(true);
    w->SetLocked(true);
    w->SetChecked(true);
    w->SetSourceDivision(true);
    w->SetFontSizeRatio(150);
    w->Data.FontSimp.Edit([](TBWFont& f) { f.InUse = true; f.Name = "SimHei"; f.Size = 20; });
    w->Data.FontRom.Edit([](TBWFont& f) { f.InUse = true; f.Name = "Arial"; f.Size = 10; });
    w->SetTabsBefore(2);
    w->SetInvisibleStop(true);
    w->SetFootnoteSource(true);
    w->SetCapitalization(3);
    w->SetIsReference(true);
    w->SetIsSymbol(true);
    w->SetNoSpaceAfter(true);
    w->SetKeepWithNext(true);
    w->SetSectionID(1);
    w->SetChapterID(2);
    w->SetItemID(3);
    w->Range.Edit().BookmarkName = "Intro";
    w->Range.Edit().GlobalBookmark = true;
    w->Range.Edit().InOutline = true;
    w->Range.Edit().OutlineLevel = 4;
    w->Range.Edit().LinkTarget = "Target";
    w->Range.Edit().LinkStartCode = 2;
    w->Range.Edit().LinkEndCode = 3;
    TBWWord* end = AddWord("end", "end");
    end->SetEndParagraph(true);
    end->SetParStyleIndex(9);
    TBWParStyle over = extra;
    // The override differs from its style in alignment, 1 against 2. Equal values would hide a
    // load that took the style and lost the override.
    over.Alignment = 1;
    doc.ParOverrides = {over};
    end->SetParOverride(0);
    end->SetPageBreak(true);
    end->SetItalic(true);

    const QStringList lines = SavedLines();
    TBWDocument& back = Doc();
    Reload(lines);
    // Comparing the two saves covers everything that is written, but a field that is neither
    // written nor read would pass. The single checks below look at the values themselves for that
    // reason.
    EXPECT_EQ(SavedLines(), lines);   // everything the file holds came back

    EXPECT_EQ(back.Title, "Title");
    EXPECT_EQ(back.ChineseSub, 2);
    EXPECT_EQ(back.Romanization2, 22);
    EXPECT_EQ(back.OutputDefLang, 2);
    EXPECT_EQ(back.OutputMonoColor, 0x123456u);
    EXPECT_TRUE(back.ReferencesItalic);
    EXPECT_EQ(back.YiBuAdjustments, 2);
    EXPECT_EQ(back.ToneColorsCant[6], 0x0000FFu);
    EXPECT_EQ(back.UserProperties, QStringList({"Project=Demo", "Version=2"}));
    EXPECT_EQ(back.PageLayout.PaperSize, 4);
    EXPECT_FALSE(back.PageLayout.Portrait);
    EXPECT_EQ(back.PageLayout.MarginLeft, 13.5f);
    EXPECT_EQ(back.PageLayout.FooterFont[3].Name, "Arial");
    ASSERT_EQ(back.GetParStyleCount(), 10);
    EXPECT_EQ(back.ParStyles[9].StyleName, "Extra style");
    EXPECT_EQ(back.ParStyles[9].BorderColor, 0x00FF00u);
    EXPECT_EQ(back.ParStyles[9].DefFontRom[2].VerticalOffset, 3);
    ASSERT_EQ(back.Words.Count(), 2);
    // The words are fetched from the list again, since the pointers used while filling the
    // document belong to words from before the reset.
    const TBWWord* r = back.Words[0];
    EXPECT_EQ(r->GetMainText(), u"看了"_s);
    EXPECT_EQ(r->GetSuffixLength(), 1);
    EXPECT_EQ(r->Data.MandarinAlt, "kan4le");
    EXPECT_EQ(r->Data.LeadingText, "\"Quote");
    EXPECT_TRUE(r->Data.Bold && r->Data.Superscript && r->Data.Locked && r->Data.Checked);
    EXPECT_EQ(r->Data.FontSimp->Name, "SimHei");
    EXPECT_EQ(r->Data.TabsBefore, 2);
    EXPECT_EQ(r->Data.Capitalization, 3);
    EXPECT_EQ(r->Range->BookmarkName, "Intro");
    EXPECT_TRUE(r->Range->GlobalBookmark);
    EXPECT_EQ(r->Range->OutlineLevel, 4);
    EXPECT_EQ(r->Range->LinkEndCode, 3);
    EXPECT_EQ(r->Data.ItemID, 3);
    const TBWWord* e = back.Words[1];
    EXPECT_TRUE(e->Data.PageBreak && e->Data.Italic);
    EXPECT_EQ(e->GetParStyleIndex(), 9);
    // The load may number the overrides in its own way, so only a valid index is required, and it
    // has to be valid before it is used on the next line.
    ASSERT_GE(e->Data.ParOverride, 0);
    EXPECT_EQ(back.ParOverrides[e->Data.ParOverride].Alignment, 1);
}

TEST_F(DocFileTest, FilesAreWrittenWithBomAndCrLfAndLoadedWithTheirName)
{
    AddWord("w");
    const QString path = FilePath("a.bwdoc");
    QString error;
    ASSERT_TRUE(Doc().SaveToFile(path, true, false, true, true, true, &error)) << error.toStdString();
    EXPECT_TRUE(Doc().Saved);
    EXPECT_EQ(Doc().FileName, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the line ends arrive as the bytes on disk and CR LF
    // can be told from a bare LF.
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF[Document properties]\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    Doc().ResetToNew();
    ASSERT_TRUE(Doc().LoadFromFile(path, true, &error)) << error.toStdString();
    EXPECT_EQ(Doc().Words.Count(), 1);
    EXPECT_EQ(Doc().FileName, path);
    EXPECT_TRUE(Doc().Saved);
    // Saved and LayoutDirty are separate marks: a document just loaded has nothing to save but
    // still has to be laid out.
    EXPECT_TRUE(Doc().LayoutDirty);
}

TEST_F(DocFileTest, AFailedSaveKeepsNameAndMark)
{
    AddWord("w");
    Doc().FileName = "old.bwdoc";
    QString error;
    // The folder does not exist and saving does not create it, so the write fails. The name and
    // the saved mark may change only after a successful write.
    EXPECT_FALSE(Doc().SaveToFile(FilePath("missing/folder/a.bwdoc"), true, false, true, true, true, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Doc().FileName, "old.bwdoc");
    EXPECT_FALSE(Doc().Saved);
}

TEST_F(DocFileTest, ForeignAndDamagedFilesAreRefusedBeforeAnythingChanges)
{
    // The first case gives its length, 12, because a byte array made from a plain literal would
    // end at the zero byte. The last two promise more words in WordCount than they hold: three
    // against one, and two with no word section at all. Each message is a fragment that the error
    // must contain.
    struct TCase {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"binary", QByteArray("[Words]\r\n\0\r\n", 12), "binary"},
        {"latin1", "[Document properties]\r\nTitle=\xE9t\xE9\r\n", "UTF-8"},
        {"foreign", "just some text\r\n[Other]\r\nA=1\r\n", "neither"},
        {"cut", "[Document properties]\r\nChineseMain=1\r\nWordCount=3\r\n\r\n[Words]\r\n\ta\t\r\n", "3 words"},
        {"cut before words", "[Document properties]\r\nChineseMain=1\r\nWordCount=2\r\n", "2 words"},
    };
    AddWord("kept");
    Doc().SetTitle("Open");
    const QStringList before = SavedLines();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = FilePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        QString error;
        EXPECT_FALSE(Doc().LoadFromFile(path, true, &error));
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.message))) << error.toStdString();
        // The open document is compared after every case, so a load that changed something before
        // refusing the file is caught at the file that did it.
        EXPECT_EQ(SavedLines(), before);
    }
    QString error;
    EXPECT_FALSE(Doc().LoadFromFile(FilePath("none.bwdoc"), true, &error));
    EXPECT_TRUE(error.contains("could not be read")) << error.toStdString();
}

// Seeded mutations of a saved document: each is refused with a message or
// loaded; none crashes, and a refused file leaves the document as it was.
TEST_F(LegacyFileTest, MutatedFilesAreRefusedOrLoaded)
{
    // Thirty words make six paragraphs, ending at words 4, 9 and so on up to 29. The fixture with
    // character tables is needed because a mutation can destroy the document properties, and the
    // languages are then guessed from the words.
    for (int i = 0; i < 30; ++i) {
        TBWWord* w = AddWord(QStringLiteral("w%1").arg(i), QString(), "wo3");
        w->SetEndParagraph(i % 5 == 4);
        w->SetBold(i % 3 == 0);
    }
    // Word 4 ends the first paragraph and carries the override, which is a copy of style 0 with
    // another alignment, so the file holds override data for the mutations to hit.
    Doc().ParOverrides = {Doc().ParStyles[0]};
    Doc().Words[4]->SetParOverride(0);
    Doc().ParOverrides[0].Alignment = 2;
    const QString good = FilePath("good.bwdoc");
    ASSERT_TRUE(Doc().SaveToFile(good, false, false, true, true, true));
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray original = file.readAll();
    file.close();

    // Every run takes a new seed, and the trace prints it when a check fails. Putting that number
    // here repeats the same mutations.
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(QStringLiteral("seed %1").arg(seed).toStdString());
    QRandomGenerator random(seed);
    const QString path = FilePath("mutated.bwdoc");
    // A fresh open document, made again only after a file was loaded.
    auto openDocument = [&] {
        Doc().ResetToNew();
        AddWord("open");
        return SavedLines();
    };
    QStringList before = openDocument();
    int refused = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        QByteArray bytes = original;
        // Splitting at LF leaves the CR at the end of each piece, so joining with LF restores the
        // other lines byte for byte.
        QList<QByteArray> lines = bytes.split('\n');
        switch (random.bounded(4)) {
        case 0:
            // The upper bound is excluded, so one to three bytes are changed. A byte may be given
            // the value it already had, which leaves a good file.
            for (int n = random.bounded(1, 4); n > 0; --n)
                bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
            break;
        // The new length is below the old one, so at least one byte is cut, and the file can end
        // up empty.
        case 1: bytes.truncate(random.bounded(int(bytes.size()))); break;
        case 2:
            lines.removeAt(random.bounded(int(lines.size())));
            bytes = lines.join('\n');
            break;
        default: {
            const int at = random.bounded(int(lines.size()));
            lines.insert(at, lines[at]);
            bytes = lines.join('\n');
        }
        }
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        QString error;
        // A successful load has replaced the open document, so a fresh one is made and its saved
        // form recorded. After a refusal the same document serves again, which is what lets the
        // comparison below find a partial change.
        if (Doc().LoadFromFile(path, true, &error)) {
            before = openDocument();
            continue;
        }
        ++refused;
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(SavedLines(), before);
    }
    // Without a single refusal the checks on refused files would never have run, and the test
    // would pass without having shown anything.
    EXPECT_GT(refused, 0);
}

TEST_F(DocFileTest, DefaultFilesAreReadByTheNextNewDocument)
{
    TBWDocument& doc = Doc();
    doc.ParStyles[0].StyleName = "My normal";
    doc.SetMarginLeft(33);
    AddWord("unsaved");
    // The mark has to be clear already, or the check after the two saves could not show that
    // writing the defaults leaves it alone.
    ASSERT_FALSE(doc.Saved);
    ASSERT_TRUE(doc.SaveDefaultStyles());
    ASSERT_TRUE(doc.SaveDefaultPageLayout());
    EXPECT_FALSE(doc.Saved);
    EXPECT_TRUE(doc.FileName.isEmpty());
    // The reset reads both default files, the styles and the page layout, but takes over no words,
    // name or unsaved mark.
    doc.ResetToNew();
    EXPECT_EQ(doc.ParStyles[0].StyleName, "My normal");
    EXPECT_EQ(doc.PageLayout.MarginLeft, 33.0f);
    EXPECT_TRUE(doc.Saved);
    EXPECT_TRUE(doc.FileName.isEmpty());
    EXPECT_EQ(doc.Words.Count(), 0);
}
