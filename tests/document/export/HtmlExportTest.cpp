// The HTML export: one line per word and the table forms, colours, marks,
// anchors, ranges, escaping, and the page read back as XML.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include "foundation/fonts/ColorNames.h"
#include "tests/document/export/DocxExportFixture.h"
#include "tests/support/QtPrinters.h"

namespace {

class HtmlExportTest : public DocxExportTest {
protected:
    QString HtmlPath(const QString& name = u"page.html"_s) const { return Dir.filePath(name); }

    // Exports the words first to last and returns the page; a negative last means the document's
    // last word, so 3 in a document of four. The checks here run for each page that a test
    // exports, whatever the test is about.
    QString Export(int first = 0, int last = -1, TColor mono = ColorUnset, const QString& name = u"page.html"_s)
    {
        if (last < 0)
            last = Doc().Words.Count() - 1;
        TScopedMessageBoxScript boxes;
        EXPECT_TRUE(Doc().ExportHtml(HtmlPath(name), first, mono, last));
        QFile file(HtmlPath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Lines in the page end with a carriage return alone, which is why the expected texts
        // contain \r.
        EXPECT_FALSE(bytes.contains('\n'));
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
        const QString page = QString::fromUtf8(bytes);
        // A bad byte decodes to the replacement character, which encodes to other bytes, so only
        // valid input survives the round trip.
        EXPECT_EQ(page.toUtf8(), bytes);   // valid UTF-8
        ExpectWellFormed(page);
        return page;
    }

    // The body between <body> and </body>.
    QString Body(int first = 0, int last = -1)
    {
        // The 6 is the length of the opening tag. The cut at the end falls before the carriage
        // return, so that is not part of the result.
        const QString page = Export(first, last);
        const qsizetype start = page.indexOf(u"<body>"_s) + 6;
        return page.mid(start, page.indexOf(u"\r</body>"_s) - start);
    }

    // Parsed back whole, as a reader that fetches no DTD parses it.
    static void ExpectWellFormed(const QString& page)
    {
        // atEnd() also turns true at the first error, so a broken page ends the loop and
        // hasError() tells the two endings apart.
        QXmlStreamReader reader(page);
        while (!reader.atEnd())
            reader.readNext();
        EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString() << " in " << page.toStdString();
    }
};

} // namespace

TEST_F(HtmlExportTest, OneLinePerWordGivesParagraphsWithMarks)
{
    AddPlainWords(4, {1, 3});
    ShowLines(0, rsPinyinDigits, -1);
    Doc().Words[0]->SetTabsBefore(2);
    Doc().Words[0]->SetInvisibleStop(true);
    Doc().Words[2]->SetFootnoteSource(true);
    Doc().Words[2]->SetNewLine(true);
    Doc().Words[3]->SetLeadingText(u"<"_s);
    Doc().Words[3]->SetTrailingText(u"&"_s);
    const QString body = Body();
    // Two tabs give the two no-break spaces before w0, and the invisible stop gives the two after
    // it, ahead of the usual blank. The footnote mark becomes a raised asterisk and the new line a
    // break. Words 1 and 3 end the paragraphs.
    EXPECT_EQ(body, u"<p>&#160;&#160;w0&#160;&#160; w1</p><p>w2<sup>*</sup><br /> &lt;w3&amp;</p>"_s) << body.toStdString();
    const QString page = Export();
    EXPECT_TRUE(page.startsWith(u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" "
                                "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\r"_s));
    EXPECT_TRUE(page.contains(u"<title>page</title>"_s));
    EXPECT_TRUE(page.contains(u"body {font-size:100%;}\rp {font-family:Arial,sans-serif;"_s));
    // Neither the style nor the call sets a colour here, so no rule may name one.
    EXPECT_FALSE(page.contains(u"color:"_s));
}

TEST_F(HtmlExportTest, TwoAndThreeLinesGiveTables)
{
    AddWord(u"你好"_s, u"你好"_s, u"ni3 hao3"_s)->SetTrailingText(u"。"_s);
    Doc().Words[0]->SetDefinition(1, u"hello-there"_s);
    ShowLines(1, rsPinyinDigits, -1);
    QString reading;
    Doc().GetWordOutputReading(0, reading);
    // The expected reading starts from the document's own output, then takes the page's
    // replacements: blanks become no-break spaces and hyphens become en dashes.
    reading.replace(u' ', u"&#160;"_s).replace(u'-', u"&#8211;"_s);
    // The trailing full stop gets a cell of its own, with a no-break space in the reading row to
    // keep its character on the lower line.
    EXPECT_EQ(Body(), u"<div class=\"n\">\r<table><tr><td><p class=\"r1\" >"_s + reading +
                          u"</p><p class=\"c1\" >你好</p></td><td><p class=\"r1\" >&#160;</p><p class=\"c1\" >。"
                          "</p></td></tr></table>\r</div>"_s);
    // The last argument picks definition language 1, the one filled above, and adds a third line
    // over the reading.
    ShowLines(1, rsPinyinDigits, 1);
    EXPECT_EQ(Body(), u"<div class=\"n\">\r<table><tr><td><p class=\"d1\" >hello&#8211;there</p><p class=\"r1\" >"_s +
                          reading +
                          u"</p><p class=\"c1\" >你好</p></td><td><p class=\"d1\" >&#160;</p><p class=\"r1\" >&#160;"
                          "</p><p class=\"c1\" >。</p></td></tr></table>\r</div>"_s);
}

TEST_F(HtmlExportTest, ColoursFromStyleZeroOrTheMonoColour)
{
    AddWord(u"你"_s, u"你"_s, u"ni3"_s);
    ShowLines(1, rsPinyinDigits, -1);
    TBWParStyle& style = Doc().ParStyles[0];
    // A TColor holds blue in the high byte and red in the low one, so 0x000000FF is red and
    // 0x00FF0000 is blue.
    style.DefFontSimp[0].Color = 0x000000FF;
    style.DefFontRom[0].Color = 0x00FF0000;
    style.DefFontDef[0].Color = ColorUnset;
    QString red, blue;
    ColorToHtml(0x000000FF, red);
    ColorToHtml(0x00FF0000, blue);
    QString page = Export();
    EXPECT_TRUE(page.contains(u"margin-bottom:0px;color:%1;}"_s.arg(red)));
    // The blank after "margin-bottom:" tells the reading's rule from the characters' rule above,
    // which has none.
    EXPECT_TRUE(page.contains(u"margin-bottom: 0px;color:%1;}"_s.arg(blue)));
    EXPECT_TRUE(page.contains(u"font-size:0.8em;margin-top: 0px;"_s));   // unset: no colour, never white
    page = Export(0, 0, 0x00008000);
    // With a mono colour the style's red and blue drop out, and the single colour left stands in
    // the body rule.
    EXPECT_EQ(page.count(u"color:"_s), 1);
    EXPECT_TRUE(page.contains(u"body {font-size:100%;color:"_s));
}

TEST_F(HtmlExportTest, AnchorsOpenAndCloseAroundLinkRuns)
{
    AddPlainWords(4);
    ShowLines(0, rsPinyinDigits, -1);
    Doc().Words[3]->Range.Edit().BookmarkName = u"b"_s;
    Doc().Words[0]->Range.Edit().LinkTarget = u"b"_s;
    Doc().Words[0]->Range.Edit().LinkEndCode = 1;   // the run takes the next word too
    const QString body = Body();
    // Anchor names come from word indexes, not from the bookmark's name: the target "b" sits on
    // word 3, so the link points to #L3.
    EXPECT_TRUE(body.startsWith(u"<p><a id=\"L0\" href=\"#L3\" >w0"_s)) << body.toStdString();
    EXPECT_TRUE(body.contains(u"<a id=\"L3\"></a>"_s)) << body.toStdString();
    EXPECT_EQ(body.count(u"<a id=\"L0\""_s), 1);
    // One closing tag ends the link's run and the other belongs to the empty anchor at word 3.
    EXPECT_EQ(body.count(u"</a>"_s), 2);
    Doc().Words[0]->SetEndParagraph(true);   // a run across a paragraph end
    // An anchor may not span two paragraphs, so the run is closed at the paragraph end as well,
    // which adds a third closing tag.
    EXPECT_EQ(Body().count(u"</a>"_s), 3);
}

TEST_F(HtmlExportTest, RangeEndingInsideAParagraphClosesIt)
{
    AddPlainWords(4, {3});
    ShowLines(0, rsPinyinDigits, -1);
    // Only word 3 ends a paragraph, so the range 1 to 2 stops short of it and the closing tag must
    // come from the end of the range.
    EXPECT_EQ(Body(1, 2), u"<p>w1 w2</p>"_s);
    ShowLines(1, rsPinyinDigits, -1);
    EXPECT_TRUE(Body(1, 2).endsWith(u"</div>"_s));
}

TEST_F(HtmlExportTest, TitleAndTextsAreEscaped)
{
    AddWord(u"a<b>&\"c\""_s);
    ShowLines(0, rsPinyinDigits, -1);
    const QString page = Export(0, 0, ColorUnset, u"x&y.html"_s);
    // The title is the file name without its extension, so it needs escaping just like the words.
    EXPECT_TRUE(page.contains(u"<title>x&amp;y</title>"_s));
    EXPECT_TRUE(page.contains(u"a&lt;b&gt;&amp;&quot;c&quot;"_s));
}

TEST_F(HtmlExportTest, InvalidRangeOrFailedWriteGivesFalse)
{
    AddPlainWords(2);
    // With two words the valid indexes are 0 and 1: the pairs start below zero, end past the last
    // word, and run backwards.
    for (auto [first, last] : {std::pair{-1, 1}, std::pair{0, 2}, std::pair{1, 0}}) {
        EXPECT_FALSE(Doc().ExportHtml(HtmlPath(), first, ColorUnset, last));
        EXPECT_FALSE(QFile::exists(HtmlPath()));
    }
    const QString blocked = HtmlPath(u"blocked.html"_s);
    // A directory that is not empty takes the file's name, so the page can neither be written
    // there nor replace it.
    ASSERT_TRUE(QDir().mkpath(blocked + u"/inside"_s));
    TScopedMessageBoxScript boxes({idOk});
    EXPECT_FALSE(Doc().ExportHtml(blocked, 0, ColorUnset, 1));
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_TRUE(boxes.Script().Shown()[0].Text.contains(blocked));
    EXPECT_TRUE(QDir(blocked + u"/inside"_s).exists());
}
