// Whether the desktop has a program for a file: the content type, the
// types it is a kind of, hidden entries and the mimeapps.list
// associations, over a desktop of the test's own.
#include <gtest/gtest.h>

#include "platform/desktop/DesktopPrograms.h"
#include "tests/support/DesktopEntries.h"

namespace {

TEST(DesktopProgramsTest, AProgramForTheTypeOrAKindOfItOpensTheFile)
{
    const struct {
        const char* Name;
        const char* Entry;        // the one desktop entry's lines; nullptr: none
        const char* Association;  // a mimeapps.list's lines; nullptr: none
        bool Pdf, Docx, Html;
    } cases[] = {
        {"no program at all", nullptr, nullptr, false, false, false},
        {"a PDF viewer", "MimeType=application/pdf;\n", nullptr, true, false, false},
        {"a viewer among others", "MimeType=image/png;application/pdf\n", nullptr, true, false, false},
        {"an archiver: a .docx is a zip archive", "MimeType=application/zip;\n", nullptr, false, true, false},
        {"a text editor: a page is a text", "MimeType=text/plain;\n", nullptr, false, false, true},
        {"a hidden PDF viewer", "MimeType=application/pdf;\nHidden=true\n", nullptr, false, false, false},
        {"a program for other files", "MimeType=image/png;\n", nullptr, false, false, false},
        {"an added association", "MimeType=image/png;\n", "[Added Associations]\ntext/html=program.desktop;\n",
         false, false, true},
        {"a default program", "MimeType=image/png;\n", "[Default Applications]\napplication/pdf=program.desktop\n",
         true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TTestDesktop desktop;
        const QString pdf = desktop.FilePath(QStringLiteral("export.pdf"));
        const QString docx = desktop.FilePath(QStringLiteral("export.docx"));
        const QString html = desktop.FilePath(QStringLiteral("export.html"));
        TTestDesktop::Write(pdf, "%PDF-1.4\n");
        TTestDesktop::Write(docx, QByteArray("PK\x03\x04", 4));
        TTestDesktop::Write(html, "<html><body>x</body></html>");
        if (c.Entry)
            desktop.InstallEntry(QStringLiteral("program"), c.Entry);
        if (c.Association)
            TTestDesktop::Write(desktop.Config() + QStringLiteral("/mimeapps.list"), c.Association);
        EXPECT_EQ(DesktopProgramOpens(pdf), c.Pdf);
        EXPECT_EQ(DesktopProgramOpens(docx), c.Docx);
        EXPECT_EQ(DesktopProgramOpens(html), c.Html);
    }
}

}  // namespace
