// The PDF document: pages and their sizes, document information, and the
// navigation added after the pages are written, read back with libqpdf.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/canvas/Canvas.h"
#include "platform/pdf/PdfDocument.h"
#include "tests/support/PdfReadBack.h"
#include "tests/support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class PdfDocumentTest : public testing::Test {
protected:
    // Each test gets a folder of its own, removed with everything in it when the test ends.
    QTemporaryDir Dir;
    QString Path() const { return Dir.filePath(u"out.pdf"_s); }

    // Adds a page with a little text, as every real page has.
    TCanvas& Page(TBWPdfDocument& Pdf, const QPageSize& Size = QPageSize(QPageSize::Letter), bool Landscape = false)
    {
        TCanvas& canvas = Pdf.AddPage(Size, Landscape);
        canvas.SetFont({u"Arial"_s, 12});
        canvas.TextOutBottom(100, 200, u"page %1"_s.arg(Pdf.PageCount()));
        return canvas;
    }

    // Saves and reads back in one step, so the tests compare what is in the file and not what the
    // document object remembers. EXPECT is used since the function returns a value; after a failed
    // save the reading still goes on.
    TReadPdf Save(TBWPdfDocument& Pdf)
    {
        QString error;
        EXPECT_TRUE(Pdf.SaveToFile(Path(), error)) << error.toStdString();
        TReadPdf read = ReadPdf(Path());
        EXPECT_EQ(read.Error, QString());
        return read;
    }
};

} // namespace

TEST_F(PdfDocumentTest, PagesTakeTheirSizeAndOrientation)
{
    TBWPdfDocument pdf;
    // 1152 pixels per inch are 16 to a point, as an inch has 72 points.
    EXPECT_EQ(Page(pdf).PixelsPerInch(), 1152);
    Page(pdf, QPageSize(QPageSize::Letter), true);
    // Letter is 612 by 792 points upright, so landscape swaps the two.
    EXPECT_EQ(pdf.PageSizePoints(), QSizeF(792, 612));
    // ExactMatch keeps Qt from replacing the custom size with a standard one close to it.
    Page(pdf, QPageSize(QSizeF(300, 500), QPageSize::Point, QString(), QPageSize::ExactMatch), false);
    Page(pdf, QPageSize(QSizeF(300, 500), QPageSize::Point, QString(), QPageSize::ExactMatch), true);
    // A4 is not a whole number of points; 595 by 842 are the rounded values expected in the file.
    Page(pdf, QPageSize(QPageSize::A4));
    EXPECT_EQ(Save(pdf).PageSizes,
              (QList<QSizeF>{{612, 792}, {792, 612}, {300, 500}, {500, 300}, {595, 842}}));
}

TEST_F(PdfDocumentTest, DocumentInformationIncludesTheAuthor)
{
    TBWPdfDocument pdf;
    pdf.SetTitle(u"标题 + Title"_s);
    pdf.SetAuthor(u"作者 Author"_s);
    Page(pdf);
    const TReadPdf read = Save(pdf);
    EXPECT_EQ(read.Title, u"标题 + Title"_s);
    EXPECT_EQ(read.Author, u"作者 Author"_s);
    // No creator was set, and the document must not fill one in by itself.
    EXPECT_EQ(read.Creator, QString());
}

TEST_F(PdfDocumentTest, OutlineLevelsNestUnderTheNearestLowerEntry)
{
    TBWPdfDocument pdf;
    Page(pdf);
    // The numbers are the level and the height on the page; the entry points to the page added
    // last.
    pdf.AddOutline(u"Book"_s, 0, 700);
    pdf.AddOutline(u"Deep"_s, 3, 650);   // jumps from 0 to 3: a child of Book
    pdf.AddOutline(u"Chapter"_s, 1, 600); // a sibling of Deep, under Book
    Page(pdf);
    // Added after the second page, so its destination is page 1 counted from 0. Its level 2 puts
    // it under Chapter, although that entry lies on the page before.
    pdf.AddOutline(u"Section 一"_s, 2, 500);
    pdf.AddOutline(u"Appendix"_s, 0, 400);
    pdf.AddOutline(u"Too deep"_s, 9, 300); // clamped to 5
    const TReadPdf read = Save(pdf);
    ASSERT_EQ(read.Outlines.size(), 6);
    // The levels are those read back, not those asked for: Deep goes from 3 to 1 below Book, and
    // Too deep, clamped from 9 to 5, also lands at 1, right below Appendix.
    const struct {
        const char* Title;
        int Level;
        TReadDest Dest;
    } expected[] = {{"Book", 0, {0, 700}},      {"Deep", 1, {0, 650}},     {"Chapter", 1, {0, 600}},
                    {"Section 一", 2, {1, 500}}, {"Appendix", 0, {1, 400}}, {"Too deep", 1, {1, 300}}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(read.Outlines[i].Title, QString::fromUtf8(expected[i].Title)) << i;
        EXPECT_EQ(read.Outlines[i].Level, expected[i].Level) << i;
        EXPECT_EQ(read.Outlines[i].Dest, expected[i].Dest) << i;
    }
    // The count covers the nested entries too, not only the two at the top.
    EXPECT_EQ(read.OutlineCount, 6);
}

TEST_F(PdfDocumentTest, ADestinationNamedTwiceKeepsItsFirstPlace)
{
    TBWPdfDocument pdf;
    pdf.SetLinkBorder(true);
    Page(pdf);
    pdf.AddDestination(u"12"_s, 700.5);
    pdf.AddDestination(u"全局"_s, 600);
    // The rectangle's first number is read back as Left and its fourth as Top, so 40.25 also shows
    // that fractions survive.
    pdf.AddLink({10, 20, 110, 40.25}, u"全局"_s);
    Page(pdf);
    pdf.AddDestination(u"全局"_s, 100);   // a global bookmark repeated: the first wins
    pdf.AddDestination(u"12b"_s, 700.5);
    // Leads from the second page back to a name on the first, so names hold for the whole
    // document.
    pdf.AddLink({50, 60, 70, 80}, u"12"_s);
    const TReadPdf read = Save(pdf);
    // The repeated name keeps page 0 and height 600 and not page 1 and height 100. 12 and 12b
    // share a height but stay separate names.
    EXPECT_EQ(read.Dests, (QMap<QString, TReadDest>{{u"12"_s, {0, 700.5}}, {u"12b"_s, {1, 700.5}}, {u"全局"_s, {0, 600}}}));
    ASSERT_EQ(read.Links.size(), 2);
    EXPECT_EQ(read.Links[0].Page, 0);
    EXPECT_EQ(read.Links[0].Dest, u"全局"_s);
    EXPECT_EQ(read.Links[0].Top, 40.25);
    EXPECT_EQ(read.Links[0].Border, 1);
    EXPECT_EQ(read.Links[1].Page, 1);
    EXPECT_EQ(read.Links[1].Left, 50);
    EXPECT_EQ(read.Links[1].Dest, u"12"_s);
}

TEST_F(PdfDocumentTest, LinksWithoutBorderAndPagesWithoutNavigation)
{
    TBWPdfDocument pdf;
    Page(pdf);
    // No destination has this name. The link is still written and the save succeeds, while the
    // list of destinations stays empty.
    pdf.AddLink({1, 2, 3, 4}, u"nowhere"_s);
    const TReadPdf read = Save(pdf);
    ASSERT_EQ(read.Links.size(), 1);
    EXPECT_EQ(read.Links[0].Border, 0);
    EXPECT_TRUE(read.Outlines.isEmpty());
    EXPECT_TRUE(read.Dests.isEmpty());
}

TEST_F(PdfDocumentTest, AFileIsReplacedOnlyByAWholeDocument)
{
    QFile old(Path());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old file");
    // Closed so that the bytes are in the file before the saves are tried; the same object is
    // opened again later to read them.
    old.close();
    QString error;
    {
        TBWPdfDocument empty;   // no pages: nothing is saved
        EXPECT_FALSE(empty.SaveToFile(Path(), error));
        EXPECT_FALSE(error.isEmpty());
    }
    {
        TBWPdfDocument pdf;
        Page(pdf);
        // This save aims at a folder that does not exist, so it fails for its path although the
        // document has a page.
        EXPECT_FALSE(pdf.SaveToFile(Dir.filePath(u"no-such-folder/out.pdf"_s), error));
    }
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old file"));
    old.close();
    TBWPdfDocument pdf;
    Page(pdf);
    EXPECT_EQ(Save(pdf).PageSizes.size(), 1);
    // One file in the folder means that neither the failed saves nor the good one left anything
    // beside the target.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{u"out.pdf"_s});
}
