// The DOCX export: the package, run and paragraph properties, fields,
// links, breaks and a failing write.
#include <gtest/gtest.h>

#include <QDir>

#include "document/export/DocxProperties.h"
#include "tests/document/export/DocxExportFixture.h"
#include "tests/support/LimitedMemoryRun.h"
#include "tests/support/QtPrinters.h"

namespace {

// The children a writer puts into an element (closed, so that its last
// empty element is complete).
template <typename TWrite>
QString ParProps(TWrite write)
{
    // The children are written inside a wrapper element x, because a stream writer holds back the
    // end of an empty element until something follows it. Closing the wrapper completes the last
    // child.
    QByteArray data;
    QXmlStreamWriter xml(&data);
    xml.writeStartElement(u"x"_s);
    write(xml);
    xml.writeEndElement();
    // Cuts the wrapper off again: 4 characters for its end tag and 3 for its start tag. Without
    // children the writer makes one self-closing tag of 4 characters, so chopping leaves nothing
    // and the result is an empty string. The base-against-base check of the override test relies
    // on this.
    return QString::fromUtf8(data).chopped(4).mid(3);
}

// The export tests below build their expected runs with this same writer, so they check where the
// properties stand and which font they come from. The literal property values are pinned in
// RunPropertiesInSchemaOrder alone.
QString RunProps(const TBWFont& font, TColor mono, quint8 code, bool superscript)
{
    return ParProps([&](QXmlStreamWriter& xml) { WriteDocxRunProps(font, xml, mono, code, superscript); });
}


// Sets the four fields that the run property cases vary and leaves the rest of the font at its
// defaults.
TBWFont Font(const QString& name, float size, quint8 style, TColor colour)
{
    TBWFont font;
    font.Name = name;
    font.Size = size;
    font.Style = style;
    font.Color = colour;
    return font;
}

} // namespace

// A TColor holds blue, green and red from the high byte to the low one, so 0x00CC8811 is written
// as 1188cc, with its bytes reversed. Both special values give auto, while a plain 0 is black and
// must not be taken for unset.
TEST(DocxProperties, ColoursAreAutoOrLowerCaseRgb)
{
    const std::pair<TColor, const char*> cases[] = {
        {AutomaticColor, "auto"}, {ColorUnset, "auto"}, {0x00000000, "000000"},
        {0x00CC8811, "1188cc"},   {0x000000FF, "ff0000"},
    };
    for (auto [colour, expected] : cases) {
        QString text;
        ColorToDocx(colour, text);
        EXPECT_EQ(text, QString::fromLatin1(expected)) << colour;
    }
}

TEST(DocxProperties, RunPropertiesInSchemaOrder)
{
    const QString fonts = u"<w:rFonts w:ascii=\"F\" w:cs=\"F\" w:eastAsia=\"F\" w:hAnsi=\"F\"/>"_s;
    struct TCase {
        TBWFont Font;
        TColor Mono;
        quint8 Code;
        bool Superscript;
        QString Expected;
    };
    // Sizes are written in half points: 10.5 gives 21, and 12.25 gives 24.5, which comes out as
    // 24. A set mono colour replaces the font's own, as in the second case, where 0x00FF0000 gives
    // 0000ff. The bold and italic codes add to the font's style: an italic font with dbiBold has
    // both, and so has a bold font with dbiItalic. The superscript argument raises a run whose
    // font has no such style.
    const TCase cases[] = {
        {Font(u"F"_s, 10.5f, 0, 0x000000FF), ColorUnset, dbiFont, false,
         u"<w:b w:val=\"false\"/><w:i w:val=\"false\"/><w:color w:val=\"ff0000\"/><w:sz w:val=\"21\"/>"
         "<w:vertAlign w:val=\"baseline\"/>"_s},
        {Font(u"F"_s, 12.25f, fsItalic | fsSubscript, 0), 0x00FF0000, dbiBold, false,
         u"<w:b w:val=\"true\"/><w:i w:val=\"true\"/><w:color w:val=\"0000ff\"/><w:sz w:val=\"24\"/>"
         "<w:vertAlign w:val=\"subscript\"/>"_s},
        {Font(u"F"_s, 9, fsBold, AutomaticColor), ColorUnset, dbiItalic, true,
         u"<w:b w:val=\"true\"/><w:i w:val=\"true\"/><w:color w:val=\"auto\"/><w:sz w:val=\"18\"/>"
         "<w:vertAlign w:val=\"superscript\"/>"_s},
    };
    // The comparison is of the whole string, so a change in the order of the properties fails as
    // well as a wrong value.
    for (const TCase& c : cases)
        EXPECT_EQ(RunProps(c.Font, c.Mono, c.Code, c.Superscript), fonts + c.Expected);
}

TEST(DocxProperties, ParagraphPropertiesInTwipsAndSchemaOrder)
{
    // Lengths in points are multiplied by 20: 18 gives 360, 3.5 gives 70, and a negative first
    // line stays negative, -9 giving -180. Line spacing counts in 240ths of a line, so 1.5 gives
    // 360. Border widths are in eighths of a point, 1 giving 8, and the text distance of 4.5 is
    // written as the whole number 4. The sides without a width are written as none.
    TBWParStyle style;
    style.Alignment = 2;
    style.IndentLeft = 18;
    style.IndentRight = 3.5f;
    style.IndentFirstLine = -9;
    style.SpaceAbove = 6;
    style.SpaceBelow = 12;
    style.LineSpacing = 1.5f;
    style.KeepWithNext = true;
    style.BorderWidthTop = 1;
    style.BorderWidthRight = 20;   // 160 eighths, clamped to 96
    style.BorderSpaceFromText = 4.5f;
    style.BorderColor = 0x00112233;
    EXPECT_EQ(ParProps([&](QXmlStreamWriter& xml) { WriteDocxParProps(style, xml); }),
              u"<w:keepNext/><w:pBdr>"
              "<w:top w:val=\"single\" w:sz=\"8\" w:space=\"4\" w:color=\"332211\"/>"
              "<w:left w:val=\"none\"/><w:bottom w:val=\"none\"/>"
              "<w:right w:val=\"single\" w:sz=\"96\" w:space=\"4\" w:color=\"332211\"/></w:pBdr>"
              "<w:spacing w:before=\"120\" w:after=\"240\" w:lineRule=\"auto\" w:line=\"360\" "
              "w:beforeAutospacing=\"0\" w:afterAutospacing=\"0\"/>"
              "<w:ind w:left=\"360\" w:right=\"70\" w:firstLine=\"-180\"/><w:jc w:val=\"end\"/>"_s);
    // A default style writes neither w:keepNext nor w:pBdr, but spacing, indents and alignment are
    // written even when they are zero. Single spacing gives 240.
    EXPECT_EQ(ParProps([&](QXmlStreamWriter& xml) { WriteDocxParProps(TBWParStyle(), xml); }),
              u"<w:spacing w:before=\"0\" w:after=\"0\" w:lineRule=\"auto\" w:line=\"240\" "
              "w:beforeAutospacing=\"0\" w:afterAutospacing=\"0\"/>"
              "<w:ind w:left=\"0\" w:right=\"0\" w:firstLine=\"0\"/><w:jc w:val=\"start\"/>"_s);
}

TEST(DocxProperties, OverrideWritesOnlyTheGroupsThatDiffer)
{
    // The base sets two things that an override may have to take back, keep-with-next and a top
    // border. The first override inherits both and differs in its alignment, so neither may show
    // up in its output.
    TBWParStyle base;
    base.KeepWithNext = true;
    base.BorderWidthTop = 1;
    TBWParStyle centred = base;
    centred.Alignment = 1;
    EXPECT_EQ(ParProps([&](QXmlStreamWriter& xml) { WriteDocxParOverride(centred, base, xml); }),
              u"<w:jc w:val=\"center\"/>"_s);
    // Clearing what the style sets must be written, or the style's value stays.
    TBWParStyle cleared;
    // With the spacing equal to the base's, the w:spacing group has to stay out of the expected
    // text.
    cleared.LineSpacing = base.LineSpacing;
    EXPECT_EQ(ParProps([&](QXmlStreamWriter& xml) { WriteDocxParOverride(cleared, base, xml); }),
              u"<w:keepNext w:val=\"false\"/><w:pBdr><w:top w:val=\"none\"/><w:left w:val=\"none\"/>"
              "<w:bottom w:val=\"none\"/><w:right w:val=\"none\"/></w:pBdr>"_s);
    // A style compared with itself has no differing group, so nothing is written.
    EXPECT_EQ(ParProps([&](QXmlStreamWriter& xml) { WriteDocxParOverride(base, base, xml); }), QString());
}

TEST_F(DocxExportTest, PackageHoldsTheEntriesInOrderAndEveryPartParses)
{
    AddPlainWords(2);
    // Mirrored margins are switched on so that the settings part has an element to look for.
    Doc().PageLayout.MirrorMargins = true;
    const QMap<QString, QString> parts = Export();
    // Names has to be read after Export, which fills it in archive order. The returned map is
    // sorted by its keys and could not show the order of the entries.
    EXPECT_EQ(Names, (QStringList{u"[Content_Types].xml"_s, u"docProps/app.xml"_s, u"docProps/core.xml"_s,
                                  u"word/document.xml"_s, u"word/settings.xml"_s, u"word/styles.xml"_s,
                                  u"word/_rels/document.xml.rels"_s, u"_rels/.rels"_s}));
    for (const QString& name : Names) {
        const QString& text = parts[name];
        EXPECT_TRUE(text.startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"_s)) << name.toStdString();
        // atEnd also becomes true at the first parse error, so the loop ends on malformed XML too,
        // and hasError then tells the two endings apart.
        QXmlStreamReader reader(text);
        while (!reader.atEnd())
            reader.readNext();
        EXPECT_FALSE(reader.hasError()) << name.toStdString() << ": " << reader.errorString().toStdString();
    }
    const QString core = parts[u"docProps/core.xml"_s];
    // The same fixed time is expected in two elements, so the package must not carry the moment at
    // which the test happens to run.
    EXPECT_EQ(core.count(u">2014-11-05T08:15:00Z<"_s), 2);
    EXPECT_TRUE(core.contains(u"<dc:creator>Brushwell</dc:creator>"_s));
    EXPECT_TRUE(parts[u"word/settings.xml"_s].contains(u"<w:mirrorMargins/>"_s));
    EXPECT_TRUE(parts[u"word/_rels/document.xml.rels"_s].contains(u"Id=\"rId2\""_s));
    EXPECT_TRUE(parts[u"[Content_Types].xml"_s].contains(
        u"PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument."
        "wordprocessingml.document.main+xml\""_s));
    const QString styles = parts[u"word/styles.xml"_s];
    // The blank after the element's name keeps the enclosing w:styles from being counted. Two
    // words are too few for a character style to be added, unlike the 20 words of
    // RepeatedRunFormatsGoIntoCharacterStyles.
    EXPECT_EQ(styles.count(u"<w:style "_s), 1);
    EXPECT_FALSE(styles.contains(u"w:basedOn"_s));
}

TEST_F(DocxExportTest, SectionPropertiesInTwips)
{
    AddPlainWords(1);
    // With PaperSize 0 the page takes the width and height given here. In twips, 20 to the point,
    // 595 by 842 becomes 11900 by 16840, a margin of 72 becomes 1440 and a header distance of 35.4
    // becomes 708.
    Doc().PageLayout.PaperSize = 0;
    Doc().PageLayout.PaperWidth = 595;
    Doc().PageLayout.PaperHeight = 842;
    Doc().PageLayout.Portrait = true;
    Doc().PageLayout.MarginTop = 72;
    Doc().PageLayout.HeaderFromEdge = 35.4f;
    const QString document = Export().value(u"word/document.xml"_s);
    EXPECT_TRUE(document.contains(u"<w:pgSz w:w=\"11900\" w:h=\"16840\" w:orient=\"portrait\"/>"_s)) << document.toStdString();
    EXPECT_TRUE(document.contains(u"w:top=\"1440\""_s));
    EXPECT_TRUE(document.contains(u"w:header=\"708\""_s));
    EXPECT_TRUE(document.contains(u"w:gutter=\"0\"/>"_s));
}

TEST_F(DocxExportTest, CharactersOnlyGivesPlainRunsWithoutSpaces)
{
    AddWord(u"我"_s, u"我"_s, u"wo3"_s);
    AddWord(u"好"_s, u"好"_s, u"hao3"_s);
    // One line of characters with neither reading nor definition needs no field, so the words are
    // expected as plain text runs. The slot of -1 leaves the definition languages alone.
    ShowLines(1, rsNone, -1);
    Doc().SegmentChinOnlyText = false;
    const QString body = Body();
    EXPECT_TRUE(body.contains(u"<w:t>我</w:t>"_s));
    EXPECT_TRUE(body.contains(u"<w:t>好</w:t>"_s));
    EXPECT_FALSE(body.contains(u"<w:t xml:space=\"preserve\"> </w:t>"_s));
    EXPECT_FALSE(body.contains(u"w:fldChar"_s));
    Doc().SegmentChinOnlyText = true;
    // Body exports the document anew at each call, so the changed option takes effect here. Each
    // of the two words now brings one blank, the last word included.
    EXPECT_EQ(Body().count(u"<w:t xml:space=\"preserve\"> </w:t>"_s), 2);
}

TEST_F(DocxExportTest, RubyFieldRaisesTheReadingAndKeepsItsCommas)
{
    GetOptions()->UseRubyFields = true;
    // The comma in the reading is the point of this word: a comma separates the arguments of an EQ
    // field, so one inside the text has to be replaced.
    AddWord(u"你好"_s, u"你好"_s, u"ni3,hao3"_s);
    ShowLines(1, rsPinyinDigits, -1);
    TBWFont main;
    TBWFont rom;
    Doc().GetWordChineseFont(0, true, main);
    Doc().GetWordRomFont(0, rom);
    const QString body = Body();
    // The hps switch takes the reading's size in half points, and the raise is the characters'
    // rounded size less 1 plus the word's own raise. Characters of 24 points with a raise of 2
    // would give 24 - 1 + 2 = 25. The quotes are escaped last, because the XML writer escapes them
    // in the text too.
    const QString format = u"EQ \\* jc0 \\* \"Font:%1\" \\* hps%2 \\o(\\s\\up %3"_s.arg(rom.Name)
                               .arg(RoundHalfEven(rom.Size * 2.0))
                               .arg(RoundHalfEven(main.Size) - 1 + Doc().GetWordRomRaise(0))
                               .replace(u'"', u"&quot;"_s);
    EXPECT_TRUE(body.contains(u"<w:instrText xml:space=\"preserve\">"_s + format + u"</w:instrText>"_s)) << body.toStdString();
    // The reading's comma comes out as U+201A, which looks alike but separates nothing. The plain
    // comma before the characters is the real separator.
    EXPECT_TRUE(body.contains(u">(ni3\u201Ahao3)</w:instrText>"_s)) << body.toStdString();
    EXPECT_TRUE(body.contains(u">,你好)</w:instrText>"_s));
    EXPECT_TRUE(body.contains(u"<w:fldChar w:fldCharType=\"begin\"/>"_s));
    // The ruby form stores no result: it goes from the begin mark through the instructions
    // straight to the end mark.
    EXPECT_FALSE(body.contains(u"separate"_s));
}

// In the ruby form, whatever the paragraph style, the characters and the
// run that closes the field carry the characters' format and the reading
// its own: LibreOffice formats the characters by the closing run.
TEST_F(DocxExportTest, RubyFieldKeepsTheFormatsOfEachParagraphStyle)
{
    GetOptions()->UseRubyFields = true;
    ShowLines(1, rsPinyinMarks, -1);
    const int styles = int(Doc().ParStyles.size());
    for (int style = 0; style < styles; ++style) {
        // Each word is a paragraph of its own, and word n gets style n. The checking loop can
        // therefore use one index for the word and for the style.
        AddWord(u"你好"_s, u"你好"_s, u"ni3 hao3"_s)->SetEndParagraph(true);
        Doc().ApplyParStyle(style, style, style, -1, true);
    }
    const QString body = Body();
    for (int style = 0; style < styles; ++style) {
        TBWFont main;
        TBWFont rom;
        Doc().GetWordChineseFont(style, true, main);
        Doc().GetWordRomFont(style, rom);
        // The runs are expected with their full properties. That holds as long as no format here
        // repeats often enough to be moved into a character style, so adding many more words of
        // one style would change the expected text.
        const QString mainProps = u"<w:rPr>"_s + RunProps(main, ColorUnset, dbiFont, false) + u"</w:rPr>"_s;
        const QString romProps = u"<w:rPr>"_s + RunProps(rom, ColorUnset, dbiFont, false) + u"</w:rPr>"_s;
        QString reading;
        Doc().GetWordOutputReading(style, reading);   // a heading's is capitalized
        const std::string name = Doc().ParStyles[style].StyleName.toStdString();
        const QString code = u"<w:instrText xml:space=\"preserve\">"_s;
        EXPECT_TRUE(body.contains(u"<w:r>"_s + romProps + code + u"("_s + reading + u")</w:instrText>"_s)) << name;
        EXPECT_TRUE(body.contains(u"<w:r>"_s + mainProps + code + u",你好)</w:instrText></w:r>"
                                  "<w:r>"_s + mainProps + u"<w:fldChar w:fldCharType=\"end\"/></w:r>"_s))
            << name << "\n" << body.toStdString();
    }
}

TEST_F(DocxExportTest, StackedFieldAddsTheRaisesAndGivesTheCharactersAsResult)
{
    // Without ruby fields the characters come first in the field, and each further line follows as
    // a raised argument.
    GetOptions()->UseRubyFields = false;
    TBWWord* word = AddWord(u"好"_s, u"好"_s, u"hao3"_s);
    word->SetDefinition(1, u"good, fine"_s);
    ShowLines(1, rsPinyinDigits, 1);
    TBWFont main;
    TBWFont rom;
    Doc().GetWordChineseFont(0, true, main);
    Doc().GetWordRomFont(0, rom);
    // The raises add up from the bottom line. With characters of 24 points, a reading of 12 and no
    // extra raises, the reading goes up 24 - 1 = 23 and the definition 23 + 12 - 1 = 34. Leaving
    // out the reading's share would print the definition over it.
    const int romRaise = RoundHalfEven(main.Size) - 1 + Doc().GetWordRomRaise(0);
    const int defRaise = romRaise + RoundHalfEven(rom.Size) - 1 + Doc().GetWordDefRaise(0);
    const QString body = Body();
    EXPECT_TRUE(body.contains(u">EQ \\o</w:instrText>"_s)) << body.toStdString();
    EXPECT_TRUE(body.contains(u">(好</w:instrText>"_s));
    // A blank on each side of the raised lines (LibreOffice keeps the field then).
    EXPECT_TRUE(body.contains(u">,\\s\\up %1( hao3 )</w:instrText>"_s.arg(romRaise))) << body.toStdString();
    // The definition's comma is replaced by U+201A, just as in a ruby reading.
    EXPECT_TRUE(body.contains(u">,\\s\\up %1( good\u201A fine )</w:instrText>"_s.arg(defRaise))) << body.toStdString();
    // After the separate mark come the bare characters as the stored result, for programs that
    // show the result instead of working out the field. The closing run has no properties here,
    // unlike the one of the ruby form.
    EXPECT_TRUE(body.contains(u"<w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:rPr>"_s));
    EXPECT_TRUE(body.contains(u"<w:t>好</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/>"_s));
}

TEST_F(DocxExportTest, BreaksParagraphsStylesAndMarks)
{
    // Word 2 ends the first paragraph, and the document's end closes the second, which has no end
    // mark of its own.
    AddPlainWords(5, {2});
    ShowLines(0, rsPinyinDigits, -1);
    // Each mark sits on a different word, so the counts below can tell them apart: one line break,
    // one page break, one no-break space for the invisible stop and one raised asterisk for the
    // footnote source.
    Doc().Words[0]->SetNewLine(true);
    Doc().Words[1]->SetPageBreak(true);
    Doc().Words[3]->SetInvisibleStop(true);
    Doc().Words[4]->SetFootnoteSource(true);
    Doc().Words[3]->SetLeadingText(u"«"_s);
    const QString body = Body();
    EXPECT_EQ(body.count(u"<w:p>"_s), 2);
    EXPECT_EQ(body.count(u"<w:br/>"_s), 1);
    EXPECT_EQ(body.count(u"<w:br w:type=\"page\"/>"_s), 1);
    // A line break has to become a w:br element. A raw line feed in the text would not show as a
    // break.
    EXPECT_FALSE(body.contains(QChar(u'\n')));
    EXPECT_TRUE(body.contains(u"<w:t>\u00A0</w:t>"_s));
    EXPECT_TRUE(body.contains(u"<w:t>«</w:t>"_s));
    EXPECT_TRUE(body.contains(u"<w:vertAlign w:val=\"superscript\"/></w:rPr><w:t>*</w:t>"_s));
    const QString pStyle = u"<w:pPr><w:pStyle w:val=\"%1\"/><w:overflowPunct w:val=\"0\"/></w:pPr>"_s
                               .arg(Doc().ParStyles[0].StyleName);
    // Both paragraphs name the same style and carry no further properties, since neither has an
    // override.
    EXPECT_EQ(body.count(pStyle), 2) << body.toStdString();
}

TEST_F(DocxExportTest, OverrideOfTheAlignmentWritesOnlyTheAlignment)
{
    AddPlainWords(1);
    Doc().EnsureParOverride(0);
    const int index = Doc().Words[0]->Data.ParOverride;
    ASSERT_GE(index, 0);
    // Picks an alignment that differs from the style's, whatever that is: 2 if the style is
    // centred, otherwise 1. An equal value would leave nothing to write.
    Doc().ParOverrides[index].Alignment = Doc().ParStyles[0].Alignment == 1 ? 2 : 1;
    const QString body = Body();
    // The alignment has to stand directly between w:overflowPunct and the end of the paragraph
    // properties, which proves that no other group was written.
    EXPECT_TRUE(body.contains(u"<w:overflowPunct w:val=\"0\"/><w:jc w:val=\"%1\"/></w:pPr>"_s.arg(
        Doc().ParOverrides[index].Alignment == 1 ? u"center"_s : u"end"_s))) << body.toStdString();
}

TEST_F(DocxExportTest, PairedReferencesLinkToEachOthersBookmarks)
{
    AddPlainWords(8, {3, 7});
    ShowLines(0, rsPinyinDigits, -1);
    // No word gets a link target in this test. The links come from the two references with the
    // same text, one after the MainText bookmark and one after the My References bookmark.
    Doc().AutoRefreshLinks = true;
    Doc().ExportLinks = true;
    Doc().Words[0]->Range.Edit().BookmarkName = u"MainText"_s;
    Doc().Words[2]->SetSimplified(u"3:16"_s);
    Doc().Words[2]->SetIsReference(true);
    Doc().Words[4]->Range.Edit().BookmarkName = u"My References"_s;
    Doc().Words[5]->SetSimplified(u"3:16"_s);
    Doc().Words[5]->SetIsReference(true);
    const QString body = Body();
    // Bookmarks are named by the word's position counted from 1, so the words at 2 and 5 become W3
    // and W6. Their ids count from 0 in document order. Each word's bookmark stands just before
    // its link, and each link names the other's bookmark.
    EXPECT_TRUE(body.contains(u"<w:bookmarkStart w:id=\"0\" w:name=\"W3\"/><w:bookmarkEnd w:id=\"0\"/>"
                              "<w:hyperlink w:anchor=\"W6\">"_s)) << body.toStdString();
    EXPECT_TRUE(body.contains(u"<w:bookmarkStart w:id=\"1\" w:name=\"W6\"/><w:bookmarkEnd w:id=\"1\"/>"
                              "<w:hyperlink w:anchor=\"W3\">"_s));
}

TEST_F(DocxExportTest, LinkTargetThatIsNoSourceGetsItsOwnBookmark)
{
    AddPlainWords(3);
    Doc().ExportLinks = true;
    // The target word links nowhere itself, yet it needs a bookmark for the link to reach. Its
    // exported name is W3, from its position 2 plus 1, and not the document's own name b.
    Doc().Words[2]->Range.Edit().BookmarkName = u"b"_s;
    Doc().Words[0]->Range.Edit().LinkTarget = u"b"_s;
    const QString body = Body();
    EXPECT_TRUE(body.contains(u"<w:hyperlink w:anchor=\"W3\">"_s)) << body.toStdString();
    EXPECT_TRUE(body.contains(u"w:name=\"W3\""_s));
}

TEST_F(DocxExportTest, FailingWriteKeepsTheOldFileAndSaysWhy)
{
    AddPlainWords(1);
    // A folder in place of the file cannot be replaced by the package (the
    // superuser too is refused), and must survive the attempt whole.
    const QString blocked = Dir.filePath(u"blocked.docx"_s);
    // The inner folder keeps the blocking one from being empty, so it cannot simply be removed to
    // make room for the file.
    ASSERT_TRUE(QDir().mkpath(blocked + u"/inside"_s));
    TScopedMessageBoxScript boxes({idOk});
    EXPECT_FALSE(Doc().ExportDocx(blocked, ColorUnset, -1));
    // Stops the test when no message was shown, since the next line reads the first one.
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_TRUE(boxes.Script().Shown()[0].Text.contains(blocked));
    EXPECT_TRUE(QDir(blocked + u"/inside"_s).exists());
}

// Runs of a format that many runs share name a character style holding the
// format's properties; a raised mark keeps its superscript beside the style.
TEST_F(DocxExportTest, RepeatedRunFormatsGoIntoCharacterStyles)
{
    // Twenty runs of one format are enough for the export to make a character style of it.
    AddPlainWords(20);
    ShowLines(0, rsPinyinDigits, -1);
    Doc().Words[5]->SetFootnoteSource(true);
    TBWFont main;
    Doc().GetWordRomFont(0, main);
    const QMap<QString, QString> parts = Export();
    const QString styles = parts[u"word/styles.xml"_s];
    const QString runProps = RunProps(main, ColorUnset, dbiFont, false);
    EXPECT_TRUE(styles.contains(u"<w:style w:type=\"character\" w:customStyle=\"1\" w:styleId=\"BwRun1\">"
                                "<w:name w:val=\"BwRun1\"/><w:rPr>"_s + runProps + u"</w:rPr></w:style>"_s))
        << styles.toStdString();
    const QString document = parts[u"word/document.xml"_s];
    // No run may still carry fonts of its own: the shared format now stands once, in the styles
    // part.
    EXPECT_FALSE(document.contains(u"<w:rFonts"_s)) << document.toStdString();
    EXPECT_TRUE(document.contains(u"<w:rPr><w:rStyle w:val=\"BwRun1\"/></w:rPr><w:t>w0</w:t>"_s));
    // The style includes a baseline position, so the asterisk needs its superscript written beside
    // the style name to override it.
    EXPECT_TRUE(document.contains(
        u"<w:rPr><w:rStyle w:val=\"BwRun1\"/><w:vertAlign w:val=\"superscript\"/></w:rPr><w:t>*</w:t>"_s));
}

// A format that only a few runs have stays on them; a paragraph style whose
// name the character styles would take makes them choose other names.
TEST_F(DocxExportTest, RareFormatsStayOnTheRunsAndStyleNamesNeverClash)
{
    AddPlainWords(20);
    ShowLines(1, rsNone, -1);
    // Takes the name that the first character style would otherwise get. The export then has to
    // choose BwRun_1, or the paragraph style and the character style would share one id.
    Doc().ParStyles[0].StyleName = u"BwRun1"_s;
    // One bold run among twenty is a format of its own, too rare for a style. The count of one
    // character style and the bold property left in the document part both depend on it.
    Doc().Words[3]->SetBold(true);
    const QMap<QString, QString> parts = Export();
    const QString styles = parts[u"word/styles.xml"_s];
    EXPECT_EQ(styles.count(u"w:type=\"character\""_s), 1) << styles.toStdString();
    EXPECT_TRUE(styles.contains(u"w:styleId=\"BwRun_1\""_s));
    const QString document = parts[u"word/document.xml"_s];
    EXPECT_TRUE(document.contains(u"<w:pStyle w:val=\"BwRun1\"/>"_s));
    EXPECT_TRUE(document.contains(u"<w:rStyle w:val=\"BwRun_1\"/>"_s));
    EXPECT_TRUE(document.contains(u"<w:b w:val=\"true\"/>"_s)) << document.toStdString();
}

// The document part of a long document is deflated as it is written: the
// export of 20,000 annotated words (megabytes of XML) succeeds where
// memory may grow by only 16 MB.
TEST_F(DocxExportTest, ALongDocumentExportsInLittleMemory)
{
    GetOptions()->UseRubyFields = true;
    // The words 49, 99 and so on close their paragraphs, which makes 400 paragraphs of 50 words.
    // The document is built before the limit applies, so its own memory does not count against the
    // export.
    for (int i = 0; i < 20000; ++i)
        AddWord(u"你好"_s, u"你好"_s, u"ni3 hao3"_s)->SetEndParagraph(i % 50 == 49);
    ShowLines(1, rsPinyinDigits, -1);
    const QString path = PackagePath();
    const auto exported = [this, &path] {
        // An answer stands ready for the message that a failing export shows.
        TScopedMessageBoxScript boxes({idOk});
        return Doc().ExportDocx(path, ColorUnset, -1);
    };
    // The limit is 16 times 2 to the 20th bytes, and 1 stands for the true that a successful
    // export returns.
    EXPECT_EQ(RunWithLimitedMemory(exported, qint64(16) << 20), 1);
    TZipReader zip;
    ASSERT_TRUE(zip.Open(path));
    // A success alone would not show that the export was large enough to test the limit, so the
    // document part must also be over 2 MB.
    EXPECT_GT(zip.MemberSize(zip.FindMember(u"word/document.xml"_s)), qint64(2) << 20);
}
