// LibreOffice reads what the copy writes: the RTF placed on the clipboard
// is converted to ODT and the converted document is read back.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "foundation/fonts/FontText.h"
#include "platform/files/ZipArchive.h"
#include "tests/document/export/RtfCopyFixture.h"
#include "tests/support/LibreOfficeRun.h"
#include "tests/support/OdfStyles.h"

namespace {

// Carries the two XML parts of a converted document from Convert() to the checks. A test sets up
// words and options, calls Copy(), stores the result with SaveCopy() and hands the saved files to
// Convert(), which returns the parts in the same order. The checks then search the XML with
// patterns: text and its automatic styles in Content, page layout and headers in Styles. The
// clipboard holds one copy at a time, so a copy has to be saved before the next one is made.
struct TOdt {
    QString Content;
    QString Styles;
};

// A length attribute of an ODF element ("8.2681in", "21.001cm", "12pt")
// in points; -1 when absent.
double LengthInPoints(const QString& xml, const QString& attribute)
{
    // Takes the first occurrence in the text, so callers pass the narrowest piece that holds the
    // attribute they mean. A value in another unit, such as a percentage, does not match and
    // counts as absent.
    const QRegularExpression re(QRegularExpression::escape(attribute) + u"=\"(-?[0-9.]+)(in|cm|mm|pt)\""_s);
    const QRegularExpressionMatch m = re.match(xml);
    if (!m.hasMatch())
        return -1;
    const double value = m.captured(1).toDouble();
    const QString unit = m.captured(2);
    // An inch is 72 points: 8.2681in gives about 595.3, and so does 21.001cm by way of 2.54 cm to
    // the inch. Points pass through unchanged.
    return unit == u"in"_s ? value * 72 : unit == u"cm"_s ? value * 72 / 2.54 : unit == u"mm"_s ? value * 72 / 25.4
                                                                                               : value;
}

// The body text's paragraphs.
int ParagraphCount(const QString& content)
{
    // Starting at the body keeps styles and declarations out of the count.
    const QString text = content.mid(content.indexOf(u"<office:text"_s));
    // The character after the p tells a paragraph, even an empty one closed at once, from longer
    // element names such as text:page-number.
    return int(text.count(QRegularExpression(u"<text:p[ >/]"_s)));
}

} // namespace

class RtfCopyIntegrationTest : public RtfCopyTest {
protected:
    // Writes the RTF of the last copy into the scratch folder.
    QString SaveCopy(const QString& name)
    {
        const QString path = Dir.filePath(name + u".rtf"_s);
        QFile file(path);
        // A file that does not open is not written to, and an empty copy fails the check as well.
        // The file is closed when the function returns, so its bytes are on disk before the
        // conversion reads them.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(Clipboard.Board.PlacedRtf) > 0);
        return path;
    }

    // Converts the files in one run and reads each document's parts.
    QList<TOdt> Convert(const QStringList& files)
    {
        QString error;
        EXPECT_TRUE(ConvertWithLibreOffice(files, u"odt"_s, Dir.path(), error)) << error.toStdString();
        QList<TOdt> documents;
        for (const QString& file : files) {
            TZipReader zip;
            TOdt odt;
            // Cuts off ".rtf": "ruby.rtf" is looked up as "ruby.odt" in the same folder, which is
            // also the conversion's output folder.
            const QString odtPath = file.chopped(4) + u".odt"_s;
            EXPECT_TRUE(zip.Open(odtPath)) << odtPath.toStdString();
            QByteArray data;
            // In an ODT, content.xml has the body with its automatic styles and font declarations,
            // styles.xml the named styles, page layouts and headers.
            EXPECT_TRUE(zip.ReadMember(zip.FindMember(u"content.xml"_s), data, 1 << 24));
            odt.Content = QString::fromUtf8(data);
            EXPECT_TRUE(zip.ReadMember(zip.FindMember(u"styles.xml"_s), data, 1 << 24));
            odt.Styles = QString::fromUtf8(data);
            documents.append(odt);
        }
        return documents;
    }

    // Holds both the RTF files and their conversions; the folder is removed together with the
    // fixture.
    QTemporaryDir Dir;
};

TEST_F(RtfCopyIntegrationTest, AnnotatedWordsArriveAsRubyOrKeepTheTextAroundThem)
{
    AddWord(u"ABC"_s, u"ABC"_s);
    AddWord(u"你好"_s, u"你好"_s, u"ni3 hao3"_s);
    AddWord(u"DEF"_s, u"DEF"_s);
    Doc().Words[1]->SetDefinition(1, u"hello (greeting), hi"_s);
    ShowLines(1, rsPinyinDigits);
    QString reading;
    // Asks the document for the reading while digits are switched on, so the pattern below follows
    // the document's own spelling of it.
    Doc().GetWordOutputReading(1, reading);

    GetOptions()->UseRubyFields = true;
    Copy(0, 2, 0);
    const QString ruby = SaveCopy(u"ruby"_s);
    GetOptions()->UseRubyFields = false;
    // The second copy differs in two ways: no ruby fields, and the definition line from slot 1 is
    // shown.
    ShowLines(1, rsPinyinDigits, 1);
    Copy(0, 2, 0);
    const QString overstrike = SaveCopy(u"overstrike"_s);

    const QList<TOdt> odt = Convert({ruby, overstrike});
    ASSERT_EQ(odt.size(), 2);
    // Base the characters, ruby text the reading without its parentheses;
    // the copy with the definition line arrives as the same ruby in the
    // word's cell, and the text around it stays.
    for (const TOdt& document : odt) {
        // The span inside the ruby base is optional, since the converter may or may not wrap the
        // characters in a format of their own.
        EXPECT_TRUE(document.Content.contains(QRegularExpression(u"<text:ruby-base>(<text:span[^>]*>)?你好(</text:span>)?</text:ruby-base>"_s)))
            << document.Content.toStdString();
        EXPECT_TRUE(document.Content.contains(QRegularExpression(u"<text:ruby-text[^>]*>"_s +
                                                                 QRegularExpression::escape(reading) +
                                                                 u"</text:ruby-text>"_s)))
            << reading.toStdString();
    }
    for (const QString& text : {u"ABC"_s, u"DEF"_s})
        EXPECT_TRUE(odt[1].Content.contains(text)) << text.toStdString() << "\n" << odt[1].Content.toStdString();
}

TEST_F(RtfCopyIntegrationTest, AWholeParagraphCopyBringsItsPageAndParagraphs)
{
    TwoParagraphs();
    ShowLines(1, 0);
    // Braces and the backslash are RTF's own syntax. They arrive as text only if the copy escapes
    // them, which the check for the same string in the content proves.
    Doc().Words[3]->SetSimplified(u"A{B}\\C"_s);
    TBWFont face;
    SetFontUnset(face);
    face.Name = u"思源宋体"_s;
    face.InUse = true;
    Doc().Words[3]->Data.FontSimp = face;
    TBWPageLayout& page = Doc().PageLayout;
    // The page is A4 in points. The four margins all differ, so a value that ended up on the wrong
    // side would show.
    SetPageGeometry(page, {.Width = 595, .Height = 842, .Top = 72, .Bottom = 60, .Left = 36, .Right = 54,
                           .Header = 20, .Footer = page.FooterFromEdge});
    page.HeaderText = {};
    page.FooterText = {};
    // Unknown braces and a backslash have to survive as text, while {PageNum} and {PageCount} have
    // to arrive as live fields and not as fixed numbers.
    page.HeaderText[pkOdd] = u"Left {x} a\\b|{PageNum}|{PageCount}"_s;
    // Has to come before the next line, which uses word 2's ParOverride as an index into the
    // overrides. Word 2 opens the second paragraph, so the first keeps its style.
    Doc().EnsureParOverride(2);
    TBWParStyle& second = Doc().ParOverrides[Doc().Words[2]->Data.ParOverride];
    // Alignment 1 is expected as "center" in the content, and the indent of 18 as a left margin of
    // 18 points.
    second.Alignment = 1;
    second.IndentLeft = 18;

    Copy(0, 3, 0);
    const QList<TOdt> odt = Convert({SaveCopy(u"paragraphs"_s)});
    ASSERT_EQ(odt.size(), 1);
    const QString& styles = odt[0].Styles;
    const QString& content = odt[0].Content;
    // The page layout with a page size (the other layouts have none).
    const QRegularExpressionMatch layout =
        QRegularExpression(u"<style:page-layout-properties [^>]*fo:page-width[^>]*>"_s).match(styles);
    ASSERT_TRUE(layout.hasMatch()) << styles.toStdString();
    const QString pageProperties = layout.captured(0);
    // The tolerance of one point allows for the rounding of lengths on their way through RTF and
    // the converter's units.
    EXPECT_NEAR(LengthInPoints(pageProperties, u"fo:page-width"_s), 595, 1);
    EXPECT_NEAR(LengthInPoints(pageProperties, u"fo:page-height"_s), 842, 1);
    EXPECT_NEAR(LengthInPoints(pageProperties, u"fo:margin-left"_s), 36, 1);
    EXPECT_NEAR(LengthInPoints(pageProperties, u"fo:margin-right"_s), 54, 1);
    EXPECT_NEAR(LengthInPoints(pageProperties, u"fo:margin-bottom"_s), 60, 1);
    const QString header = styles.mid(styles.indexOf(u"<style:header>"_s));
    EXPECT_TRUE(header.contains(u"Left {x} a\\b"_s)) << header.toStdString();
    EXPECT_TRUE(header.contains(u"<text:page-number"_s) && header.contains(u"<text:page-count"_s))
        << header.toStdString();

    // Words 0 and 1 make the first paragraph, words 2 and 3 the second.
    EXPECT_EQ(ParagraphCount(content), 2) << content.toStdString();
    EXPECT_TRUE(content.contains(u"fo:text-align=\"center\""_s));
    EXPECT_NEAR(LengthInPoints(content, u"fo:margin-left"_s), 18, 0.5);
    EXPECT_TRUE(content.contains(u"A{B}\\C"_s));
    EXPECT_TRUE(content.contains(u"svg:font-family=\"思源宋体\""_s));
}

namespace {

// The family of the Asian face of text properties, through the font
// declarations of content.xml.
QString AsianFamily(const QString& content, const QString& properties)
{
    // Text properties name only a font declaration; the family has to be looked up there in a
    // second step.
    const QString face = Property(properties, u"style:font-name-asian"_s);
    // A family may be enclosed in escaped apostrophes. The pattern skips the opening one and stops
    // at the ampersand of the closing one, so the bare name is returned. Without a match the
    // result is empty.
    const QRegularExpression declaration(u"<style:font-face style:name=\""_s + QRegularExpression::escape(face) +
                                         u"\" svg:font-family=\"(?:&apos;)?([^\"&]+)"_s);
    return declaration.match(content).captured(1);
}

// The style of the span that holds Text, inside a ruby base when Base.
QString SpanStyle(const QString& content, const QString& text, bool base)
{
    // The span has to hold exactly this text, apart from spaces at its end. The first such span in
    // the document wins, so the searched texts need to be distinct.
    const QString span = u"<text:span text:style-name=\"([^\"]+)\">"_s + QRegularExpression::escape(text) +
                         u" *</text:span>"_s;
    const QRegularExpression re(base ? u"<text:ruby-base>"_s + span : span);
    return re.match(content).captured(1);
}

} // namespace

// Pasted into LibreOffice, the copy keeps what the page shows: the
// characters under their readings in their own face, size and bold (a
// heading's large, a paragraph's small), and the punctuation beside them in
// the characters' face, upright.
TEST_F(RtfCopyIntegrationTest, CharactersAndPunctuationKeepTheirFormatUnderTheReadings)
{
    AddWord(u"中文"_s, u"中文"_s, u"zhong1 wen2"_s)->SetEndParagraph(true);
    // Only word 0's paragraph becomes a heading, so one document checks two different sets of size
    // and weight.
    Doc().Words[0]->SetParStyleIndex(Doc().FindParStyle(u"Heading 1"_s));
    AddWord(u"你好"_s, u"你好"_s, u"ni3 hao3"_s)->SetTrailingText(u"，"_s);
    AddWord(u"世界"_s, u"世界"_s, u"shi4 jie4"_s)->SetTrailingText(u"。"_s);
    Doc().Words[2]->SetEndParagraph(true);
    ShowLines(1, rsPinyinMarks);
    GetOptions()->UseRubyFields = true;
    Copy(0, 2, 0);
    const QList<TOdt> odt = Convert({SaveCopy(u"headings"_s)});
    ASSERT_EQ(odt.size(), 1);
    const QString& content = odt[0].Content;

    const struct {
        int Word;
        QString Text;
        // Punctuation is trailing text of its word and stands beside the ruby, so it is searched
        // as a plain span but compared with the font of that word's characters.
        bool RubyBase;
    } cases[] = {{0, u"中文"_s, true}, {1, u"你好"_s, true}, {2, u"世界"_s, true}, {1, u"，"_s, false}, {2, u"。"_s, false}};
    for (const auto& c : cases) {
        TBWFont font;
        Doc().GetWordChineseFont(c.Word, true, font);
        const QString style = SpanStyle(content, c.Text, c.RubyBase);
        // Ends the test here, because without a style name the checks below would have no
        // properties to look at.
        ASSERT_FALSE(style.isEmpty()) << c.Text.toStdString() << " has no format of its own in\n" << content.toStdString();
        const QString properties = StyleProperties(content, style);
        EXPECT_EQ(AsianFamily(content, properties), font.Name) << c.Text.toStdString() << ": " << properties.toStdString();
        // The number is written without needless zeros: 12 becomes "12pt" and 10.5 becomes
        // "10.5pt".
        EXPECT_TRUE(properties.contains(u"style:font-size-asian=\"%1pt\""_s.arg(double(font.Size))))
            << c.Text.toStdString() << " at " << font.Size << ": " << properties.toStdString();
        // Compared as two truth values, so bold that appears where the font has none fails just
        // like bold that is lost.
        EXPECT_EQ(properties.contains(u"style:font-weight-asian=\"bold\""_s), (font.Style & fsBold) != 0)
            << c.Text.toStdString() << ": " << properties.toStdString();
        EXPECT_FALSE(properties.contains(u"italic"_s)) << c.Text.toStdString() << ": " << properties.toStdString();
    }
}

// Shown with its definition line, every word arrives in LibreOffice with
// its definition over it: a table cell per word holds the definition in
// its own paragraph and face, then the characters with their reading.
TEST_F(RtfCopyIntegrationTest, TheDefinitionLineStaysOverItsWord)
{
    AddWord(u"你好"_s, u"你好"_s, u"ni3 hao3"_s)->SetDefinition(1, u"hello"_s);
    AddWord(u"世界"_s, u"世界"_s, u"shi4 jie4"_s)->SetDefinition(1, u"world"_s);
    Doc().Words[1]->SetTrailingText(u"。"_s);
    Doc().Words[1]->SetEndParagraph(true);
    // The second case turns ruby fields off but has to arrive as the same ruby as the first. The
    // third shows no reading, which leaves the bare characters under the definition.
    const struct {
        QString Name;
        bool RubyFields;
        quint8 Reading;
    } cases[] = {{u"ruby"_s, true, rsPinyinMarks}, {u"stacked"_s, false, rsPinyinMarks}, {u"noreading"_s, true, 0}};
    QStringList files;
    for (const auto& c : cases) {
        GetOptions()->UseRubyFields = c.RubyFields;
        ShowLines(1, c.Reading, 1);
        Copy(0, 1, 0);
        files.append(SaveCopy(c.Name));
    }
    // The copies are collected first and converted together, so LibreOffice is started for one run
    // instead of three.
    const QList<TOdt> odt = Convert(files);
    ASSERT_EQ(odt.size(), 3);
    const QString span = u"(<text:span [^>]*>)?"_s;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].Name.toStdString());
        // The copying loop has left the last case's settings behind. The expected texts below
        // depend on what is shown, so each case has to be set again before asking for them.
        ShowLines(1, cases[i].Reading, 1);
        const QString& content = odt[i].Content;
        for (int word = 0; word < 2; ++word) {
            QString chars;
            QString reading;
            QString definition;
            Doc().GetWordOutputChinese(word, chars);
            Doc().GetWordOutputReading(word, reading);
            Doc().GetWordOutputDefinition(word, definition);
            const QString base = span + QRegularExpression::escape(chars);
            // Matches one cell from its start: a paragraph with just the definition, then a second
            // one that begins with the characters. With a reading these must be the ruby base,
            // followed directly by the reading as ruby text; an empty reading selects the plain
            // form.
            const QRegularExpression cell(
                u"<table:table-cell[^>]*>\\s*<text:p[^>]*>"_s + span + QRegularExpression::escape(definition) +
                u"(</text:span>)?</text:p>\\s*<text:p[^>]*>"_s +
                (reading.isEmpty() ? base
                                   : u"<text:ruby[^>]*><text:ruby-base>"_s + base +
                                         u"(</text:span>)?</text:ruby-base><text:ruby-text[^>]*>"_s +
                                         QRegularExpression::escape(reading) + u"</text:ruby-text>"_s));
            EXPECT_TRUE(content.contains(cell)) << chars.toStdString() << " under " << definition.toStdString()
                                                << " in\n" << content.toStdString();
            TBWFont font;
            Doc().GetWordDefFont(word, font);
            // The definition's own span leads to its style, whose size has to equal that of the
            // word's definition font and not that of the characters below.
            const QString properties = StyleProperties(content, SpanStyle(content, definition, false));
            EXPECT_EQ(Property(properties, u"fo:font-size"_s), u"%1pt"_s.arg(double(font.Size)))
                << definition.toStdString() << ": " << properties.toStdString();
        }
    }
}
