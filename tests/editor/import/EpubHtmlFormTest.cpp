// The ePub and HTML import dialog through its real form, with scripted
// prompts and the dialog-answer helper.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTimer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTreeWidget>

#include "document/import/EpubHtmlText.h"
#include "document/import/EpubReader.h"
#include "editor/import/EpubHTMLForm.h"
#include "editor/import/EpubHtmlImport.h"
#include "foundation/Global.h"
#include "platform/desktop/InputBox.h"
#include "tests/document/annotation/AnnotationFixture.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/EpubBuilder.h"
#include "tests/support/HostileZip.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/ScriptedMessageBox.h"

namespace {

// A chapter body without Chinese, long enough (over 1000 bytes as a page)
// to be listed.
QString LongLatinBody()
{
    // One repetition is 17 characters, so 70 of them make 1190 and the tags bring the body to 1197
    // ASCII bytes. That is over 1000 before the page around it is counted.
    return u"<p>"_s + u"Latin text only. "_s.repeated(70) + u"</p>"_s;
}

// The form and the reader are shared objects fetched through their getters, so the fixture's
// helpers build books and pages in a temporary directory, load them into that one form, and turn
// its tree and the document's bookmarks into strings that a test can compare whole.
class EpubHtmlFormTest : public AnnotationTest {
protected:
    void TearDown() override
    {
        // Both objects outlive a single test unless they are freed here. A later test would
        // otherwise start with the book, the checks and the settings of this one.
        FreeEpubHtmlForm();
        FreeEpubReader();
        AnnotationTest::TearDown();
    }

    // The default name matters beyond the path: the PDF test expects a suggested name that begins
    // with "Novel". Calls with the same name go to the same path, so give a different name where
    // two books must exist side by side.
    QString Write(const EpubBuilder& book, const QString& name = u"Novel.epub"_s)
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(book.Write(path));
        return path;
    }

    // The QFile closes when the function returns, so the bytes are on disk before the caller can
    // use the path.
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // A page one byte over 64 MB (a sparse file: nothing is written).
    QString HugePage()
    {
        // The size becomes 67108865 bytes, one more than 64 * 1024 * 1024. The few bytes written
        // first keep the page from being refused as an empty one.
        const QString path = WriteFile(u"huge.html"_s, "<html>");
        EXPECT_TRUE(QFile::resize(path, 64 * 1024 * 1024 + 1));
        return path;
    }

    // The form loaded with FileName for the current document, not shown.
    TfrmEpubHTML& Load(const QString& fileName, bool append = false)
    {
        // Each call prepares the same form again. A reference kept from an earlier Load therefore
        // stays good, and tests call Load a second time without taking its result. Sources that
        // must be refused go to Prepare directly, because a failed Prepare counts as a test
        // failure here.
        TfrmEpubHTML& form = *GetEpubHtmlForm();
        EXPECT_TRUE(form.Prepare(&Doc(), fileName, append));
        return form;
    }

    // The tree as text: one line per row, "  " before a child, "[x]" for a
    // checked row, then the file's href or "group <title>".
    static QStringList Tree(const TfrmEpubHTML& form)
    {
        // The iterator visits a parent before its children, so the lines follow the order seen on
        // screen. A group is written with the number of its children: "group 2" is followed by two
        // indented rows, unless the tree is wrong. A partially checked row gets no "[x]", since
        // only Qt::Checked counts.
        QStringList lines;
        for (QTreeWidgetItemIterator it(form.trvContents); *it; ++it) {
            // RowFile gives null for a group row, which is how groups and files are told apart
            // here and in Row.
            const TBWEpubFileInfo* info = form.RowFile(*it);
            lines.append(QString((*it)->parent() ? u"  "_s : QString()) + ((*it)->checkState(0) == Qt::Checked ? u"[x] "_s : QString())
                         + (info ? info->Href : u"group "_s + QString::number((*it)->childCount())));
        }
        return lines;
    }

    // The href is compared in its decoded form, for example "text/part 0002.html". The result is
    // null when the file is not listed, and Click does not check for that, so pass it only rows
    // that the tree is known to hold.
    static QTreeWidgetItem* Row(const TfrmEpubHTML& form, const QString& href)
    {
        for (QTreeWidgetItemIterator it(form.trvContents); *it; ++it) {
            if (const TBWEpubFileInfo* info = form.RowFile(*it); info && info->Href == href)
                return *it;
        }
        return nullptr;
    }

    // A click on a row's check box.
    static void Click(TfrmEpubHTML& form, QTreeWidgetItem* row)
    {
        // Setting the state makes the tree widget emit itemChanged, as a user's click does, so the
        // form's own handling of groups and of the OK button runs too.
        row->setCheckState(0, row->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }

    // A book of three titled chapters of classical lines.
    static EpubBuilder ThreeChapters()
    {
        // The chapters become ch1.xhtml to ch3.xhtml. They are far below 1000 bytes and are listed
        // because they contain Chinese. The builder is returned by value, so a test may change its
        // copy before writing it.
        EpubBuilder book;
        book.Add(u"静夜思"_s, u"<p>床前明月光，疑是地上霜。</p>"_s)
            .Add(u"春晓"_s, u"<p>春眠不觉晓，处处闻啼鸟。</p>"_s)
            .Add(u"学而"_s, u"<p>学而时习之，不亦说乎？</p>"_s);
        return book;
    }

    QStringList Bookmarks()
    {
        // Each entry is the word's index and the bookmark's name, as in "0:Article 1", so a
        // comparison checks the position together with the name.
        QStringList names;
        for (int i = 0; i < Doc().Words.Count(); ++i) {
            if (!Doc().Words[i]->Range->BookmarkName.isEmpty())
                names.append(QStringLiteral("%1:%2").arg(i).arg(Doc().Words[i]->Range->BookmarkName));
        }
        return names;
    }

    // The directory is deleted with the fixture object, which happens after TearDown, so the form
    // and the reader are gone before their files are.
    QTemporaryDir m_dir;
};

TEST_F(EpubHtmlFormTest, TheEntryWithoutAFileAsksForOneAndShowsNothingWhenNoneIsChosen)
{
    // The single scripted answer is an empty name, which stands for a cancelled open dialog.
    TScopedFileDialogScript files({QString()});
    EXPECT_FALSE(ImportEpubHtmlDialog(&Doc(), QString(), true));
    ASSERT_EQ(files.Script().Requests().size(), 1);
    EXPECT_TRUE(files.Script().Requests()[0].Filter.startsWith(u"ePub/HTML Files"_s));
    // Giving up before anything was imported must not leave the global cancel flag set, or a later
    // operation could take itself for cancelled.
    EXPECT_FALSE(ProgressCancelled);
    EXPECT_FALSE(ImportEpubHtmlDialog(nullptr, QString(), true));
}

TEST_F(EpubHtmlFormTest, TheEntryInBothModesImportsTheChosenChapters)
{
    const QString path = Write(ThreeChapters());
    // Append mode: the file comes from the open dialog; the output
    // controls are disabled.
    TScopedFileDialogScript files({path});
    // One answer for the closing message of each of the two imports.
    TScopedMessageBoxScript boxes({idOk, idOk});
    // The answer has to be registered before the entry is called, because the call does not return
    // until the dialog has closed.
    AnswerNextDialog<TfrmEpubHTML>([](TfrmEpubHTML* form) {
        EXPECT_FALSE(form->cboOutputRom->isEnabled());
        EXPECT_FALSE(form->chkOutputSimp->isEnabled());
        form->SetAllChecks(true);
        form->btnOKClick();
    });
    EXPECT_TRUE(ImportEpubHtmlDialog(&Doc(), QString(), true));
    // This count is the baseline for the second import. All three chapters are in it, so a second
    // import that replaced them with the single chapter 2 would end with fewer words.
    const int afterFirst = Doc().Words.Count();
    EXPECT_GT(afterFirst, 10);
    // A new document: the file is given; the output controls are enabled.
    AnswerNextDialog<TfrmEpubHTML>([](TfrmEpubHTML* form) {
        EXPECT_TRUE(form->cboOutputRom->isEnabled());
        form->SetAllChecks(false);
        // Only chapter 2 is checked after everything was cleared, which also brings out the
        // singular "1 file" in the message.
        Click(*form, Row(*form, u"ch2.xhtml"_s));
        form->btnOKClick();
    });
    EXPECT_TRUE(ImportEpubHtmlDialog(&Doc(), path, false));
    // Passing false for the append argument does not empty the document: the new words are added
    // to those already there.
    EXPECT_GT(Doc().Words.Count(), afterFirst);
    ASSERT_EQ(boxes.Script().Shown().size(), 2);
    EXPECT_EQ(boxes.Script().Shown()[0].Text, u"3 files successfully imported. (No errors)"_s);
    EXPECT_EQ(boxes.Script().Shown()[0].Caption, u"Import Ended"_s);
    EXPECT_EQ(boxes.Script().Shown()[1].Text, u"1 file successfully imported. (No errors)"_s);
}

TEST_F(EpubHtmlFormTest, TheTreeWithSortingOnAndOff)
{
    // The entries cover the listing rules one by one. An entry with a title opens a group, and an
    // untitled one joins the group before it, as long.xhtml joins ch1.xhtml.
    EpubBuilder book;
    book.Add(u"目录"_s, u"<p>目录</p>"_s);
    book.Chapters.append({u"pagenav1"_s, u"pagenav1.xhtml"_s, {}, u"<p>页一</p>"_s});
    book.Chapters.append({u"small"_s, u"small.xhtml"_s, {}, u"<p>Notes.</p>"_s});    // under 1000 bytes, no Chinese
    book.Chapters.append({u"long"_s, u"long.xhtml"_s, {}, LongLatinBody()});        // over 1000 bytes
    book.Chapters.append({u"ch05"_s, u"ch05.xhtml"_s, u"第五章"_s, u"<p>第五章</p>"_s});
    // The last value marks the file as non-linear, outside the normal reading order. Such a file
    // is placed by its name: "ch05_notes" begins with "ch05", so with sorting on it goes under
    // that chapter.
    book.Chapters.append({u"ch05_notes"_s, u"ch05_notes.xhtml"_s, {}, u"<p>注释</p>"_s, false});
    book.Chapters.append({u"ch06"_s, u"ch06.xhtml"_s, u"第六章"_s, u"<p>第六章</p>"_s});
    book.Chapters.append({u"ch05"_s, u"ch05x.xhtml"_s, {}, u"<p>又</p>"_s, true, {}, false});   // no file
    const QString path = Write(book);

    TfrmEpubHTML& form = Load(path);
    EXPECT_EQ(form.SourceKind, skEpub);
    // No pagenav file, no small file without Chinese, no entry without a
    // file; the notes under the group whose first chapter is ch05.
    EXPECT_EQ(Tree(form), QStringList({u"group 2"_s, u"  ch1.xhtml"_s, u"  long.xhtml"_s, u"group 2"_s,
                                       u"  ch05.xhtml"_s, u"  ch05_notes.xhtml"_s, u"group 1"_s, u"  ch06.xhtml"_s}));
    // Without sorting the pagenav file returns and the first group grows from two rows to three,
    // while the notes stand at the top level at their place in the spine. The small Latin file and
    // the entry without a file stay out in both modes.
    form.chkAutoSort->click();
    EXPECT_EQ(Tree(form), QStringList({u"group 3"_s, u"  ch1.xhtml"_s, u"  pagenav1.xhtml"_s, u"  long.xhtml"_s,
                                       u"group 1"_s, u"  ch05.xhtml"_s, u"ch05_notes.xhtml"_s, u"group 1"_s,
                                       u"  ch06.xhtml"_s}));
    // OK depends on a checked file, and a freshly built tree has none. Refresh needs only a loaded
    // source.
    EXPECT_FALSE(form.btnOK->isEnabled());
    EXPECT_TRUE(form.btnRefresh->isEnabled());
}

TEST_F(EpubHtmlFormTest, ChaptersTakeTheTitlesOfTheEntriesThatPointAtThem)
{
    // The table of contents numbers its entries apart from the spine.
    EpubBuilder book;
    book.Add(u"第一章 更改密码 &amp; 口令"_s, u"<p>请更改密码。</p>"_s).Add(u"第二章 登录"_s, u"<p>请登录。</p>"_s);
    book.Chapters[0].NavId = u"navPoint-1"_s;
    book.Chapters[1].NavId = u"navPoint-2"_s;
    TfrmEpubHTML& form = Load(Write(book));
    EXPECT_EQ(Tree(form), QStringList({u"group 1"_s, u"  ch1.xhtml"_s, u"group 1"_s, u"  ch2.xhtml"_s}));
    QStringList titles;
    // The row's text is markup, so it is turned into plain text to compare what the user reads.
    // The romanization follows the title, hence the comparison of the beginning alone.
    for (int i = 0; i < form.trvContents->topLevelItemCount(); ++i)
        titles.append(QTextDocumentFragment::fromHtml(form.trvContents->topLevelItem(i)->text(0)).toPlainText());
    ASSERT_EQ(titles.size(), 2);
    EXPECT_TRUE(titles[0].startsWith(u"第一章 更改密码 & 口令"_s)) << titles[0].toStdString();
    EXPECT_TRUE(titles[1].startsWith(u"第二章 登录"_s)) << titles[1].toStdString();
}

// A book whose package writes file names with a blank and in Chinese
// percent-encoded, as the format asks: every chapter is listed under its
// title and imported, with toc.ncx and, in an EPUB 3 book without it, with
// the navigation document.
TEST_F(EpubHtmlFormTest, ChaptersWithEncodedFileNamesAreListedAndImported)
{
    // An empty name selects toc.ncx, and a given one selects the navigation document with toc.ncx
    // left out, so each pass has exactly one source of titles.
    for (const QString& nav : {QString(), u"nav.xhtml"_s}) {
        SCOPED_TRACE(nav.toStdString());
        EpubBuilder book;
        book.Chapters = {{u"id0"_s, u"text/part0000.html"_s, u"序言"_s, u"<p>床前明月光。</p>"_s},
                         {u"id1"_s, u"text/part%200002.html"_s, u"第二部分"_s, u"<p>春眠不觉晓。</p>"_s},
                         {u"id2"_s, u"text/%E7%AC%AC%E4%B8%80%E7%AB%A0.html"_s, u"第一章"_s, u"<p>学而时习之。</p>"_s}};
        book.NavHref = nav;
        book.WithToc = nav.isEmpty();
        // Words left from the first pass would satisfy the text checks of the second even if that
        // one imported nothing.
        FreeDocuments();
        TScopedMessageBoxScript boxes({idOk});
        TfrmEpubHTML& form = Load(Write(book));
        // The hrefs appear decoded: "%20" has become a blank and "%E7%AC%AC%E4%B8%80%E7%AB%A0",
        // read as UTF-8, has become 第一章.
        EXPECT_EQ(Tree(form), QStringList({u"group 1"_s, u"  text/part0000.html"_s, u"group 1"_s,
                                           u"  text/part 0002.html"_s, u"group 1"_s, u"  text/第一章.html"_s}));
        QString titles;
        for (int i = 0; i < form.trvContents->topLevelItemCount(); ++i)
            titles += QTextDocumentFragment::fromHtml(form.trvContents->topLevelItem(i)->text(0)).toPlainText();
        EXPECT_TRUE(titles.contains(u"第二部分"_s) && titles.contains(u"第一章"_s)) << titles.toStdString();
        form.SetAllChecks(true);
        form.btnOKClick();
        EXPECT_EQ(form.ResultMessage(), u"3 files successfully imported. (No errors)"_s);
        // The main texts are joined before searching because a line is split into several words,
        // so no single word need contain it.
        QString text;
        for (const TBWWord* word : Doc().Words)
            text += word->GetMainText();
        for (const QString& line : {u"床前明月光"_s, u"春眠不觉晓"_s, u"学而时习之"_s})
            EXPECT_TRUE(text.contains(line)) << line.toStdString();
    }
}

// An ampersand in a title stands between blanks in its romanization, also
// where the Chinese writes it without them.
TEST_F(EpubHtmlFormTest, AnAmpersandStandsApartInTheRomanizedTitles)
{
    EpubBuilder book;
    // The book's title has no blanks around the ampersand and the chapter's title has them, so
    // both spellings are covered.
    book.Title = u"密码&amp;口令"_s;
    book.Add(u"更改密码 &amp; 口令"_s, u"<p>请更改密码。</p>"_s);
    book.Chapters[0].NavId = u"navPoint-1"_s;
    TfrmEpubHTML& form = Load(Write(book));
    ASSERT_EQ(form.trvContents->topLevelItemCount(), 1);
    const QString shown[] = {QTextDocumentFragment::fromHtml(form.lblTitle->text()).toPlainText(),
                             QTextDocumentFragment::fromHtml(form.trvContents->topLevelItem(0)->text(0)).toPlainText()};
    // Matches an ampersand with anything but a blank directly before or after it: "mima&kouling"
    // and "mima &kouling" match, "mima & kouling" does not.
    const QRegularExpression glued(u"[^ ]&|&[^ ]"_s);
    for (const QString& title : shown) {
        // Only the part from the bracket on is tested, since the Chinese title before it may keep
        // its ampersand without blanks.
        const QString romanized = title.mid(title.indexOf(u'('));
        EXPECT_TRUE(romanized.contains(u" & "_s)) << title.toStdString();
        EXPECT_FALSE(romanized.contains(glued)) << title.toStdString();
    }
}

TEST_F(EpubHtmlFormTest, ANonLinearFileMatchingTwoGroupsStaysAtTheTop)
{
    // The ids a, b and c have nothing in common, so the file names decide. "part_1_notes" begins
    // with both "part" and "part_1", and with two candidate groups the file is given to neither.
    EpubBuilder book;
    book.Chapters = {{u"a"_s, u"part.xhtml"_s, u"一"_s, u"<p>一</p>"_s},
                     {u"b"_s, u"part_1.xhtml"_s, u"二"_s, u"<p>二</p>"_s},
                     {u"c"_s, u"part_1_notes.xhtml"_s, {}, u"<p>注</p>"_s, false}};
    TfrmEpubHTML& form = Load(Write(book));
    EXPECT_EQ(Tree(form), QStringList({u"group 1"_s, u"  part.xhtml"_s, u"group 1"_s, u"  part_1.xhtml"_s,
                                       u"part_1_notes.xhtml"_s}));
}

TEST_F(EpubHtmlFormTest, ChecksSelectionCommandsAndRenaming)
{
    EpubBuilder book;
    // The four files give each kind of row: an untitled file before the first title stays at the
    // top, c1 opens a group, the untitled c2 joins it, and the non-linear x matches no group and
    // stays at the top as well.
    book.Chapters = {{u"toc"_s, u"toc.xhtml"_s, {}, u"<p>目录</p>"_s},
                     {u"c1"_s, u"c1.xhtml"_s, u"一"_s, u"<p>一</p>"_s},
                     {u"c2"_s, u"c2.xhtml"_s, {}, u"<p>二</p>"_s},
                     {u"x"_s, u"x.xhtml"_s, {}, u"<p>外</p>"_s, false}};
    TfrmEpubHTML& form = Load(Write(book));
    ASSERT_EQ(Tree(form), QStringList({u"toc.xhtml"_s, u"group 2"_s, u"  c1.xhtml"_s, u"  c2.xhtml"_s, u"x.xhtml"_s}));

    Click(form, Row(form, u"c1.xhtml"_s));
    EXPECT_EQ(Tree(form)[1], u"group 2"_s) << "one child of two leaves the group unchecked";
    EXPECT_TRUE(form.btnOK->isEnabled());
    Click(form, Row(form, u"c2.xhtml"_s));
    EXPECT_EQ(Tree(form)[1], u"[x] group 2"_s);
    // The group was checked through its children, so this click clears it and has to clear both
    // children with it. With nothing left checked, OK goes off again.
    Click(form, form.trvContents->topLevelItem(1));
    EXPECT_EQ(Tree(form).mid(1, 3), QStringList({u"group 2"_s, u"  c1.xhtml"_s, u"  c2.xhtml"_s}));
    EXPECT_FALSE(form.btnOK->isEnabled());
    // With this flag Qt would work out the group's state itself and show it partially checked for
    // one child of two. The form carries checks between group and children on its own, so both
    // mechanisms must not run together.
    EXPECT_FALSE(form.trvContents->topLevelItem(1)->flags() & Qt::ItemIsAutoTristate);

    // The commands run one after another on the same tree, so each one must also undo what the
    // previous one left. The last two are complements: the non-linear x.xhtml is the one file
    // outside the main selection, while toc.xhtml counts as main although it is in no group.
    const struct {
        const char* Command;
        QStringList Tree;
    } commands[] = {
        {"pmiSelectAll", {u"[x] toc.xhtml"_s, u"[x] group 2"_s, u"  [x] c1.xhtml"_s, u"  [x] c2.xhtml"_s, u"[x] x.xhtml"_s}},
        {"pmiSelectNone", {u"toc.xhtml"_s, u"group 2"_s, u"  c1.xhtml"_s, u"  c2.xhtml"_s, u"x.xhtml"_s}},
        {"pmiSelectMain", {u"[x] toc.xhtml"_s, u"[x] group 2"_s, u"  [x] c1.xhtml"_s, u"  [x] c2.xhtml"_s, u"x.xhtml"_s}},
        {"pmiSelectNonMain", {u"toc.xhtml"_s, u"group 2"_s, u"  c1.xhtml"_s, u"  c2.xhtml"_s, u"[x] x.xhtml"_s}},
    };
    for (const auto& c : commands) {
        // The actions are found by object name, so renaming one in the form breaks this test. The
        // check that follows keeps a missing action from being triggered through a null pointer.
        QAction* action = form.pmContents->findChild<QAction*>(QLatin1String(c.Command));
        ASSERT_NE(action, nullptr) << c.Command;
        action->trigger();
        EXPECT_EQ(Tree(form), c.Tree) << c.Command;
    }

    QStringList prompts;
    // The handler records what the box was given before it overwrites the value, so the list shows
    // the old name that was offered for editing.
    SetInputBoxHandler([&prompts](QWidget*, const QString& caption, const QString& prompt, QString& value) {
        prompts << caption << prompt << value;
        value = u"序<1>"_s;
        return true;
    });
    QTreeWidgetItem* c1 = Row(form, u"c1.xhtml"_s);
    form.trvContentsDblClick(c1);
    form.trvContentsDblClick(form.trvContents->topLevelItem(1));   // a group: nothing
    // The handler holds a reference to the local list and must be removed before that list goes
    // out of scope.
    SetInputBoxHandler({});
    // Exactly three entries mean exactly one prompt, so the double click on the group opened none.
    EXPECT_EQ(prompts, QStringList({u"Rename"_s, u"Enter new name"_s, u"c1"_s}));
    // The name is kept as typed, and escaping is applied only where it enters the row's markup.
    // Storing the escaped form would escape it again at the next display.
    EXPECT_EQ(form.RowFile(c1)->IdRef, u"序<1>"_s);
    EXPECT_TRUE(c1->text(0).contains(u"序&lt;1&gt;"_s)) << "the name is escaped in the row's markup";
}

// A file given that cannot be read is refused: the entry would not show
// the dialog.
TEST_F(EpubHtmlFormTest, BadSourcesLeaveOKDisabledAndSayWhy)
{
    EpubBuilder noMimetype = ThreeChapters();
    noMimetype.WithMimetype = false;
    EpubBuilder nowhere = ThreeChapters();
    // The spine still names the chapters, but the manifest has no entry that would lead from those
    // names to files.
    for (TEpubChapter& c : nowhere.Chapters)
        c.InManifest = false;
    const struct {
        const char* Name;
        QString Path;
        const char* Reason;
    } cases[] = {
        {"no ePub", Write(noMimetype, u"a.epub"_s), "mimetype"},
        {"a spine pointing nowhere", Write(nowhere, u"b.epub"_s), "spine"},
        {"no zip", WriteFile(u"c.epub"_s, "not a zip"), "zip"},
        {"an empty page", WriteFile(u"d.html"_s, ""), "empty"},
        {"another kind of file", WriteFile(u"e.txt"_s, "text"), "neither"},
        {"a page over 64 MB", HugePage(), "64 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TScopedMessageBoxScript boxes({idOk});
        // Prepare is called without Load because it is expected to fail. The cases share one form,
        // so each refusal must leave it empty and its buttons disabled.
        TfrmEpubHTML& form = *GetEpubHtmlForm();
        EXPECT_FALSE(form.Prepare(&Doc(), c.Path, false));
        EXPECT_FALSE(form.btnOK->isEnabled());
        EXPECT_FALSE(form.btnRefresh->isEnabled());
        EXPECT_EQ(form.SourceKind, skNothing);
        EXPECT_EQ(form.trvContents->topLevelItemCount(), 0);
        // Stops the case when no message was shown, since the checks below read the first one.
        ASSERT_EQ(boxes.Script().Shown().size(), 1);
        EXPECT_TRUE(boxes.Script().Shown()[0].Text.contains(QFileInfo(c.Path).fileName()));
        EXPECT_TRUE(boxes.Script().Shown()[0].Text.contains(QLatin1String(c.Reason)))
            << boxes.Script().Shown()[0].Text.toStdString();
    }
}

TEST_F(EpubHtmlFormTest, ArticleBookmarksNumberTheImportedFiles)
{
    const QString path = Write(ThreeChapters());
    TScopedMessageBoxScript boxes({idOk, idOk, idOk});
    // Three files into an empty document: Article 1..3 on their first words.
    TfrmEpubHTML& form = Load(path);
    form.SetAllChecks(true);
    form.btnOKClick();
    const QStringList three = Bookmarks();
    ASSERT_EQ(three.size(), 3);
    EXPECT_TRUE(three[0].startsWith(u"0:Article 1"_s));
    EXPECT_TRUE(three[2].endsWith(u"Article 3"_s));
    EXPECT_TRUE(Doc().Words[0]->Range->InOutline);

    // Into a document holding "article 7": the next is 8.
    FreeDocuments();
    // The existing bookmark is in lower case and still counts, while the new one is written with a
    // capital. The number continues from the one found: 7 + 1 = 8.
    AddWord(u"前"_s)->Range.Edit().BookmarkName = u"article 7"_s;
    Load(path, true);
    form.SetAllChecks(false);
    Click(form, Row(form, u"ch1.xhtml"_s));
    form.btnOKClick();
    // The document held one word at index 0, so the appended chapter starts at index 1. A single
    // appended file does get a bookmark, unlike a single file that goes into an empty document.
    EXPECT_EQ(Bookmarks(), QStringList({u"0:article 7"_s, u"1:Article 8"_s}));

    // One file into an empty document: no bookmark.
    FreeDocuments();
    Load(path);
    form.SetAllChecks(false);
    Click(form, Row(form, u"ch1.xhtml"_s));
    form.btnOKClick();
    EXPECT_GT(Doc().Words.Count(), 0);
    EXPECT_TRUE(Bookmarks().isEmpty());
}

TEST_F(EpubHtmlFormTest, ABookWithoutTableOfContentsIsImported)
{
    EpubBuilder book = ThreeChapters();
    // No table of contents means no chapter titles, but the spine still gives the files and their
    // order.
    book.WithToc = false;
    TScopedMessageBoxScript boxes({idOk});
    TfrmEpubHTML& form = Load(Write(book));
    form.SetAllChecks(true);
    form.btnOKClick();
    EXPECT_EQ(form.ResultMessage(), u"3 files successfully imported. (No errors)"_s);
    EXPECT_GT(Doc().Words.Count(), 10);
}

TEST_F(EpubHtmlFormTest, OutputSettingsOfANewDocumentAndOfAnAppend)
{
    const QString path = Write(ThreeChapters());
    TScopedMessageBoxScript boxes({idOk, idOk});
    TfrmEpubHTML& form = Load(path);
    // The first entry of both lists stands for no choice. It ends up as 0 for the romanizations
    // and as -1 for the definition language, because 0 could be a valid language index.
    form.cboOutputRom->setCurrentIndex(0);    // "-"
    form.cboOutputLang->setCurrentIndex(0);   // "-"
    // The check box decides which script is the main one: unchecked, the document gets traditional
    // (2) as its main script and simplified (1) as the second.
    form.chkOutputSimp->setChecked(false);
    form.SetAllChecks(true);
    form.btnOKClick();
    EXPECT_EQ(Doc().Romanization1, 0);
    EXPECT_EQ(Doc().OutputRom, 0);
    EXPECT_EQ(Doc().OutputDefLang, -1);
    EXPECT_EQ(Doc().FindDefLanguage(u"-"_s), -1) << "no language named \"-\"";
    EXPECT_EQ(Doc().ChineseMain, 2);
    EXPECT_EQ(Doc().ChineseSub, 1);

    // Append mode: scripts and output settings as they were.
    FreeDocuments();
    // The values differ from what a fresh import would choose by default, or the comparison below
    // could pass although the import had overwritten them.
    Doc().SetChineseScripts(2, 1);
    Doc().SetRomanization1(rsPinyinDigits);
    Doc().SetOutputRom(rsPinyinDigits);
    // make_tuple copies the values, so the later import cannot change what it is compared with.
    const auto before = std::make_tuple(Doc().ChineseMain, Doc().ChineseSub, Doc().Romanization1, Doc().OutputRom,
                                        Doc().OutputChars, Doc().OutputDefLang);
    Load(path, true);
    form.SetAllChecks(true);
    form.btnOKClick();
    EXPECT_GT(Doc().Words.Count(), 0);
    EXPECT_EQ(std::make_tuple(Doc().ChineseMain, Doc().ChineseSub, Doc().Romanization1, Doc().OutputRom,
                              Doc().OutputChars, Doc().OutputDefLang),
              before);
}

TEST_F(EpubHtmlFormTest, CancelStopsTheRemainingFilesAndClosesAfterTheImport)
{
    const QString path = Write(ThreeChapters());
    TScopedMessageBoxScript boxes({idOk});
    AnswerNextDialog<TfrmEpubHTML>([](TfrmEpubHTML* form) {
        form->SetAllChecks(true);
        // Clicked while the import runs: the first event pass of the
        // import finds it.
        QTimer::singleShot(0, form, [form] {
            EXPECT_TRUE(form->prgMain->isVisible());
            EXPECT_FALSE(form->btnOK->isEnabled());
            // During an import the button only asks for a stop. The import ends first, shows its
            // message and then lets the dialog close.
            form->btnCancel->click();
            EXPECT_TRUE(form->isVisible()) << "nothing closes under the running import";
        });
        form->btnOKClick();
    });
    EXPECT_FALSE(ImportEpubHtmlDialog(&Doc(), path, false));
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    // The request arrives before the first file is finished, so none of the three is imported and
    // all three are counted as left out.
    EXPECT_EQ(boxes.Script().Shown()[0].Text, u"Import aborted.\rNo files imported. (3 files not imported)"_s);
    // The flag has done its work and must be reset, or the next import would stop at once.
    EXPECT_FALSE(ProgressCancelled);
}

TEST_F(EpubHtmlFormTest, ThePdfStep)
{
    const QString path = Write(ThreeChapters());
    const QString pdf = m_dir.filePath(u"out.pdf"_s);
    // The first save dialog gets a file name and the second is cancelled.
    TScopedFileDialogScript files({pdf, QString()});
    // Answering No to the question keeps the test from starting a PDF viewer. There is one answer
    // because the second import must show no message.
    TScopedMessageBoxScript boxes({idNo});
    TfrmEpubHTML& form = Load(path);
    form.chkSaveToPDF->click();
    EXPECT_TRUE(form.cboPageSize->isEnabled());
    form.cboPageSize->setCurrentIndex(2);   // A4
    form.SetAllChecks(false);
    Click(form, Row(form, u"ch2.xhtml"_s));
    Click(form, Row(form, u"ch3.xhtml"_s));
    form.btnOKClick();
    ASSERT_EQ(files.Script().Requests().size(), 1);
    // The suggestion is the book's base name followed by letters for the range of chosen chapters:
    // the second to the third of three give "b-c" after "Novel".
    EXPECT_EQ(files.Script().Requests()[0].FileName, u"Novelb-c.pdf"_s);
    EXPECT_EQ(files.Script().Requests()[0].Title, u"Save to PDF"_s);
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    // The list's index 2 is stored as paper size 3, so the two numberings are not interchangeable.
    EXPECT_EQ(Doc().PageLayout.PaperSize, 3);
    ASSERT_GE(boxes.Script().Shown().size(), 1);
    EXPECT_EQ(boxes.Script().Shown()[0].Caption, u"Open PDF?"_s);
    // The question is the end of a longer text: the result of the import stands before it, so one
    // box serves both.
    EXPECT_TRUE(boxes.Script().Shown()[0].Text.endsWith(u"\rDocument saved to PDF.\rDo you wish to open the saved PDF file?"_s));

    // No page size chosen: the paper stays; the save dialog cancelled: no
    // message at all.
    FreeDocuments();
    // The PDF check box is not clicked again. The form is the same object and keeps the setting
    // through Prepare, as the second request for a file name shows.
    Load(path);
    form.cboPageSize->setCurrentIndex(-1);
    form.SetAllChecks(true);
    const quint8 paper = Doc().PageLayout.PaperSize;
    form.btnOKClick();
    EXPECT_EQ(Doc().PageLayout.PaperSize, paper);
    EXPECT_EQ(files.Script().Requests().size(), 2);
    // Still the one box from the first import: cancelling the save also suppresses the message
    // about the imported files.
    EXPECT_EQ(boxes.Script().Shown().size(), 1);
}

// A name chosen for a document without words: nothing to save, nothing
// to tell.
TEST_F(EpubHtmlFormTest, ThePdfStepOfADocumentWithoutWordsSaysNothing)
{
    EpubBuilder book;
    // Listed unread (over 1000 bytes), but without a word.
    book.Add(u"空"_s, u"<p>"_s + QString(1200, u' ') + u"</p>"_s);
    const QString pdf = m_dir.filePath(u"out.pdf"_s);
    TScopedFileDialogScript files({pdf});
    // The script has no answers because no box may appear.
    TScopedMessageBoxScript boxes;
    TfrmEpubHTML& form = Load(Write(book));
    form.chkSaveToPDF->click();
    form.SetAllChecks(true);
    form.btnOKClick();
    EXPECT_EQ(Doc().Words.Count(), 0);
    // The file name is asked for before it turns out that there is nothing to save, so the request
    // is made even for an empty document.
    EXPECT_EQ(files.Script().Requests().size(), 1);
    EXPECT_TRUE(boxes.Script().Shown().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(EpubHtmlFormTest, AnHtmlPageInGB18030EndToEnd)
{
    // The page declares gb2312 and is encoded in GB18030, which extends it. The characters used
    // here have the same bytes in both.
    QStringEncoder gb("GB18030");
    const QString page = u"<html><head><meta charset=\"gb2312\"><title>学而</title></head>"
                         u"<body><h1>学而</h1><p>学而时习之，不亦说乎？</p></body></html>"_s;
    const QString path = WriteFile(u"page.htm"_s, gb.encode(page));
    TScopedMessageBoxScript boxes({idOk});
    TfrmEpubHTML& form = Load(path);
    EXPECT_EQ(form.SourceKind, skHtml);
    // A page is a single source without chapters to choose from, so OK is available without any
    // check, unlike with a book, and sorting has no meaning.
    EXPECT_TRUE(form.btnOK->isEnabled());
    EXPECT_FALSE(form.chkAutoSort->isEnabled());
    EXPECT_TRUE(form.lblTitle->text().contains(u"学而"_s));
    EXPECT_TRUE(form.lblTitle->text().contains(u"#808080"_s)) << "with its grey romanization";
    // The source holds 学而 alone only in its title and its h1, never in a paragraph of its own, so
    // this shows that the preview rewrites the page's tags instead of copying them.
    EXPECT_TRUE(form.lblHTMLPreview->text().contains(u"<p>学而</p>"_s));
    form.btnOKClick();
    EXPECT_EQ(form.ResultMessage(), u"1 file successfully imported. (No errors)"_s);
    QString text;
    for (int i = 0; i < Doc().Words.Count(); ++i)
        text += Doc().Words[i]->GetMainText();
    EXPECT_TRUE(text.contains(u"学而时习之"_s)) << text.toStdString();
}

// Sizes as a zip64 header may claim them: their sum must not overflow
// into "No files imported".
TEST_F(EpubHtmlFormTest, ChaptersClaimingHugeSizesAreImported)
{
    TScopedMessageBoxScript boxes({idOk});
    TfrmEpubHTML& form = Load(Write(ThreeChapters()));
    // Two sizes of 2^62 add up to 2^63, one more than a qint64 can hold. The sizes are changed
    // after loading, so the tree is built normally and only the import sees them.
    for (int i : {0, 1})
        GetEpubReader()->GetFileInfo(i)->Size = qint64(1) << 62;
    form.SetAllChecks(true);
    form.btnOKClick();
    EXPECT_EQ(form.ResultMessage(), u"3 files successfully imported. (No errors)"_s);
    EXPECT_TRUE(Doc().Words.Count() > 10);
}

// A chapter the archive cannot give is an error, named with its reason;
// the other chapters come in.
TEST_F(EpubHtmlFormTest, AnUnreadableChapterCountsAsAnErrorWithItsReason)
{
    EpubBuilder book = ThreeChapters();
    // Over the 1000 bytes below which a listed chapter is read for Chinese.
    book.Chapters[1].Body = u"<p>春眠不觉晓，处处闻啼鸟。</p>"_s.repeated(40);
    const struct {
        const char* Name;
        TZipField Field;
        quint32 Value;
        const char* Reason;
    } cases[] = {
        {"over 64 MB", TZipField::UncompressedSize, 64 * 1024 * 1024 + 1, "The file is larger than 64 MB."},
        {"a bad checksum", TZipField::Crc, 0x12345678, "The file cannot be read ("},
        {"a size the data does not have", TZipField::UncompressedSize, 1100, "The file cannot be read ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The book is written anew for each case, so that the patch of the previous case is gone
        // and one fault is tested at a time.
        const QString path = Write(book);
        ASSERT_TRUE(PatchZipMember(path, u"OEBPS/ch2.xhtml"_s, c.Field, c.Value));
        FreeDocuments();
        TScopedMessageBoxScript boxes({idOk});
        TfrmEpubHTML& form = Load(path);
        // The damaged chapter has to be in the list, or its failure during the import would not be
        // tested at all.
        ASSERT_NE(Row(form, u"ch2.xhtml"_s), nullptr);
        form.SetAllChecks(true);
        form.btnOKClick();
        const QString want = u"2 files successfully imported. (1 file not imported)\rch2.xhtml: "_s;
        // Only the beginning is compared, because two of the reasons end with an open bracket that
        // is followed by details.
        EXPECT_TRUE(form.ResultMessage().startsWith(want + QLatin1String(c.Reason)))
            << form.ResultMessage().toStdString();
        ASSERT_EQ(boxes.Script().Shown().size(), 1);
        EXPECT_EQ(boxes.Script().Shown()[0].Text, form.ResultMessage());
    }
}

// The raw title's references are decoded once, then escaped for the label.
TEST_F(EpubHtmlFormTest, AnHtmlTitlesReferencesAreDecodedOnce)
{
    const QString path = WriteFile(u"tom.html"_s, u"<html><head><title>Tom &amp; Jerry &mdash; 猫和老鼠</title></head>"
                                                  u"<body><p>猫和老鼠</p></body></html>"_s.toUtf8());
    TfrmEpubHTML& form = Load(path);
    // Converting the label to plain text undoes one level of escaping. A title whose references
    // had not been decoded first would still show "amp;" or "mdash" after it.
    const QString shown = QTextDocumentFragment::fromHtml(form.lblTitle->text()).toPlainText();
    EXPECT_TRUE(shown.startsWith(u"Tom & Jerry — 猫和老鼠"_s)) << shown.toStdString();
    EXPECT_FALSE(shown.contains(u"amp;"_s) || shown.contains(u"mdash"_s)) << shown.toStdString();
}

// A traditional page's title is romanized in its own script: no "?" where
// the simplified characters would have no reading.
TEST_F(EpubHtmlFormTest, ATraditionalPagesTitleIsRomanizedInItsScript)
{
    // Both characters of the title differ from their simplified forms 们 and 后, so the script
    // chosen for the lookup makes a difference.
    const QString path = WriteFile(u"trad.html"_s, u"<html><head><title>們 &amp; 後</title></head>"
                                                   u"<body><p>們後銀。</p></body></html>"_s.toUtf8());
    TfrmEpubHTML& form = Load(path);
    const QString shown = QTextDocumentFragment::fromHtml(form.lblTitle->text()).toPlainText();
    const QString romanized = shown.mid(shown.indexOf(u'('));
    // The page was recognized as traditional from its text, with no setting made by the test.
    EXPECT_FALSE(form.chkSimpChinese->isChecked());
    EXPECT_FALSE(romanized.contains(u'?')) << shown.toStdString();
    EXPECT_TRUE(romanized.contains(u"Men"_s) && romanized.contains(u"hòu"_s)) << shown.toStdString();
}

// A long page's preview is its beginning, and the dialog says so; a short
// page shows whole, without the note.
TEST_F(EpubHtmlFormTest, ALongPageIsPreviewedInPart)
{
    const QString paragraph = u"<p>学而时习之，不亦说乎？有朋自远方来，不亦乐乎？</p>"_s;
    // The division comes first, so the body is about three times the limit whatever the limit's
    // value is, as long as one paragraph fits into it.
    const QString longPage = u"<html><head><title>论语</title></head><body>"_s
                             + paragraph.repeated(HtmlPreviewLimit / paragraph.size() * 3) + u"</body></html>"_s;
    TfrmEpubHTML& form = Load(WriteFile(u"long.html"_s, longPage.toUtf8()));
    EXPECT_LE(form.lblHTMLPreview->text().size(), HtmlPreviewLimit);
    const QString shown = form.lblHTMLPreview->text();
    // The preview is as long as the part kept, so the character at that position in the full text
    // is the first one left out. Being "<", it shows that neither a tag nor a paragraph's text was
    // cut in the middle.
    EXPECT_EQ(HtmlPreviewText(longPage).mid(shown.size(), 1), u"<"_s) << "cut before a tag";
    // The form is loaded but not shown, so isVisible would be false in both cases. isVisibleTo
    // tells whether the note would appear with the form.
    EXPECT_TRUE(form.lblPreviewNote->isVisibleTo(&form));
    EXPECT_TRUE(form.btnOK->isEnabled());

    // The same form is loaded again after the long page, so the note must also be taken back.
    Load(WriteFile(u"short.html"_s, (u"<html><body>"_s + paragraph + u"</body></html>"_s).toUtf8()));
    EXPECT_TRUE(form.lblHTMLPreview->text().contains(paragraph));
    EXPECT_FALSE(form.lblPreviewNote->isVisibleTo(&form));
}

TEST_F(EpubHtmlFormTest, BookTitlesAreEscapedInTheLabels)
{
    EpubBuilder book = ThreeChapters();
    book.Title = u"A &lt;b&gt; &amp; 书"_s;   // the package's XML gives "A <b> & 书"
    TfrmEpubHTML& form = Load(Write(book));
    // The reader keeps the title decoded, as "A <b> & 书", for uses that are not markup.
    EXPECT_EQ(GetEpubReader()->MetaData.Title, u"A <b> & 书"_s);
    // The label's raw text is checked here, not its plain form, because the escaping itself is the
    // point: an unescaped "<b>" would be taken as a tag and vanish from the title.
    EXPECT_TRUE(form.lblTitle->text().contains(u"A &lt;b&gt; &amp; "_s)) << form.lblTitle->text().toStdString();
}

} // namespace
