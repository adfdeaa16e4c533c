// The import dialog's text functions and rules, without the window.
#include <QStringEncoder>

#include "document/import/EpubHtmlText.h"
#include "document/import/EpubImportRules.h"
#include "tests/document/DocumentFixture.h"

namespace {

// A title counts only when its tags are closed and it lies in a head that is closed too; otherwise
// the result is empty. QString compares null and empty as equal, so an empty title and no title
// look the same here.
TEST(EpubHtmlTextTest, HtmlTitleAsATable)
{
    const struct {
        QString Html;
        QString Title;
    } cases[] = {
        {u"<html><head><title>静夜思</title></head><body></body></html>"_s, u"静夜思"_s},
        {u"<head><meta charset=\"utf-8\"><title lang=\"zh\">春晓</title></head>"_s, u"春晓"_s},
        {u"<html><head></head><body><title>x</title></body>"_s, QString()},   // outside the head
        {u"<html><head><title>unclosed</head>"_s, QString()},
        {u"<html><head><title>no head end</title>"_s, QString()},
        {u"<html><HEAD><TITLE>caps</TITLE></HEAD>"_s, QString()},             // case-sensitive
        {u"<html><body>no head</body>"_s, QString()},
        {u"<head><title></title></head>"_s, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlTitle(c.Html), c.Title) << c.Html.toStdString();
}

// Everything up to and including the head's end goes, with the line end after it. Then h1 to h6
// become plain paragraphs and strong becomes b. Tags are matched in lower case only, so <H2>
// stays, and a page whose head's end has no ">" comes back unchanged.
TEST(EpubHtmlTextTest, HtmlPreviewTextAsATable)
{
    const struct {
        QString Html;
        QString Preview;
    } cases[] = {
        {u"<head><title>t</title></head>\n<body><h1>学而</h1><strong>子曰</strong></body>"_s,
         u"<body><p>学而</p><b>子曰</b></body>"_s},
        {u"<p>no head</p><h6>x</h6><H2>kept</H2>"_s, u"<p>no head</p><p>x</p><H2>kept</H2>"_s},
        {u"<head><title>t</title></head"_s, u"<head><title>t</title></head"_s},   // the head's end unclosed
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlPreviewText(c.Html), c.Preview) << c.Html.toStdString();
}

// Only characters between the body's start and a body end after it count, and none inside a tag.
// The upper end of the range is U+9FBB: U+9FBC is already outside, and so is U+3007, the Chinese
// zero.
TEST(EpubHtmlTextTest, HtmlBodyHasChineseAsATable)
{
    const struct {
        QString Html;
        bool Chinese;
    } cases[] = {
        {u"<body><p>学而时习之</p></body>"_s, true},
        {u"<body><p title=\"学\">Latin only</p></body>"_s, false},   // inside a tag
        {u"<body><p>\u3007 \u9FBC only outside the range</p></body>"_s, false},
        {u"<body><p>\u9FBB</p></body>"_s, true},
        {u"<p>学</p>"_s, false},                                        // no body
        {u"<body><p>学</p>"_s, false},                                  // no body end
        {u"</body><body>学"_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlBodyHasChinese(c.Html), c.Chinese) << c.Html.toStdString();
}

TEST(EpubHtmlTextTest, PagesAreDecodedInTheirOwnEncoding)
{
    // This text mixes traditional and simplified characters, which UTF-8, UTF-16 and GB18030 can
    // all hold. Big5 has no simplified forms such as 学, so its cases use the traditional sentence
    // alone.
    const QString text = u"學而時習之，不亦說乎？学而时习之"_s;
    const QString traditional = u"學而時習之，不亦說乎？"_s;
    // The declaration goes in front of the title, and the expected text is built by the same
    // function, so a page must come back with its declaration unchanged.
    const auto page = [](const QString& head, const QString& body) {
        return u"<html><head>"_s + head + u"<title>t</title></head><body><p>"_s + body + u"</p></body></html>"_s;
    };
    // Not every build of Qt offers GB18030 and Big5, so an encoder that is not available is
    // reported by name instead of showing up as a wrongly decoded page.
    const auto encode = [](const char* name, const QString& s) {
        QStringEncoder encoder(name);
        EXPECT_TRUE(encoder.isValid()) << name;
        return QByteArray(encoder.encode(s));
    };
    // The page declared as gb2312 holds characters such as 學 that GB2312 lacks, so it must be read
    // as the wider GB18030. Byte order marks are not part of the expected text; the UTF-16 case
    // puts U+FEFF in by hand because the encoder does not write one by default.
    const struct {
        const char* Name;
        QByteArray Bytes;
        QString Expected;
    } cases[] = {
        {"UTF-8 declared", page(u"<meta charset=\"utf-8\">"_s, text).toUtf8(), page(u"<meta charset=\"utf-8\">"_s, text)},
        {"UTF-8 undeclared", page({}, text).toUtf8(), page({}, text)},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + page({}, text).toUtf8(), page({}, text)},
        {"GB18030 by meta charset", encode("GB18030", page(u"<meta charset=\"gb2312\">"_s, text)),
         page(u"<meta charset=\"gb2312\">"_s, text)},
        {"GB18030 undeclared", encode("GB18030", page({}, text)), page({}, text)},
        {"Big5 by http-equiv",
         encode("Big5", page(u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=big5\">"_s, traditional)),
         page(u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=big5\">"_s, traditional)},
        {"Big5 by the XML declaration",
         encode("Big5", u"<?xml version=\"1.0\" encoding=\"Big5\"?>"_s + page({}, traditional)),
         u"<?xml version=\"1.0\" encoding=\"Big5\"?>"_s + page({}, traditional)},
        {"UTF-16 by its mark", encode("UTF-16LE", u"\uFEFF"_s + page({}, text)), page({}, text)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeHtmlPage(c.Bytes), c.Expected) << c.Name;
}

TEST(EpubImportRulesTest, ResultTextsAsATable)
{
    // Zero is worded "No files", one takes the singular and more the plural, for both counts
    // separately: 3 and 1 give "3 files ... (1 file not imported)". A cancelled import still
    // reports its counts, after a first line ended by "\r".
    const struct {
        bool Cancelled;
        int Imported, Failed;
        QString Text;
    } cases[] = {
        {false, 0, 0, u"No files imported. (No errors)"_s},
        {false, 1, 0, u"1 file successfully imported. (No errors)"_s},
        {false, 3, 1, u"3 files successfully imported. (1 file not imported)"_s},
        {true, 2, 5, u"Import aborted.\r2 files successfully imported. (5 files not imported)"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImportResultText(c.Cancelled, c.Imported, c.Failed), c.Text);
}

TEST(EpubImportRulesTest, ProposedPdfNamesAsATable)
{
    // Chapters count from 1 and become letters: 1 to 3 gives "a-c", and a range of one chapter
    // gives one letter, so 2 to 2 is "b". From 27 on the number itself is used, so 26 to 28 is
    // "z-28". Chapter 0 adds nothing, and only the last extension is cut: my.book.epub keeps
    // "my.book".
    const struct {
        QString Source;
        int First, Last;
        QString Name;
    } cases[] = {
        {u"/books/Novel.epub"_s, 1, 3, u"Novela-c.pdf"_s},
        {u"/books/Novel.epub"_s, 2, 2, u"Novelb.pdf"_s},
        {u"/books/Novel.epub"_s, 26, 28, u"Novelz-28.pdf"_s},   // never a character past "z"
        {u"/books/my.book.epub"_s, 1, 1, u"my.booka.pdf"_s},
        {u"/pages/page.html"_s, 0, 0, u"page.pdf"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProposedPdfName(c.Source, c.First, c.Last), c.Name);
}

TEST(EpubImportRulesTest, NonLinearHomesAsATable)
{
    // Home is the index of the one file whose name, without extension, begins Href's name and is
    // followed there by punctuation. "ch05_notes" is "ch05" plus "_", so it belongs to index 1.
    // "a_b_c" fits both "a" and "a_b", and an ambiguous match counts as none, -1, rather than the
    // longer one.
    const struct {
        QString Href;
        QStringList FirstChildren;
        int Home;
    } cases[] = {
        {u"ch05_notes.xhtml"_s, {u"ch04.xhtml"_s, u"ch05.xhtml"_s}, 1},
        {u"ch05-notes.xhtml"_s, {u"ch05.html"_s}, 0},
        {u"ch05notes.xhtml"_s, {u"ch05.xhtml"_s}, -1},          // no punctuation after the name
        {u"ch05.xhtml"_s, {u"ch05.xhtml"_s}, -1},               // not longer
        {u"a_b_c.xhtml"_s, {u"a.xhtml"_s, u"a_b.xhtml"_s}, -1}, // two homes: none
        {u"notes.xhtml"_s, {}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NonLinearHome(c.Href, c.FirstChildren), c.Home) << c.Href.toStdString();
}

TEST(EpubImportRulesTest, OutputDashMeansNoRomanization)
{
    EXPECT_EQ(OutputSchemeFromText(u"-"_s), 0);
    // Positions run from 0 to 10000: 1 of 3 is 3333 and 1 of 8 is 1250. With nothing to import the
    // bar is full, and there is no division by zero.
    EXPECT_EQ(ImportProgressPosition(1, 3), 3333);
    EXPECT_EQ(ImportProgressPosition(1, 8), 1250);
    EXPECT_EQ(ImportProgressPosition(0, 0), 10000);
}

class EpubArticleTest : public DocumentTest {};

TEST_F(EpubArticleTest, TheLastArticleNumberAsATable)
{
    // The result is -1 when no articles are numbered: without formatting, or for one file into an
    // empty document. Several files into an empty document give 0. Existing words count as article
    // 1 unless a bookmark gives a number, so "Articles" gives 1 and "ARTICLE 7" gives 7, although
    // "article 3" comes after it.
    const struct {
        const char* Name;
        QStringList Bookmarks;   // one word each; empty: an empty document
        bool AutoFormat;
        int Files;
        int Last;
    } cases[] = {
        {"one file into an empty document", {}, true, 1, -1},
        {"three files into an empty document", {}, true, 3, 0},
        {"without formatting", {u""_s}, false, 3, -1},
        {"words without article bookmarks", {u""_s, u"Intro"_s}, true, 1, 1},
        {"article 7 in any case", {u"ARTICLE 7"_s, u"article 3"_s}, true, 1, 7},
        {"an article name without a number", {u"Articles"_s}, true, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without this the words and bookmarks of the case before would still be there, and no
        // later document would be empty.
        FreeDocuments();
        // An empty name still adds a word, so {""} is a document with text but no bookmark, while
        // {} leaves the document empty.
        for (const QString& name : c.Bookmarks)
            AddWord(u"w"_s)->Range.Edit().BookmarkName = name;
        EXPECT_EQ(LastArticleNumber(Doc(), c.AutoFormat, c.Files), c.Last);
    }
}

} // namespace
