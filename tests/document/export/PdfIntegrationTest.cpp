// The PDF export read by its consumers: qpdf checks the file's structure,
// poppler's pdfinfo, pdffonts and pdftotext read what a viewer shows, and
// a viewer's copy and search see the text we wrote.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include "bench/BenchDocument.h"
#include "tests/document/export/PdfExportFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ToolRun.h"

namespace {

// Builds a small annotated document with the inherited helpers, exports it to PdfPath() and
// compares what command-line tools print about that file with what was put in. Most tests go
// through Export(); the one for several documents fills a PDF itself and saves it to the same
// path. A tool reads the file as it stands at that moment, so the export has to come before the
// checks, and a test that exports in a loop overwrites its earlier result. Settings made on Doc()
// stay in force for later exports of the same test.
class PdfIntegrationTest : public PdfExportTest {
protected:
    // Both the exit code and the closing message of qpdf have to be right. The code starts at -1,
    // so a run that never sets it cannot pass for success. The expectations are not fatal: the
    // test goes on and its later checks still report.
    static void ExpectQpdfCheckPasses(const QString& Path)
    {
        int exitCode = -1;
        const QString report = RunTool(u"qpdf"_s, {u"--check"_s, Path}, u"qpdf"_s, &exitCode);
        EXPECT_EQ(exitCode, 0) << report.toStdString();
        EXPECT_TRUE(report.contains(u"No syntax or stream encoding errors found"_s)) << report.toStdString();
    }

    static QString Info(const QString& Path) { return RunTool(u"pdfinfo"_s, {Path}, u"poppler-utils"_s); }

    // The text of one page (from 1) as pdftotext extracts it.
    static QString PageText(const QString& Path, int Page)
    {
        const QString number = QString::number(Page);
        // The same number for -f and -l confines the output to that page, and the final dash sends
        // the text to standard output instead of a file beside the PDF.
        return RunTool(u"pdftotext"_s, {u"-f"_s, number, u"-l"_s, number, u"-enc"_s, u"UTF-8"_s, Path, u"-"_s},
                   u"poppler-utils"_s);
    }

    // Words with characters, readings and an English definition; a page
    // break after word 1; footer "Page {PageNum} of {PageCount}".
    void AnnotatedDocument()
    {
        AddChineseWords(4, {1});
        // DefLanguages counts from 0, while SetDefinition and OutputDefLang count the slots from
        // 1, so index 0 here and slot 1 below are the same language.
        Doc().DefLanguages[0] = u"English"_s;
        for (int i = 0; i < 4; ++i)
            W(i)->SetDefinition(1, u"meaning%1"_s.arg(i));
        Doc().OutputChars = 1;
        Doc().OutputRom = rsPinyinMarks;
        Doc().OutputDefLang = 1;
        // Every page kind gets the same header and footer, so the tests need not know which kind a
        // given page is.
        for (int kind = 0; kind < PageKindCount; ++kind) {
            Doc().SetHeaderText(kind, u"Reader {DocTitle}"_s);
            Doc().SetFooterText(kind, u"|Page {PageNum} of {PageCount}"_s);
        }
        Doc().Title = u"Book"_s;
    }
};

// The radicals and strokes a font's text map could give instead of an
// ideograph.
bool IsRadicalOrStroke(char32_t Code)
{
    // The first range spans the radicals supplement and the Kangxi radicals, the second the CJK
    // strokes. U+2F00, which looks like the ideograph U+4E00, gives true; U+4E00 itself gives
    // false.
    return (Code >= 0x2E80 && Code <= 0x2FDF) || (Code >= 0x31C0 && Code <= 0x31EF);
}

} // namespace

TEST_F(PdfIntegrationTest, QpdfAndPdfinfoReadSizesAndInformation)
{
    AnnotatedDocument();
    Doc().Author = u"王老师"_s;
    // Replaces the title "Book" that AnnotatedDocument() has set, which is why it comes after that
    // call.
    Doc().Title = u"Lesson {ChinLang}"_s;
    const struct {
        quint8 Paper;
        bool Portrait;
        const char* Size;
    } cases[] = {{1, true, "612 x 792"}, {1, false, "792 x 612"}, {0, true, "400 x 600"}};
    for (const auto& c : cases) {
        Doc().SetPaperSize(c.Paper);
        // Only paper 0 takes its own measurements. 400.2 by 599.6 points is expected as whole
        // points, 400 x 600.
        if (c.Paper == 0) {
            Doc().SetPaperWidth(400.2f);
            Doc().SetPaperHeight(599.6f);
        }
        Doc().SetPortrait(c.Portrait);
        Export();
        ExpectQpdfCheckPasses(PdfPath());
        const QString info = Info(PdfPath());
        // The page break after word 1 makes two pages. The newline in the pattern keeps a count
        // such as 20 from matching.
        EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+2\\n"_s))) << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression(u"Page size:\\s+"_s + QString::fromLatin1(c.Size) + u" pts"_s)))
            << info.toStdString();
        QString title;
        // The expected title comes from the document's own expansion, so the test does not spell
        // out the language's name. The next check is needed with it: a placeholder left alone on
        // both sides would otherwise compare equal.
        Doc().ExpandPlaceholders(Doc().Title, -1, title, u" + "_s, -1);
        EXPECT_FALSE(title.contains(u'{'));
        // The spaces repeat the padding with which pdfinfo lines up its values, and the newline
        // makes the match cover the title to its end.
        EXPECT_TRUE(info.contains(u"Title:           "_s + title + u'\n')) << info.toStdString();
        EXPECT_TRUE(info.contains(u"Author:          王老师\n"_s)) << info.toStdString();
    }
}

TEST_F(PdfIntegrationTest, EveryFontIsEmbedded)
{
    AnnotatedDocument();
    Export();
    ExpectQpdfCheckPasses(PdfPath());
    const QStringList lines = RunTool(u"pdffonts"_s, {PdfPath()}, u"poppler-utils"_s).split(u'\n', Qt::SkipEmptyParts);
    // Two heading lines, then one per font; "emb" is the fourth column
    // from the right.
    ASSERT_GT(lines.size(), 2) << lines.join(u'\n').toStdString();
    for (const QString& line : lines.mid(2)) {
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        // Stops before the index below could go negative; with seven parts it is 7 - 5 = 2.
        ASSERT_GE(columns.size(), 7) << line.toStdString();
        // Counted from the right because a type such as "CID TrueType" splits into two parts and
        // shifts the columns on the left. The object ID at the end is two numbers, so the parts
        // from the end are generation, object, uni, sub and then emb, the fifth.
        EXPECT_EQ(columns[columns.size() - 5], u"yes"_s) << line.toStdString();
    }
}

TEST_F(PdfIntegrationTest, PdftotextReadsCharactersReadingsAndPageTexts)
{
    AnnotatedDocument();
    Doc().OutputDefLang = -1;
    Export();
    ExpectQpdfCheckPasses(PdfPath());
    const QString first = PageText(PdfPath(), 1);
    // The readings were entered with tone digits, "zhong1 guo2", and are expected as joined
    // syllables with marks. The document's first word starts with a capital.
    for (const QString& expected : {u"中国"_s, u"人民"_s, u"Zhōngguó"_s, u"rénmín"_s, u"Reader Book"_s, u"Page 1 of 2"_s})
        EXPECT_TRUE(first.contains(expected)) << expected.toStdString() << " in " << first.toStdString();
    const QString second = PageText(PdfPath(), 2);
    // "yi1 tian1" is expected as "yìtiān": the tone of 一 changes before a first tone. It stays in
    // small letters although it opens the page.
    for (const QString& expected : {u"一天"_s, u"见面"_s, u"yìtiān"_s, u"jiànmiàn"_s, u"Page 2 of 2"_s})
        EXPECT_TRUE(second.contains(expected)) << expected.toStdString() << " in " << second.toStdString();
}

TEST_F(PdfIntegrationTest, DualPagesShowDefinitionsThenRomanization)
{
    AnnotatedDocument();
    Doc().DualPDFOutput = true;
    Export();
    ExpectQpdfCheckPasses(PdfPath());
    // Two pages, each written twice, in the order 1a, 1b, 2a, 2b. The footer's count stays at 2,
    // and the file's page 4 is 2b.
    EXPECT_TRUE(Info(PdfPath()).contains(QRegularExpression(u"Pages:\\s+4\\n"_s)));
    const QString a = PageText(PdfPath(), 1), b = PageText(PdfPath(), 2);
    EXPECT_TRUE(a.contains(u"中国"_s) && b.contains(u"中国"_s)) << a.toStdString() << b.toStdString();
    EXPECT_TRUE(a.contains(u"Page 1a of 2"_s)) << a.toStdString();
    EXPECT_TRUE(b.contains(u"Page 1b of 2"_s)) << b.toStdString();
    // The first copy has the definition and no reading, the second the reading and no definition;
    // the characters are in both. The definition was entered as "meaning0" and is expected with a
    // capital.
    EXPECT_TRUE(a.contains(u"Meaning0"_s) && !a.contains(u"Zhōngguó"_s)) << a.toStdString();
    EXPECT_TRUE(b.contains(u"Zhōngguó"_s) && !b.contains(u"Meaning0"_s)) << b.toStdString();
    EXPECT_TRUE(PageText(PdfPath(), 4).contains(u"Page 2b of 2"_s));
}

TEST_F(PdfIntegrationTest, PopplerFindsTheDestinationsAndLinks)
{
    AnnotatedDocument();
    Bookmark(3, u"Target"_s, true, 1);
    Link(0, u"Target"_s);
    Doc().ExportLinks = true;
    Doc().LinkBorder = true;
    Export();
    ExpectQpdfCheckPasses(PdfPath());
    const QString dests = RunTool(u"pdfinfo"_s, {u"-dests"_s, PdfPath()}, u"poppler-utils"_s);
    // The destination is named after the index of the bookmarked word, 3, not after the bookmark's
    // text. pdfinfo counts pages from 1, so the word behind the page break is on page 2.
    EXPECT_TRUE(dests.contains(QRegularExpression(u"\\n\\s*2\\s+\\[\\s*XYZ\\s+0\\s+[0-9.]+\\s+null\\s*\\]\\s+\"3\""_s)))
        << dests.toStdString();
    const TReadPdf read = ReadPdf(PdfPath());
    ASSERT_EQ(read.Links.size(), 1);
    EXPECT_EQ(read.Links[0].Dest, u"3"_s);
    EXPECT_EQ(read.Links[0].Border, 1);
    ASSERT_EQ(read.Outlines.size(), 1);
    EXPECT_EQ(read.Outlines[0].Title, u"Target"_s);
    // Page numbers read back here count from 0, so 1 is the page that pdfinfo calls 2.
    EXPECT_EQ(read.Outlines[0].Dest.Page, 1);
}

// Two documents in one PDF, as the editor exports several: pages numbered
// on from the first document, targets told apart by the document's place,
// a global bookmark of both written once (the first wins).
TEST_F(PdfIntegrationTest, SeveralDocumentsShareOnePdf)
{
    AnnotatedDocument();
    Bookmark(3, u"Shared"_s, false, 0, true);
    Link(0, u"Shared"_s);
    Doc().ExportLinks = true;
    {
        TBWPdfDocument pdf;
        ASSERT_TRUE(Doc().ExportPdfPages(pdf, 0, false, false, 2, 1, ColorUnset));
        // The same document goes in a second time as file 2. The PDF holds two pages by now, so
        // the offset is 2 and the numbering goes on with page 3.
        ASSERT_TRUE(Doc().ExportPdfPages(pdf, pdf.PageCount(), false, false, 2, 2, ColorUnset));
        QString error;
        ASSERT_TRUE(pdf.SaveToFile(PdfPath(), error)) << error.toStdString();
    }
    ExpectQpdfCheckPasses(PdfPath());
    // The count continues with the numbers: the last number reached.
    EXPECT_TRUE(PageText(PdfPath(), 3).contains(u"Page 3 of 4"_s)) << PageText(PdfPath(), 3).toStdString();
    EXPECT_TRUE(PageText(PdfPath(), 4).contains(u"Page 4 of 4"_s)) << PageText(PdfPath(), 4).toStdString();
    const QString dests = RunTool(u"pdfinfo"_s, {u"-dests"_s, PdfPath()}, u"poppler-utils"_s);
    // Word 3 is on the second page of either part, hence file pages 2 and 4. "Shared" points to
    // page 2, the place in the first part.
    for (const char* line : {"2\\s+\\[\\s*XYZ[^]]*\\]\\s+\"1_3\"", "4\\s+\\[\\s*XYZ[^]]*\\]\\s+\"2_3\"",
                             "2\\s+\\[\\s*XYZ[^]]*\\]\\s+\"Shared\""})
        EXPECT_TRUE(dests.contains(QRegularExpression(QString::fromLatin1(line)))) << line << dests.toStdString();
    const TReadPdf read = ReadPdf(PdfPath());
    ASSERT_EQ(read.Links.size(), 2);
    // Although the links name a global bookmark, each leads to the numbered target within its own
    // part.
    EXPECT_EQ(read.Links[0].Dest, u"1_3"_s);
    EXPECT_EQ(read.Links[1].Dest, u"2_3"_s);
    // Counted from 0: the third page of the file, where the second part begins.
    EXPECT_EQ(read.Links[1].Page, 2);
}

// Every character of the benchmark document, copied out of the PDF, is
// the unified ideograph written, never a radical that shares its glyph.
TEST_F(PdfIntegrationTest, ExtractedTextHasTheIdeographsNotRadicals)
{
    // The distinct characters of the benchmark document, twenty to a word.
    QSet<char32_t> written;
    {
        TBWDocument bench;
        BenchDocument::FillBenchDocument(bench);
        for (TBWWord* word : bench.Words)
            for (char32_t code : word->GetMainText().toUcs4())
                written.insert(code);
    }
    QList<char32_t> codes = written.values();
    // A set has no fixed order; sorting gives the same words on every run.
    std::sort(codes.begin(), codes.end());
    for (qsizetype i = 0; i < codes.size(); i += 20) {
        // The last word takes what is left: 45 characters would make words of 20, 20 and 5.
        const QList<char32_t> part = codes.mid(i, 20);
        AddWord(QString::fromUcs4(part.constData(), part.size()));
    }
    Doc().OutputChars = 1;
    Doc().OutputRom = 0;
    Export();
    ExpectQpdfCheckPasses(PdfPath());
    const QString text = RunTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, PdfPath(), u"-"_s}, u"poppler-utils"_s);
    QSet<char32_t> extracted;
    QList<char32_t> radicals;
    // toUcs4 joins surrogate pairs, so a character beyond U+FFFF is compared as one code.
    for (char32_t code : text.toUcs4()) {
        extracted.insert(code);
        if (IsRadicalOrStroke(code) && !radicals.contains(code))
            radicals.append(code);
    }
    // The number of radicals is written before std::hex takes effect and so appears in decimal,
    // the code point after it in hexadecimal.
    EXPECT_TRUE(radicals.isEmpty()) << radicals.size() << " radicals, the first U+" << std::hex
                                    << (radicals.isEmpty() ? 0 : int(radicals[0]));
    QList<char32_t> missing;
    // The unified ideographs' main block starts at U+4E00. Lower codes, such as Latin letters or
    // the punctuation from U+3000, are not looked for.
    for (char32_t code : written)
        if (code >= 0x4E00 && !extracted.contains(code))
            missing.append(code);
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " characters missing, e.g. U+" << std::hex
                                   << (missing.isEmpty() ? 0 : int(missing[0]));
}
