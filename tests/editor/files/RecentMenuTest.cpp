// The window's recent list: read when the window is made, shown in the
// application menu (the first ten files that exist), opened from there and
// written when the window goes.
#include <gtest/gtest.h>

#include <QMenu>

#include "editor/files/RecentFiles.h"
#include "tests/editor/EditorFixture.h"

namespace {

class RecentMenuTest : public EditorTest {
protected:
    QStringList MenuFiles()
    {
        QStringList files;
        for (const QAction* item : Editor().findChild<QMenu*>("mnuRecentFiles")->actions())
            files.append(item->data().toString());
        return files;
    }
};

TEST_F(RecentMenuTest, TheMenuShowsTheFirstTenFilesThatExist)
{
    QStringList existing;
    for (int i = 0; i < 14; ++i) {
        const QString path = WriteDocument(QStringLiteral("f%1 & co.bwdoc").arg(i), 1);
        Editor().AddRecentFile(path, 0);
        existing.prepend(path);
    }
    QFile::remove(existing[1]);
    QFile::remove(existing[4]);
    QStringList expected = existing;
    expected.removeAt(4);
    expected.removeAt(1);
    Editor().RebuildRecentMenu();
    EXPECT_EQ(MenuFiles(), expected.mid(0, 10));
    // Missing files stay in the list; a "&" shows as itself; the items'
    // numbers are their mnemonics.
    EXPECT_EQ(Editor().RecentFiles.Count(), 14);
    const QList<QAction*> items = Editor().findChild<QMenu*>("mnuRecentFiles")->actions();
    EXPECT_EQ(items[0]->text(), "&1 " + QString(existing[0]).replace("&", "&&"));
    EXPECT_TRUE(items[9]->text().startsWith("1&0 "));
}

TEST_F(RecentMenuTest, AnItemOpensItsFile)
{
    const QString a = WriteDocument("a.bwdoc", 2);
    const QString b = WriteDocument("b.bwdoc", 3);
    Editor().AddRecentFile(a, 0);
    Editor().AddRecentFile(b, 0);
    Editor().findChild<QMenu*>("mnuRecentFiles")->actions()[1]->trigger();
    EXPECT_EQ(Doc().FileName, a);
    EXPECT_EQ(MenuFiles(), QStringList({a, b}));
    // A file deleted since gives an empty new document.
    QFile::remove(b);
    Editor().mnuPreviewSubMenuItemClick(2, 1);
    EXPECT_EQ(Doc().Words.Count(), 0);
}

TEST_F(RecentMenuTest, TheListIsReadAtCreationAndWrittenWhenTheWindowGoes)
{
    const QString a = WriteDocument("a.bwdoc", 30);
    const QString b = WriteDocument("b.bwdoc", 1);
    TStringList stored;
    AddRecentFileTo(stored, b, 0);
    AddRecentFileTo(stored, a, 21);
    ASSERT_TRUE(SaveRecentFiles(RecentFilesPath(), stored));
    EXPECT_EQ(Editor().RecentFiles.Texts(), QStringList({a, b}));
    EXPECT_EQ(MenuFiles(), QStringList({a, b}));
    ASSERT_TRUE(Editor().OpenDocumentFile(a));
    EXPECT_EQ(Doc().GetSelFirstWord(), 21);
    Doc().SelectWord(25, false);
    Editor().close();
    EXPECT_EQ(ReadBytes(RecentFilesPath()), "\xEF\xBB\xBF" + a.toUtf8() + "(25)\r\n" + b.toUtf8() + "\r\n");
}

}  // namespace
