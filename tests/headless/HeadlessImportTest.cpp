// The ePub and HTML import without windows: a program that links no window
// library reads a small book's chapters and a page saved in GB18030, and
// imports their text over the shipped data.
#include <QCoreApplication>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "document/import/EpubHtmlText.h"
#include "document/import/EpubReader.h"
#include "tests/document/import/ShippedDataFixture.h"
#include "tests/support/EpubBuilder.h"

namespace {

class HeadlessImportTest : public ShippedDataTest {
protected:
    void SetUp() override
    {
        ShippedDataTest::SetUp();
        ASSERT_FALSE(QCoreApplication::instance()->inherits("QApplication"));
        ASSERT_TRUE(GetDictionary()->LoadDictionary()) << "the shipped MainDict.bw1 is missing: run tools/make-data.sh";
        Doc().SetChineseMain(1);
    }
    void TearDown() override
    {
        FreeEpubReader();
        ShippedDataTest::TearDown();
    }

    // Imports one page's markup and gives the main texts of its words.
    QStringList Import(const QString& Html)
    {
        QStringList unknownTags;
        EXPECT_TRUE(Doc().ImportHtml(Html, wdIgnoreStrict, false, 0, 0, {}, false, unknownTags));
        QStringList words;
        for (const TBWWord* w : Doc().Words)
            if (!w->GetMainText().trimmed().isEmpty())
                words.append(w->GetMainText());
        return words;
    }

    QTemporaryDir m_dir;
};

TEST_F(HeadlessImportTest, ReadsAnEpubBookAndImportsItsChapter)
{
    EpubBuilder book;
    book.Add(u"第一章"_s, u"<p>我们学习中文。</p>"_s);
    const QString file = m_dir.filePath(u"book.epub"_s);
    ASSERT_TRUE(book.Write(file));

    TBWEpubReader* reader = GetEpubReader();
    ASSERT_TRUE(reader->OpenEpub(file, true)) << reader->ErrorText().toStdString();
    ASSERT_EQ(reader->FileCount(), 1) << reader->ErrorText().toStdString();
    EXPECT_EQ(reader->MetaData.Title, u"静夜思"_s);
    EXPECT_EQ(reader->GetFileInfo(0)->Title, u"第一章"_s);
    QString chapter;
    reader->ReadEpubMember(reader->GetFileInfo(0)->Href, chapter);
    ASSERT_TRUE(reader->ReadError().isEmpty()) << reader->ReadError().toStdString();
    EXPECT_TRUE(HtmlBodyHasChinese(chapter));

    EXPECT_EQ(Import(chapter), QStringList({u"我们"_s, u"学习"_s, u"中文"_s}));
}

TEST_F(HeadlessImportTest, DecodesAPageInGb18030AndImportsIt)
{
    const QString page = u"<html><head><title>学习</title></head><body><p>我们学习中文。</p></body></html>"_s;
    QStringEncoder gb18030("GB18030");
    const QByteArray bytes = gb18030.encode(page);
    ASSERT_NE(QString::fromUtf8(bytes), page);   // the bytes are no UTF-8 of the page

    const QString decoded = DecodeHtmlPage(bytes);
    ASSERT_EQ(decoded, page);
    EXPECT_EQ(HtmlTitle(decoded), u"学习"_s);
    EXPECT_EQ(Import(decoded), QStringList({u"我们"_s, u"学习"_s, u"中文"_s}));
}

} // namespace
