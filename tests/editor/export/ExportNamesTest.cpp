// The default name of an export, step by step, as a table.
#include <gtest/gtest.h>

#include "editor/export/ExportNames.h"
#include "tests/support/QtPrinters.h"

using namespace Qt::StringLiterals;

TEST(ExportNames, DefaultFileName)
{
    const struct {
        const char* Last;
        const char* Document;
        const char* Script;
        const char* Rom;
        const char* Def;
        TColor Mono;
        const char* Extension;
        const char* Expected;
    } cases[] = {
        {"", "/d/Lesson 4.bwdoc", "CHS", "Pi", "E", 0, "pdf", "Lesson 4 (CHS-Pi-E BW).pdf"},
        {"", "", "CHS", "Pi", "E", 0, "pdf", "ExportDoc (CHS-Pi-E BW).pdf"},
        // The name holds the description already: not repeated.
        {"", "/d/Lesson CHS-Pi-E.bwdoc", "CHS", "Pi", "E", ColorUnset, "pdf", "Lesson CHS-Pi-E.pdf"},
        // ... case-sensitively.
        {"", "/d/Lesson chs-pi-e.bwdoc", "CHS", "Pi", "E", ColorUnset, "html", "Lesson chs-pi-e (CHS-Pi-E).html"},
        // A second export takes the first one's name, nothing added.
        {"/out/Lesson 4 (CHS-Pi-E BW).pdf", "/d/Lesson 4.bwdoc", "CHS", "Pi", "E", 0, "docx",
         "Lesson 4 (CHS-Pi-E BW).docx"},
        // "bw" or "mono" in the name, any case, is mark enough; black is
        // never "Mono".
        {"", "/d/Lesson BW.bwdoc", "", "", "", 0, "pdf", "Lesson BW.pdf"},
        {"", "/d/Lesson Mono.bwdoc", "", "", "", 0, "pdf", "Lesson Mono (BW).pdf"},
        {"", "/d/Lesson MONO.bwdoc", "", "", "", 0x0000FF, "pdf", "Lesson MONO.pdf"},
        {"", "/d/Lesson bw.bwdoc", "", "", "", 0x0000FF, "pdf", "Lesson bw (Mono).pdf"},
        // "bw" in the extension does not count.
        {"", "/d/Lesson.bwdoc", "", "", "", 0, "pdf", "Lesson (BW).pdf"},
        // No output named, no mono colour: the document's own name.
        {"", "/d/Lesson.bwdoc", "", "", "", ColorUnset, "html", "Lesson.html"},
        // Partial descriptions close their gaps.
        {"", "/d/A.bwdoc", "CH", "", "E", ColorUnset, "pdf", "A (CH-E).pdf"},
        {"", "/d/A.bwdoc", "", "Yale", "", ColorUnset, "pdf", "A (Yale).pdf"},
    };
    for (const auto& c : cases) {
        const TExportNameSource source{QString::fromUtf8(c.Last), QString::fromUtf8(c.Document),
                                       QString::fromUtf8(c.Script), QString::fromUtf8(c.Rom),
                                       QString::fromUtf8(c.Def), c.Mono};
        EXPECT_EQ(DefaultExportFileName(source, QString::fromUtf8(c.Extension)), QString::fromUtf8(c.Expected))
            << c.Document << " / " << c.Last;
    }
}

TEST(ExportNames, SaveRequestsByKind)
{
    const TFileDialogRequest pdf = ExportSaveRequest(ekPdf, u"/out"_s, u"a.pdf"_s);
    EXPECT_EQ(pdf.Kind, fdSaveFile);
    EXPECT_EQ(pdf.Title, u"Export"_s);
    EXPECT_EQ(pdf.Filter, u"PDF (*.pdf)|*.pdf"_s);
    EXPECT_EQ(pdf.DefaultSuffix, u"pdf"_s);
    EXPECT_EQ(pdf.InitialFolder, u"/out"_s);
    EXPECT_EQ(ExportSaveRequest(ekHtml, {}, {}).Filter, u"Web Page (*.html)|*.html"_s);
    EXPECT_EQ(ExportSaveRequest(ekDocx, {}, {}).Filter, u"Word Document (*.docx)|*.docx"_s);
    EXPECT_TRUE(ExportExtension(0).isEmpty());
    EXPECT_TRUE(ExportExtension(4).isEmpty());
    EXPECT_EQ(MultiExportOpenRequest({}).Kind, fdOpenFiles);
}
