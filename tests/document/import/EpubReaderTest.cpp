// The ePub reader over small books written by EpubBuilder.
#include <QTemporaryDir>

#include "document/import/EpubReader.h"
#include "document/import/HtmlImport.h"
#include "foundation/text/TextConvert.h"
#include "tests/document/annotation/AnnotationFixture.h"
#include "tests/support/EpubBuilder.h"
#include "tests/support/HostileZip.h"

namespace {

// Books are written into a temporary folder and opened with the one reader of the process, which
// keeps the last book it opened.
class EpubReaderTest : public AnnotationTest {
protected:
    void TearDown() override
    {
        // The reader outlives a single test, so it is freed here; the next test then starts
        // without this one's book. It goes before the base class takes down what it set up.
        FreeEpubReader();
        AnnotationTest::TearDown();
    }

    QString PathOf(const QString& name) const { return m_dir.filePath(name); }

    // Writes the book and opens it with the reader of the process.
    TBWEpubReader& Open(const EpubBuilder& book, bool preferSimplified = true)
    {
        // The file name is the same each time, so a second Open in a test overwrites the first
        // book. The reference returned is to the shared reader, so it then shows the new book.
        const QString path = PathOf(u"book.epub"_s);
        EXPECT_TRUE(book.Write(path));
        TBWEpubReader& reader = *GetEpubReader();
        // EXPECT is used because googletest's ASSERT macros return without a value, which a
        // function returning a reference does not allow.
        EXPECT_TRUE(reader.OpenEpub(path, preferSimplified)) << reader.ErrorText().toStdString();
        return reader;
    }

    // A book of Count chapters ch1.xhtml .. whose table of contents holds
    // NavPoints, opened.
    TBWEpubReader& OpenWithNavPoints(int Count, const QByteArray& NavPoints)
    {
        EpubBuilder book;
        for (int i = 1; i <= Count; ++i)
            book.Add(QString::number(i), u"<p>%1</p>"_s.arg(i));
        // Keeps the builder from writing its own toc.ncx, since the handmade one takes the same
        // path. File titles can then come from NavPoints alone.
        book.WithToc = false;
        book.ExtraMembers.append({u"OEBPS/toc.ncx"_s, "<ncx><navMap>" + NavPoints + "</navMap></ncx>"});
        return Open(book);
    }

    // A spine entry without a usable file adds an empty string, so positions in the list match the
    // reader's file indexes.
    static QStringList Hrefs(const TBWEpubReader& reader)
    {
        QStringList hrefs;
        for (int i = 0; i < reader.FileCount(); ++i)
            hrefs.append(reader.GetFileInfo(i)->Href);
        return hrefs;
    }

    // Each test has its own folder, and QTemporaryDir removes it with its books when the fixture
    // is destroyed.
    QTemporaryDir m_dir;
};

TEST_F(EpubReaderTest, ReadsTheBooksFilesTitlesSizesAndMetadata)
{
    EpubBuilder book;
    book.ExtraMetadata = u"<dc:publisher>Brushwell</dc:publisher><dc:title>后儿们</dc:title>"_s;
    // The second chapter has no title on purpose: below, both its title and its romanized title
    // must be empty.
    book.Add(u"我们"_s, u"<p>床前明月光，疑是地上霜。</p>"_s).Add(QString(), u"<p>举头望明月，低头思故乡。</p>"_s);
    // The last value makes the notes non-linear; they must still be listed, in spine order.
    book.Chapters.append({u"notes"_s, u"notes.xhtml"_s, QString(), u"<p>注</p>"_s, false});
    TBWEpubReader& reader = Open(book);
    // BW_EPUB_SAMPLE names a file that receives this book, to check it by
    // hand with epubcheck.
    if (const QString sample = qEnvironmentVariable("BW_EPUB_SAMPLE"); !sample.isEmpty())
        EXPECT_TRUE(book.Write(sample));

    EXPECT_TRUE(reader.IsEpub);
    EXPECT_EQ(reader.BaseFolder, u"OEBPS/"_s);
    EXPECT_TRUE(reader.ErrorText().isEmpty());
    EXPECT_EQ(reader.MetaData.Title, u"后儿们"_s) << "a later dc:title replaces the first";
    EXPECT_EQ(reader.MetaData.Creator, u"李白"_s);
    EXPECT_EQ(reader.MetaData.Publisher, u"Brushwell"_s);
    EXPECT_TRUE(reader.MetaData.Identifier.startsWith(u"urn:uuid:"_s));
    EXPECT_EQ(reader.Script, esSimplified);
    EXPECT_FALSE(reader.MetaData.RomanizedTitle.isEmpty());
    EXPECT_TRUE(reader.MetaData.RomanizedTitle.at(0).isUpper()) << reader.MetaData.RomanizedTitle.toStdString();

    ASSERT_EQ(reader.FileCount(), 3);
    EXPECT_EQ(Hrefs(reader), QStringList({u"ch1.xhtml"_s, u"ch2.xhtml"_s, u"notes.xhtml"_s}));
    const TBWEpubFileInfo& first = *reader.GetFileInfo(0);
    EXPECT_EQ(first.IdRef, u"ch1"_s);
    EXPECT_EQ(first.Title, u"我们"_s);
    EXPECT_FALSE(first.RomanizedTitle.isEmpty());
    // The size is in bytes of the UTF-8 page, not in characters; a Chinese character here takes
    // three.
    EXPECT_EQ(first.Size, EpubBuilder::ChapterPage(first.Title, book.Chapters[0].Body).toUtf8().size());
    EXPECT_TRUE(reader.GetFileInfo(1)->Title.isEmpty());
    EXPECT_TRUE(reader.GetFileInfo(1)->RomanizedTitle.isEmpty());
    // The titles are romanized together, each as it would be alone.
    for (const QString& title : {reader.MetaData.Title, first.Title}) {
        // Romanizes the title by itself and capitalizes it as the reader does, to show that doing
        // the titles together lets none affect another.
        QString alone;
        RomanizeText(title, reader.Script, wdIgnoreAuto, alone);
        EXPECT_EQ(title == first.Title ? first.RomanizedTitle : reader.MetaData.RomanizedTitle,
                  CapitalizeWords(alone, false));
    }
    EXPECT_FALSE(reader.GetFileInfo(2)->Linear);
    // With 3 files the valid indexes are 0 to 2; on either side the result is a null pointer.
    EXPECT_EQ(reader.GetFileInfo(3), nullptr);
    EXPECT_EQ(reader.GetFileInfo(-1), nullptr);

    QString text;
    // Paths are relative to the package's folder, so this reads OEBPS/ch2.xhtml.
    reader.ReadEpubMember(u"ch2.xhtml"_s, text);
    EXPECT_TRUE(text.contains(u"低头思故乡"_s));
    // The variable still holds the chapter just read, so this also shows that a failed read
    // empties it instead of leaving the old text.
    reader.ReadEpubMember(u"CH2.xhtml"_s, text);
    EXPECT_TRUE(text.isEmpty()) << "members are looked up by their exact path";
    // Put after the base folder this is OEBPS/../OEBPS/./ch2.xhtml, which comes down to the same
    // member as before.
    reader.ReadEpubMember(u"../OEBPS/./ch2.xhtml"_s, text);
    EXPECT_TRUE(text.contains(u"低头思故乡"_s)) << "a path in the package's folder, \"..\" and \".\" resolved";
}

TEST_F(EpubReaderTest, APackageAtTheRootHasNoBaseFolder)
{
    EpubBuilder book;
    // With an empty folder the package lies at the archive's root, and hrefs are the member names
    // without a prefix.
    book.Folder.clear();
    book.Add(u"春晓"_s, u"<p>春眠不觉晓，处处闻啼鸟。</p>"_s);
    TBWEpubReader& reader = Open(book);
    EXPECT_TRUE(reader.BaseFolder.isEmpty());
    QString text;
    reader.ReadEpubMember(u"ch1.xhtml"_s, text);
    EXPECT_TRUE(text.contains(u"处处闻啼鸟"_s));
    // A size above 0 shows that the table of contents and the chapter were found without a folder
    // too.
    EXPECT_GT(reader.GetFileInfo(0)->Size, 0);
}

TEST_F(EpubReaderTest, SpineAndManifestRulesAsATable)
{
    // Chapters fill the manifest and the spine alike, unless one is kept out of the manifest.
    struct TCase {
        const char* Name;
        QList<TEpubChapter> Chapters;
        // An empty string stands for a spine entry whose manifest item is absent or refused. The
        // entry keeps its place, so these positions match those of Linear.
        QStringList Hrefs;
        QList<bool> Linear;
    };
    // In the case with one idref and a single item, the first spine entry uses the item up, so the
    // second gets no file instead of one.xhtml again. A chapter's linear text, such as "NO", is
    // what the package writes for it; the plain false of the last chapter has the same effect.
    const TCase cases[] = {
        {"an href of 6 characters is too short, one of 7 is enough",
         {{u"a"_s, u"c1.htm"_s}, {u"b"_s, u"ch1.htm"_s}}, {QString(), u"ch1.htm"_s}, {true, true}},
        {"the extension is compared with its case",
         {{u"a"_s, u"ch1.XHTML"_s}, {u"b"_s, u"ch2.html"_s}, {u"c"_s, u"x.xhtml"_s}, {u"d"_s, u"style.css"_s}},
         {QString(), u"ch2.html"_s, u"x.xhtml"_s, QString()}, {true, true, true, true}},
        {"one idref twice takes two items of that id in manifest order",
         {{u"a"_s, u"one.xhtml"_s}, {u"a"_s, u"two.xhtml"_s}}, {u"one.xhtml"_s, u"two.xhtml"_s}, {true, true}},
        {"one idref twice with a single item leaves the second without a file",
         {{u"a"_s, u"one.xhtml"_s}, {u"a"_s, u"two.xhtml"_s, {}, {}, true, {}, false}},
         {u"one.xhtml"_s, QString()}, {true, true}},
        {"linear is \"no\" in any case; anything else or nothing is linear",
         {{u"a"_s, u"one.xhtml"_s, {}, {}, true, u"NO"_s}, {u"b"_s, u"two.xhtml"_s, {}, {}, true, u"yes"_s},
          {u"c"_s, u"six.xhtml"_s, {}, {}, false}},
         {u"one.xhtml"_s, u"two.xhtml"_s, u"six.xhtml"_s}, {false, true, false}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EpubBuilder book;
        book.Chapters = c.Chapters;
        TBWEpubReader& reader = Open(book);
        EXPECT_EQ(Hrefs(reader), c.Hrefs);
        // Linear is read for entries without a file as well, since they are linear unless the
        // spine says "no".
        QList<bool> linear;
        for (int i = 0; i < reader.FileCount(); ++i)
            linear.append(reader.GetFileInfo(i)->Linear);
        EXPECT_EQ(linear, c.Linear);
    }
}

TEST_F(EpubReaderTest, BadBooksGiveNoFilesAndSayWhy)
{
    // Builds a good book of one chapter and then applies a single change, so that a failure can
    // only come from that change.
    const auto make = [](auto change) {
        EpubBuilder book;
        book.Add(u"一"_s, u"<p>学而时习之</p>"_s);
        change(book);
        return book;
    };
    struct TCase {
        const char* Name;
        EpubBuilder Book;
        const char* Reason;   // part of ErrorText
        // Opening succeeds as long as the file is a readable zip, even if what is in it is no
        // proper ePub; then only ErrorText and the empty file list tell. So just the archive cut
        // short expects false.
        bool Opens = true;
        // Size in bytes the written file is cut to; 0 keeps it whole. A zip has its directory at
        // the end, so at 300 bytes it can no longer be opened.
        qint64 CutTo = 0;
    };
    const TCase cases[] = {
        {"no mimetype", make([](EpubBuilder& b) { b.WithMimetype = false; }), "mimetype"},
        {"mimetype with a line end", make([](EpubBuilder& b) { b.Mimetype += '\n'; }), "mimetype"},
        {"mimetype in capitals", make([](EpubBuilder& b) { b.Mimetype = "APPLICATION/EPUB+ZIP"; }), "mimetype"},
        {"no container", make([](EpubBuilder& b) { b.WithContainer = false; }), "container"},
        {"no package", make([](EpubBuilder& b) { b.WithPackage = false; }), "package"},
        {"a spine pointing nowhere", make([](EpubBuilder& b) { b.Chapters[0].InManifest = false; }), "spine"},
        {"cut short", make([](EpubBuilder&) {}), "zip", false, 300},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = PathOf(u"bad.epub"_s);
        // Asserted because all cases share one file name: after a failed write the reader would
        // open the book of the case before.
        ASSERT_TRUE(c.Book.Write(path, c.CutTo));
        TBWEpubReader& reader = *GetEpubReader();
        EXPECT_EQ(reader.OpenEpub(path, true), c.Opens);
        // Joining the hrefs accepts an empty list as well as entries without a file, which a spine
        // pointing nowhere may leave.
        EXPECT_TRUE(Hrefs(reader).join(QString()).isEmpty());
        EXPECT_TRUE(reader.ErrorText().contains(QLatin1String(c.Reason))) << reader.ErrorText().toStdString();
        // The package of the spine case can be read and has a title, yet a refused book must not
        // show it, nor the title of a book opened earlier.
        EXPECT_TRUE(reader.MetaData.Title.isEmpty());
    }

    QFile text(PathOf(u"text.epub"_s));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("plain text, no archive");
    // Closing writes the buffered text out before the reader opens the file by name.
    text.close();
    TBWEpubReader& reader = *GetEpubReader();
    EXPECT_FALSE(reader.OpenEpub(text.fileName(), true));
    EXPECT_TRUE(reader.ErrorText().contains(u"zip"_s));
    EXPECT_FALSE(reader.OpenEpub(PathOf(u"missing.epub"_s), true));
    EXPECT_FALSE(reader.ErrorText().isEmpty());

    // A "mimetype" whose headers claim 2 GB is refused, not read.
    ASSERT_TRUE(WriteZipClaimingSize(PathOf(u"hostile.epub"_s), u"mimetype"_s, "application/epub+zip", 0x7FFFFFF0u));
    // The archive itself is readable, so opening succeeds; as the mimetype is not read, the book
    // does not pass as an ePub and has no files.
    EXPECT_TRUE(reader.OpenEpub(PathOf(u"hostile.epub"_s), true));
    EXPECT_FALSE(reader.IsEpub);
    EXPECT_EQ(reader.FileCount(), 0);
}

TEST_F(EpubReaderTest, TheTableOfContentsGivesTopLevelTitlesOnly)
{
    // An entry's id is matched with the idref in the spine. "ch2" would match the second file, but
    // it is nested inside "ch1" and so not taken; "ch3" has its text outside a navLabel and gives
    // no title.
    TBWEpubReader& reader = OpenWithNavPoints(
        3, "<navPoint id=\"ch1\"><navLabel><text>One</text></navLabel>"
           "<navPoint id=\"ch2\"><navLabel><text>Nested</text></navLabel></navPoint></navPoint>"
           "<navPoint id=\"ch3\"><text>No label</text></navPoint>");
    ASSERT_EQ(reader.FileCount(), 3);
    EXPECT_EQ(reader.GetFileInfo(0)->Title, u"One"_s);
    EXPECT_TRUE(reader.GetFileInfo(1)->Title.isEmpty());
    EXPECT_TRUE(reader.GetFileInfo(2)->Title.isEmpty());
    // Sizes do not depend on titles: the file left untitled has one too.
    EXPECT_GT(reader.GetFileInfo(1)->Size, 0);
}

TEST_F(EpubReaderTest, AnEntryWhoseIdNamesNoSpineEntryTitlesTheFileItPointsAt)
{
    // The src read in the table of contents' folder, without its fragment;
    // the id match holds where there is one; an entry names one file.
    TBWEpubReader& reader = OpenWithNavPoints(
        5, "<navPoint id=\"np1\"><navLabel><text>第一章 更改密码 &amp; 口令</text></navLabel>"
           "<content src=\"ch1.xhtml#start\"/></navPoint>"
           "<navPoint id=\"np2\"><navLabel><text>第二章 登录</text></navLabel>"
           "<content src=\"../OEBPS/./ch2.xhtml\"/></navPoint>"
           "<navPoint id=\"ch3\"><navLabel><text>By id</text></navLabel><content src=\"ch4.xhtml\"/></navPoint>"
           "<navPoint id=\"np4\"><navLabel><text>Again</text></navLabel><content src=\"ch1.xhtml#later\"/></navPoint>"
           "<navPoint id=\"np5\"><navLabel><text>Elsewhere</text></navLabel>"
           "<content src=\"Text/ch5.xhtml\"/></navPoint>");
    ASSERT_EQ(reader.FileCount(), 5);
    // Matched by ch1.xhtml once "#start" is cut off, and "&amp;" is read as "&". The later entry
    // "Again" points at the same file but does not replace the title.
    EXPECT_EQ(reader.GetFileInfo(0)->Title, u"第一章 更改密码 & 口令"_s);
    EXPECT_FALSE(reader.GetFileInfo(0)->RomanizedTitle.isEmpty());
    EXPECT_EQ(reader.GetFileInfo(1)->Title, u"第二章 登录"_s);
    // The id "ch3" names the third spine entry, and that settles it although the src points at
    // ch4.xhtml.
    EXPECT_EQ(reader.GetFileInfo(2)->Title, u"By id"_s);
    // The one entry pointing here was already used by its id, so this file stays without a title.
    EXPECT_TRUE(reader.GetFileInfo(3)->Title.isEmpty());
    // Text/ch5.xhtml is another path than ch5.xhtml; a like file name in a different folder is no
    // match.
    EXPECT_TRUE(reader.GetFileInfo(4)->Title.isEmpty());
}

// Chapter files named with a blank and in Chinese, which the package and
// the table of contents write percent-encoded, each reference read in the
// folder of the file that holds it: toc.ncx, or in an EPUB 3 book without
// it the navigation document (its links relative to its own folder, its
// labels with HTML's named references), wherever it lies.
TEST_F(EpubReaderTest, ReferencesAreReadAsUrlsInTheFolderOfTheirFile)
{
    // Parallel lists: entry i here, percent-encoded as UTF-8, is entry i of names once decoded.
    // %20 is the blank and %E7%AC%AC is 第.
    const QStringList written = {u"text/part0000.html"_s, u"text/part%200002.html"_s,
                                 u"text/%E7%AC%AC%E4%B8%80%E7%AB%A0.html"_s};
    const QStringList names = {u"text/part0000.html"_s, u"text/part 0002.html"_s, u"text/第一章.html"_s};
    const QStringList titles = {u"序言"_s, u"第二部分"_s, u"第一章 春天"_s};
    struct TCase {
        const char* Name;
        QString Folder;       // of the package
        QString Within;       // the chapters' folder within the package's
        QString Nav;          // the navigation document's href; empty: toc.ncx
    };
    const TCase cases[] = {
        {"toc.ncx beside the package in OEBPS", u"OEBPS/"_s, {}, {}},
        {"nav.xhtml beside the package in OEBPS", u"OEBPS/"_s, {}, u"nav.xhtml"_s},
        {"nav.xhtml in a folder of its own", u"OEBPS/"_s, {}, u"nav/toc.xhtml"_s},
        {"nav.xhtml beside the chapters", u"OEBPS/"_s, {}, u"text/nav.xhtml"_s},
        {"the package at the root, the book in OEBPS", {}, u"OEBPS/"_s, u"OEBPS/nav.xhtml"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EpubBuilder book;
        book.Folder = c.Folder;
        for (int i = 0; i < 3; ++i) {
            // The builder gets the encoded href. The id differs from the one in the table of
            // contents, so a title can be found only by the path.
            book.Chapters.append({u"id%1"_s.arg(i), c.Within + written[i], titles[i], u"<p>第%1段。</p>"_s.arg(i)});
            // &nbsp; is a named reference of HTML that plain XML does not define, so the label
            // comes out right only if the reader knows HTML's names.
            if (!c.Nav.isEmpty())
                book.Chapters.last().Title.replace(u' ', u"&nbsp;"_s);
            // Entries matched by the file they point at, not by an id.
            book.Chapters.last().NavId = u"np%1"_s.arg(i);
        }
        book.NavHref = c.Nav;
        // Exactly one of the two is written, so the titles cannot come from the other source.
        book.WithToc = c.Nav.isEmpty();
        TBWEpubReader& reader = Open(book);
        ASSERT_EQ(reader.FileCount(), 3);
        for (int i = 0; i < 3; ++i) {
            const TBWEpubFileInfo& info = *reader.GetFileInfo(i);
            // Href is relative to the package's folder and not to the navigation document's, which
            // matters where the two differ, as with nav/toc.xhtml.
            EXPECT_EQ(info.Href, c.Within + names[i]);
            // The reference is read as a no-break space, U+00A0, and not as the ordinary blank of
            // titles.
            EXPECT_EQ(info.Title, c.Nav.isEmpty() ? titles[i] : QString(titles[i]).replace(u' ', QChar(0xA0)));
            EXPECT_GT(info.Size, 0) << info.Href.toStdString();
            QString text;
            // The decoded href has to work as a member path as it is, without the caller encoding
            // it again.
            reader.ReadEpubMember(info.Href, text);
            EXPECT_TRUE(text.contains(u"第%1段"_s.arg(i))) << reader.ReadError().toStdString();
        }
        EXPECT_FALSE(reader.GetFileInfo(2)->RomanizedTitle.isEmpty());
    }
}

// A book that wrote a "%" into a file name without encoding it: the name as
// written is the member, and is read as before.
TEST_F(EpubReaderTest, ANameWrittenWithABarePercentSignIsReadAsWritten)
{
    EpubBuilder book;
    book.Add(u"一"_s, u"<p>百分之百</p>"_s);
    book.Chapters[0].Href = u"text/100%25.html"_s;
    // Stores the member under the literal name text/100%25.html; otherwise it would be the decoded
    // text/100%.html.
    book.Chapters[0].NamedAsWritten = true;
    TBWEpubReader& reader = Open(book);
    ASSERT_EQ(reader.FileCount(), 1);
    // Decoding would name a member that does not exist, so the href stays as the package wrote it.
    EXPECT_EQ(reader.GetFileInfo(0)->Href, u"text/100%25.html"_s);
    EXPECT_EQ(reader.GetFileInfo(0)->Title, u"一"_s);
    QString text;
    reader.ReadEpubMember(reader.GetFileInfo(0)->Href, text);
    EXPECT_TRUE(text.contains(u"百分之百"_s));
}

TEST_F(EpubReaderTest, WithoutTableOfContentsSizesStayZeroAndNothingIsVoted)
{
    EpubBuilder book;
    // The title is plainly traditional, so any vote would decide for traditional; with the
    // language "en" the script must stay undetermined.
    book.Title = u"們們"_s;
    book.Language = u"en"_s;
    book.WithToc = false;
    book.Add(u"們"_s, u"<p>們</p>"_s);
    TBWEpubReader& reader = Open(book);
    ASSERT_EQ(reader.FileCount(), 1);
    EXPECT_EQ(reader.GetFileInfo(0)->Href, u"ch1.xhtml"_s);
    // The chapter has content, but sizes are filled in only along with a table of contents.
    EXPECT_EQ(reader.GetFileInfo(0)->Size, 0);
    EXPECT_TRUE(reader.GetFileInfo(0)->Title.isEmpty());
    EXPECT_EQ(reader.Script, esUndetermined);
    // Without a script there is nothing to romanize by, so even a Chinese title gets no
    // romanization.
    EXPECT_TRUE(reader.MetaData.RomanizedTitle.isEmpty());
}

TEST_F(EpubReaderTest, TheLanguageOrTheVoteDecidesTheScript)
{
    // The archive's members in order: mimetype, container, package, toc,
    // then the chapters. The package's extra metadata is what the members'
    // vote finds in the third member.
    const QString hundred = u"后"_s.repeated(100);
    struct TCase {
        const char* Name;
        QString Language;
        QString BookTitle;
        QString ExtraMetadata;
        // Also sets how many members the vote may read, counted from the archive's start: with 2
        // it ends before the package and 們 in its metadata goes unseen, with 3 it is seen, and
        // with 5 the first chapter is read too.
        int SpineLength;     // chapters "One" with a plain body
        bool PreferSimplified;
        quint8 Script;
    };
    // In the cases around 1000 the 們 of the first chapter is the only vote. If counting stops in
    // the package, the tie goes to simplified; if it goes on, the result is traditional. The
    // chapters' "One" adds no Chinese characters.
    const TCase cases[] = {
        {"zh-hant in any case, no counting", u"ZH-Hant"_s, u"我们"_s, {}, 1, true, esTraditional},
        {"zh-hans", u"zh-hans"_s, u"我們"_s, {}, 1, true, esSimplified},
        {"zh-TW is voted on: the title", u"zh-TW"_s, u"我們"_s, {}, 1, true, esTraditional},
        {"zh is voted on: the title", u"zh"_s, u"我们银"_s, {}, 1, false, esSimplified},
        {"a tie prefers simplified", u"zh"_s, u"们們"_s, {}, 1, true, esSimplified},
        {"a tie prefers traditional", u"zh"_s, u"们們"_s, {}, 1, false, esTraditional},
        {"two spine entries read mimetype and container only", u"zh"_s, u"x"_s, u"<dc:subject>們</dc:subject>"_s,
         2, true, esSimplified},
        {"three spine entries read the package too", u"zh"_s, u"x"_s, u"<dc:subject>們</dc:subject>"_s, 3, true,
         esTraditional},
        {"100 Chinese characters in the titles: no member is read", u"zh"_s, hundred,
         u"<dc:subject>們</dc:subject>"_s, 3, true, esSimplified},
        {"99 are not enough", u"zh"_s, hundred.left(99), u"<dc:subject>們</dc:subject>"_s, 3, true, esTraditional},
        {"past 1000 counted the vote stops", u"zh"_s, u"x"_s, u"后"_s.repeated(1001), 5, true, esSimplified},
        {"1000 are not past it", u"zh"_s, u"x"_s, u"后"_s.repeated(999), 5, true, esTraditional},
        {"a spine longer than the archive counts every member", u"zh"_s, u"x"_s, {}, 30, true, esTraditional},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EpubBuilder book;
        book.Language = c.Language;
        book.Title = c.BookTitle;
        book.ExtraMetadata = c.ExtraMetadata;
        for (int i = 0; i < c.SpineLength; ++i)
            book.Add(u"One"_s, u"<p>One</p>"_s);
        // The one traditional character of the later cases sits in the
        // first chapter, the fifth member.
        book.Chapters[0].Body = u"<p>們</p>"_s;
        if (c.SpineLength == 30) {
            // These 29 entries stay in the spine without a manifest item, which makes the spine
            // longer than the archive; the vote must then end at the last member.
            for (int i = 1; i < 30; ++i)
                book.Chapters[i].InManifest = false;
        }
        // The preference matters only when the votes are equal: 我们银 gives simplified although the
        // case prefers traditional.
        TBWEpubReader& reader = Open(book, c.PreferSimplified);
        EXPECT_EQ(reader.Script, c.Script);
    }
}

} // namespace
