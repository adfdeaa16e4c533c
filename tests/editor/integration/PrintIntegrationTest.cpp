// Printing into a PDF file read by its consumers: qpdf checks the file,
// pdfinfo gives the pages and their size, pdftotext finds each printed
// page's header, footer and words, each CJK character as the page drew it.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include "editor/export/PrintDialog.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ToolRun.h"

using namespace Qt::StringLiterals;

class PrintIntegrationTest : public EditorTest {
protected:
    void TearDown() override
    {
        SetPrintDialogHandler({});
        EditorTest::TearDown();
    }

    // Five pages of one word each (人民 and 用户 have glyphs Noto CJK shares
    // with a radical; Unicode's table of radicals would make 户 戶), a header with the title and a footer with the page number.
    void FivePages()
    {
        Editor();
        static const char16_t* words[] = {u"中国", u"人民", u"一天", u"见面", u"用户"};
        for (int i = 0; i < 5; ++i) {
            AddWord(QString::fromUtf16(words[i]));
            if (i < 4)
                Doc().Words.GetItem(i)->SetPageBreak(true);
        }
        Doc().SetOutputChars(1);
        Doc().SetOutputRom(0);
        Doc().SetOutputDefLang(-1);
        for (int kind = 0; kind < 4; ++kind) {
            Doc().SetHeaderText(kind, u"Reader {DocTitle}"_s);
            Doc().SetFooterText(kind, u"|Page {PageNum}"_s);
        }
        Doc().SetTitle(u"Book"_s);
        Editor().UpdateActionStates();
    }
};

TEST_F(PrintIntegrationTest, ThePrintedFileHoldsTheChosenPagesReadably)
{
    const struct {
        int From, To, Copies;
        bool Portrait;
        int Pages;
        int FirstPrinted;
    } cases[] = {
        {3, 99, 1, true, 3, 3},   // a range beyond the last page ends there
        {1, 2, 1, false, 2, 1},   // landscape
        {4, 5, 2, true, 4, 4},    // two copies
    };
    FivePages();
    for (const auto& c : cases) {
        const QString output = m_files.filePath(QStringLiteral("print-%1-%2.pdf").arg(c.From).arg(c.Copies));
        Doc().SetPortrait(c.Portrait);
        SetPrintDialogHandler([&](QWidget*, QPrinter& printer, int) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(output);
            printer.setCopyCount(c.Copies);
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(c.From, c.To);
            return true;
        });
        TScopedMessageBoxScript boxes;
        Trigger("actPrint");
        int exitCode = -1;
        const QString check = RunTool(u"qpdf"_s, {u"--check"_s, output}, u"qpdf"_s, &exitCode);
        EXPECT_EQ(exitCode, 0) << check.toStdString();
        const QString info = RunTool(u"pdfinfo"_s, {output}, u"poppler-utils"_s);
        EXPECT_TRUE(info.contains(QRegularExpression(u"Pages: +%1\\n"_s.arg(c.Pages)))) << info.toStdString();
        const QRegularExpressionMatch size = QRegularExpression(u"Page size: +([0-9.]+) x ([0-9.]+)"_s).match(info);
        ASSERT_TRUE(size.hasMatch()) << info.toStdString();
        EXPECT_EQ(size.captured(1).toDouble() < size.captured(2).toDouble(), c.Portrait) << info.toStdString();
        for (int page = 1; page <= c.Pages; ++page) {
            const int printed = c.FirstPrinted + (page - 1) % (c.Pages / c.Copies);
            const QString text = RunTool(u"pdftotext"_s,
                                     {u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), u"-enc"_s,
                                      u"UTF-8"_s, output, u"-"_s},
                                     u"poppler-utils"_s);
            EXPECT_TRUE(text.contains(u"Reader Book"_s)) << page << text.toStdString();
            EXPECT_TRUE(text.contains(u"Page %1"_s.arg(printed))) << page << text.toStdString();
            static const char16_t* words[] = {u"中国", u"人民", u"一天", u"见面", u"用户"};
            EXPECT_TRUE(text.contains(QString::fromUtf16(words[printed - 1]))) << page << text.toStdString();
        }
    }
}
