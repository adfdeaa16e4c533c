// The PDF export: the page loop, document information, the pages'
// navigation, progress and cancelling, read back from the PDF document's
// records or from the file with libqpdf.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <QProgressBar>

#include "dictionary/dialogs/ProgressForm.h"
#include "foundation/Global.h"
#include "tests/document/export/PdfExportFixture.h"
#include "tests/support/QtPrinters.h"

namespace {

// y of a line's top in PDF points.
double LineY(const TBWDocument& Doc, int Line, double PageHeight)
{
    return PageHeight - Doc.Lines[Line].Top * 0.75;
}

void WriteOldFile(const QString& Path)
{
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old file");
}

QByteArray FileBytes(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool ProgressWindowLeft()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<TfrmProgress*>(widget))
            return true;
    return false;
}

} // namespace

TEST_F(PdfExportTest, PagesTakeThePaperOfThePageLayout)
{
    const struct {
        quint8 Paper;
        float Width, Height;   // custom only
        bool Portrait;
        QSizeF Expected;
    } cases[] = {
        {1, 0, 0, true, {612, 792}},            // Letter by name
        {1, 0, 0, false, {792, 612}},           // Letter landscape
        {3, 0, 0, true, {595, 842}},            // A4 by name
        {5, 0, 0, true, {298, 420}},            // A6 from the paper table, whole points
        {0, 500.4f, 300.5f, true, {300, 500}},  // custom, rounded half to even, oriented
        {0, 500.4f, 300.5f, false, {500, 300}},
    };
    AddChineseWords(3);
    ShowCharsAndPinyin();
    for (const auto& c : cases) {
        Doc().SetPaperSize(c.Paper);
        if (c.Paper == 0) {
            Doc().SetPaperWidth(c.Width);
            Doc().SetPaperHeight(c.Height);
        }
        Doc().SetPortrait(c.Portrait);
        const auto pdf = ExportPages();
        EXPECT_EQ(pdf->PageCount(), 1) << int(c.Paper);
        EXPECT_EQ(pdf->PageSizePoints(), c.Expected) << int(c.Paper) << ' ' << c.Portrait;
    }
}

TEST_F(PdfExportTest, DualOutputWritesEveryPageTwice)
{
    AddChineseWords(4, {1});
    ShowCharsAndPinyin();
    EXPECT_EQ(ExportPages()->PageCount(), 2);
    Doc().DualPDFOutput = true;
    EXPECT_EQ(ExportPages()->PageCount(), 4);
    EXPECT_FALSE(Doc().DualPassActive);
}

TEST_F(PdfExportTest, DocumentInformationAndItsPlaceholders)
{
    AddChineseWords(2);
    ShowCharsAndPinyin();
    Doc().Title = u"Lesson {DocTitle}"_s;   // the title within itself stays as it is
    Doc().Author = u"王老师"_s;
    TReadPdf read = Export();
    EXPECT_EQ(read.Title, u"Lesson Lesson {DocTitle}"_s);
    EXPECT_EQ(read.Author, u"王老师"_s);
    EXPECT_EQ(read.Creator, QString());
    Doc().Title = u"{PageNum}{PageCount}"_s;   // no page number nor count in a title
    read = Export();
    EXPECT_EQ(read.Title, u"{PageNum}{PageCount}"_s);
}

// Page 1: words 0-1, page 2: words 2-3. Word 3 is the bookmark "Sub" in
// the outline, word 0 "Top"; word 1 links to "Sub".
TEST_F(PdfExportTest, OutlinesOnlyInFirstCopiesAndSuffixedDestinationsInSecond)
{
    AddChineseWords(4, {1});
    ShowCharsAndPinyin();
    Bookmark(0, u"Top"_s, true, 0);
    Bookmark(3, u"Sub"_s, true, 7);
    Link(1, u"Sub"_s);
    Doc().ExportLinks = true;
    Doc().DualPDFOutput = true;
    const auto pdf = ExportPages();
    ASSERT_EQ(pdf->Pages().size(), 4);
    const double height = pdf->PageSizePoints().height();
    const auto& pages = pdf->Pages();
    // Outline entries: page 1 first copy (Top) and page 2 first copy (Sub,
    // level clamped to 5).
    ASSERT_EQ(pages[0].Outlines.size(), 1);
    EXPECT_EQ(pages[0].Outlines[0].Title, u"Top"_s);
    EXPECT_EQ(pages[0].Outlines[0].Y, LineY(Doc(), 0, height));
    EXPECT_TRUE(pages[1].Outlines.isEmpty());
    ASSERT_EQ(pages[2].Outlines.size(), 1);
    EXPECT_EQ(pages[2].Outlines[0].Level, 5);
    EXPECT_TRUE(pages[3].Outlines.isEmpty());
    // The target's destination in both copies of page 2.
    const int targetLine = Doc().GetLineOfWord(3, true);
    ASSERT_EQ(pages[2].Destinations.size(), 1);
    EXPECT_EQ(pages[2].Destinations[0].Name, u"3"_s);
    EXPECT_EQ(pages[2].Destinations[0].Y, LineY(Doc(), targetLine, height));
    ASSERT_EQ(pages[3].Destinations.size(), 1);
    EXPECT_EQ(pages[3].Destinations[0].Name, u"3b"_s);
    // The link on both copies of page 1, each to its own copy of the target.
    ASSERT_EQ(pages[0].Links.size(), 1);
    EXPECT_EQ(pages[0].Links[0].Destination, u"3"_s);
    ASSERT_EQ(pages[1].Links.size(), 1);
    EXPECT_EQ(pages[1].Links[0].Destination, u"3b"_s);
    const TBWWordMetrics& box = *W(1)->LayoutMetrics;
    const TBWLineData& line = Doc().Lines[Doc().GetLineOfWord(1, true)];
    const TPdfRect& rect = pages[0].Links[0].Rect;
    EXPECT_EQ(rect.Left, box.X * 0.75);
    EXPECT_EQ(rect.Right, (box.X + box.Width) * 0.75);
    EXPECT_EQ(rect.Top, height - line.Top * 0.75);
    EXPECT_EQ(rect.Bottom, rect.Top - line.Height * 0.75);
}

TEST_F(PdfExportTest, WithoutExportLinksThePagesCarryNoNavigation)
{
    AddChineseWords(4);
    Bookmark(0, u"Top"_s, true);
    Bookmark(3, u"Sub"_s);
    Link(1, u"Sub"_s);
    Doc().ExportLinks = false;
    const auto pdf = ExportPages();
    EXPECT_TRUE(pdf->Pages()[0].Outlines.isEmpty());
    EXPECT_TRUE(pdf->Pages()[0].Destinations.isEmpty());
    EXPECT_TRUE(pdf->Pages()[0].Links.isEmpty());
}

TEST_F(PdfExportTest, MultiDocumentExportsPrefixTargetsAndKeepUnresolvedLinks)
{
    AddChineseWords(5);
    ShowCharsAndPinyin();
    Bookmark(1, u"Local"_s);
    Bookmark(2, u"全局"_s, false, 0, true);
    Link(0, u"Local"_s);
    Link(3, u"Elsewhere"_s);   // a bookmark of another document
    Doc().ExportLinks = true;
    {
        const auto pdf = ExportPages(3, 2);
        const auto& page = pdf->Pages()[0];
        ASSERT_EQ(page.Destinations.size(), 2);
        EXPECT_EQ(page.Destinations[0].Name, u"2_1"_s);
        EXPECT_EQ(page.Destinations[1].Name, u"全局"_s);
        ASSERT_EQ(page.Links.size(), 2);
        EXPECT_EQ(page.Links[0].Destination, u"2_1"_s);
        EXPECT_EQ(page.Links[1].Destination, u"Elsewhere"_s);
    }
    // One document: no global bookmarks, an unresolved link is no link.
    const auto pdf = ExportPages();
    const auto& page = pdf->Pages()[0];
    ASSERT_EQ(page.Destinations.size(), 1);
    EXPECT_EQ(page.Destinations[0].Name, u"1"_s);
    ASSERT_EQ(page.Links.size(), 1);
    EXPECT_EQ(page.Links[0].Destination, u"1"_s);
}

// A link whose run starts mid-line and reaches over several lines: the
// first line's part closes at its end (that line starts outside the run);
// the following lines, which start inside it, make one rectangle.
TEST_F(PdfExportTest, LinkRectanglesCloseAtLineAndPageEnds)
{
    AddChineseWords(120);
    ShowCharsAndPinyin();
    Bookmark(0, u"Start"_s);
    Doc().ExportLinks = true;
    // Lay the words out once to find a source word in the middle of line 1.
    ExportPages();
    ASSERT_GE(Doc().Lines.size(), 4);
    const int source = (Doc().Lines[0].FirstWord + Doc().Lines[0].LastWord) / 2 + 1;
    const int lastWord = Doc().Lines[2].LastWord;
    Link(source, u"Start"_s, 0, 3);   // to the end of the paragraph: the document's last word
    const auto pdf = ExportPages();
    const double height = pdf->PageSizePoints().height();
    const int pageOneLines = int(std::count_if(Doc().Lines.cbegin(), Doc().Lines.cend(),
                                               [](const TBWLineData& l) { return l.Page == 1; }));
    ASSERT_GE(pageOneLines, 3) << lastWord;
    const auto& links = pdf->Pages()[0].Links;
    ASSERT_EQ(links.size(), 2);
    const TBWLineData& first = Doc().Lines[0];
    const TBWLineData& lastOnPage = Doc().Lines[pageOneLines - 1];
    EXPECT_EQ(links[0].Rect.Left, W(source)->LayoutMetrics->X * 0.75);
    EXPECT_EQ(links[0].Rect.Top, height - first.Top * 0.75);
    EXPECT_EQ(links[0].Rect.Bottom, height - (first.Top + first.Height) * 0.75);
    EXPECT_EQ(links[1].Rect.Top, height - Doc().Lines[1].Top * 0.75);
    EXPECT_EQ(links[1].Rect.Bottom, height - (lastOnPage.Top + lastOnPage.Height) * 0.75);
    for (const auto& link : links)
        EXPECT_EQ(link.Destination, u"0"_s);
    // Page 2 (when there is one) starts a rectangle of its own.
    if (pdf->PageCount() > 1)
        EXPECT_EQ(pdf->Pages()[1].Links.size(), 1);
}

TEST_F(PdfExportTest, ADocumentWithoutWordsExportsNothing)
{
    WriteOldFile(PdfPath());
    TScopedMessageBoxScript boxes({idOk});
    EXPECT_FALSE(Doc().ExportPdf(PdfPath(), true, true, ColorUnset));
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_EQ(FileBytes(PdfPath()), QByteArray("old file"));
    // In a multi-document export it is passed over: not cancelled, no page.
    TBWPdfDocument pdf;
    EXPECT_TRUE(Doc().ExportPdfPages(pdf, 0, true, false, 2, 1, ColorUnset));
    EXPECT_EQ(pdf.PageCount(), 0);
}

TEST_F(PdfExportTest, AnExistingFileIsReplacedByTheExport)
{
    WriteOldFile(PdfPath());
    AddChineseWords(2);
    ShowCharsAndPinyin();
    EXPECT_EQ(Export().PageSizes.size(), 1);
    EXPECT_TRUE(FileBytes(PdfPath()).startsWith("%PDF-"));
}

// Cancel is pressed while page 2 of 3 is next; the answer to the question
// decides what is saved.
TEST_F(PdfExportTest, CancellingAsksWhetherToDiscardThePages)
{
    const struct {
        bool Ask;
        int Answer;        // -1: no question
        bool Result;
        int SavedPages;    // 0: the old file stays
    } cases[] = {
        {true, idYes, false, 0},     // discard: nothing saved
        {true, idNo, true, 1},       // keep the page exported so far
        {true, idCancel, true, 3},   // resume
        {false, -1, false, 0},       // no question: nothing saved
    };
    AddChineseWords(6, {1, 3});
    ShowCharsAndPinyin();
    for (const auto& c : cases) {
        WriteOldFile(PdfPath());
        // Each round of events takes longer than the pacing interval, so
        // every page lets events run; Cancel is pressed once the second
        // page is under way.
        QString caption;
        int position = 0;
        QTimer canceller;
        canceller.setInterval(0);
        QObject::connect(&canceller, &QTimer::timeout, [&] {
            const QString now = GetProgressForm()->windowTitle();
            if (caption.isEmpty() && now.contains(u"Page 2/"_s)) {
                caption = now;
                position = GetProgressForm()->prbProgress->value();
                ProgressCancelled = true;
            }
            QThread::msleep(60);
        });
        canceller.start();
        TScopedMessageBoxScript boxes(c.Answer < 0 ? QList<int>{} : QList<int>{c.Answer});
        EXPECT_EQ(Doc().ExportPdf(PdfPath(), c.Ask, true, ColorUnset), c.Result) << c.Answer;
        canceller.stop();
        EXPECT_EQ(caption, u"Exporting to PDF: Page 2/3..."_s);
        EXPECT_EQ(position, 67);
        ASSERT_EQ(boxes.Script().Shown().size(), c.Ask ? 1 : 0);
        if (c.Ask) {
            EXPECT_EQ(boxes.Script().Shown()[0].Caption, u"Cancel Export"_s);
            EXPECT_EQ(boxes.Script().Shown()[0].Text,
                      u"Do you wish to discard the pages that have already been exported?\r(Click <Cancel> to "
                      "resume export.)"_s);
            EXPECT_EQ(boxes.Script().Shown()[0].Flags & 0xF, mbYesNoCancel);
        }
        if (c.SavedPages == 0)
            EXPECT_EQ(FileBytes(PdfPath()), QByteArray("old file")) << c.Answer;
        else
            EXPECT_EQ(ReadPdf(PdfPath()).PageSizes.size(), c.SavedPages) << c.Answer;
        EXPECT_FALSE(ProgressWindowLeft()) << c.Answer;
    }
}

// A link on a bordered one-line paragraph: its rectangle reaches down past
// the gaps to both borders.
TEST_F(PdfExportTest, LinkRectanglesReachPastTheBorderGaps)
{
    AddChineseWords(3);
    ShowCharsAndPinyin();
    W(2)->SetEndParagraph(true);
    Doc().EnsureParOverride(0);
    Doc().SetParBorders(0, 1, 1, -1, -1, 6, 0);
    Bookmark(0, u"Start"_s);
    Link(1, u"Start"_s);
    Doc().ExportLinks = true;
    const auto pdf = ExportPages();
    const TBWLineData& line = Doc().Lines[0];
    ASSERT_GT(line.BorderTop, 0);
    ASSERT_GT(line.BorderBottom, 0);
    ASSERT_EQ(pdf->Pages()[0].Links.size(), 1);
    const TPdfRect& rect = pdf->Pages()[0].Links[0].Rect;
    EXPECT_EQ(rect.Bottom, rect.Top - (line.Height + 2 * line.BorderSpace) * 0.75);
}
