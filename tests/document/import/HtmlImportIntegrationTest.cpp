// Every chapter of Debian Reference in simplified and in traditional
// Chinese (Debian packages debian-reference-zh-cn and -zh-tw: DocBook
// output as pretty-printed XHTML with entities, tables and <img alt>)
// imported with AutoFormat over the shipped dictionary and data.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "tests/document/import/ShippedDataFixture.h"

namespace {

using HtmlImportIntegrationTest = ShippedDataTest;

// The chapter files of an installed package, found through dpkg.
QStringList ChapterFiles(const QString& package)
{
    QProcess dpkg;
    dpkg.start(u"dpkg"_s, {u"-L"_s, package});
    if (!dpkg.waitForFinished(30000) || dpkg.exitCode() != 0)
        return {};
    QStringList files;
    for (const QString& line : QString::fromUtf8(dpkg.readAllStandardOutput()).split(u'\n'))
        if (line.endsWith(u".html"_s) && QFile::exists(line))
            files.append(line);
    return files;
}

QString ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Text after the body tag, for counting the page's own tags.
int CountInBody(const QString& html, const QString& tag)
{
    const qsizetype body = html.indexOf(u"<body"_s);
    return int(html.mid(body).count(tag));
}

TEST_F(HtmlImportIntegrationTest, EveryDebianReferenceChapterImportsCleanly)
{
    TDictionary* dict = GetDictionary();
    ASSERT_TRUE(dict->LoadDictionary()) << "the shipped MainDict.bw1 is missing: run tools/make-data.sh";
    // Markup fragments that no text of the manual holds.
    static const QRegularExpression markup(u"<span|<div|<code|<td|</a|class=\"|href="_s);

    for (const QString package : {u"debian-reference-zh-cn"_s, u"debian-reference-zh-tw"_s}) {
        const QStringList files = ChapterFiles(package);
        ASSERT_GE(files.size(), 10) << "the chapters are missing: install the Debian package "
                                    << package.toStdString();
        for (const QString& path : files) {
            const QString html = ReadFile(path);
            ASSERT_FALSE(html.isEmpty()) << path.toStdString();
            FreeDocuments();
            TBWDocument& doc = Doc();
            doc.SetChineseMain(package.endsWith(u"tw"_s) ? 2 : 1);
            QStringList unknown;
            ASSERT_TRUE(doc.ImportHtml(html, wdAutomatic, true, 0, 100, nullptr, false, unknown));
            ASSERT_GT(doc.Words.Count(), 100) << path.toStdString();

            int heading, subheading, normal, indent, paranote, footnote, caption;
            doc.FindImportStyles(heading, subheading, normal, indent, paranote, footnote, caption);
            int newLines = 0, headingEnds = 0, subheadingEnds = 0;
            for (const TBWWord* w : doc.Words) {
                const QString text = w->Data.LeadingText + w->GetMainText() + w->Data.TrailingText;
                ASSERT_FALSE(markup.match(text).hasMatch()) << path.toStdString() << ": " << text.toStdString();
                ASSERT_FALSE(text.contains(u'\n') || text.contains(u'\t') || text.contains(u'\r'))
                    << path.toStdString();
                newLines += w->Data.NewLine ? 1 : 0;
                if (w->Data.EndParagraph) {
                    headingEnds += w->GetParStyleIndex() == heading ? 1 : 0;
                    subheadingEnds += w->GetParStyleIndex() == subheading ? 1 : 0;
                }
            }
            // Only <br> breaks a line: indentation gives none.
            EXPECT_LE(newLines, CountInBody(html, u"<br"_s)) << path.toStdString();
            EXPECT_EQ(headingEnds, CountInBody(html, u"<h1"_s)) << path.toStdString();
            EXPECT_EQ(subheadingEnds, CountInBody(html, u"<h2"_s)) << path.toStdString();
            EXPECT_TRUE(unknown.contains(u"code"_s) && unknown.contains(u"tr"_s)) << path.toStdString();
        }
    }
}

} // namespace
