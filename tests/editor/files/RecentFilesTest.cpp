/*
 * Checks the list of recently opened files: how entries are added and looked up, how the list is
 * stored, and which files the menu offers. The list is a plain TStringList, newest first, with
 * each path as the string and its caret word as the object beside it. Tests fill it through
 * AddRecentFileTo, which takes existing files, so they create real ones first. Saving and loading
 * are then compared byte by byte and entry by entry.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "editor/files/RecentFiles.h"
#include "tests/support/FileSizeLimit.h"

namespace {

class RecentFilesTest : public ::testing::Test {
protected:
    // Creates an empty file in the temporary folder and gives its path.
    QString MakeFile(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // cannot stand in a function that returns one.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }
    QString ListPath() const { return m_dir.filePath("Brushwell_MRU.lst"); }
    QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        // Opened without the Text flag, so the \r\n line ends reach the comparison unchanged.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // gtest builds a new fixture for each test, so each starts with its own empty folder and an
    // empty list.
    QTemporaryDir m_dir;
    TStringList m_list;
};

TEST_F(RecentFilesTest, TheFileHoldsPathsWithTheirCaretWordsAsBytes)
{
    const QString a = MakeFile("a.bwdoc");
    const QString b = MakeFile("notes (2)");
    const QString c = MakeFile("文件.bwdoc");
    // Added in reverse, since each new entry goes on top: the list ends as a, b, c.
    AddRecentFileTo(m_list, c, 0);
    AddRecentFileTo(m_list, b, 0);
    AddRecentFileTo(m_list, a, 57);
    ASSERT_TRUE(SaveRecentFiles(ListPath(), m_list));
    // A caret of 0 is normally left out, as for c. The name "notes (2)" gets an explicit "(0)", so
    // that reading takes off that number and not the name's own "(2)".
    const QByteArray expected = "\xEF\xBB\xBF" + a.toUtf8() + "(57)\r\n" + b.toUtf8() + "(0)\r\n" + c.toUtf8() + "\r\n";
    EXPECT_EQ(ReadBytes(ListPath()), expected);

    TStringList read;
    LoadRecentFiles(ListPath(), read);
    EXPECT_EQ(read.Texts(), QStringList({a, b, c}));
    EXPECT_EQ(read.Objects(0), 57);
    EXPECT_EQ(read.Objects(1), 0);
    EXPECT_EQ(read.Objects(2), 0);
}

TEST_F(RecentFilesTest, ReadingTakesLinesWithAndWithoutNumbers)
{
    QFile file(ListPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Mixed line ends, a bracket without a number and an empty line: "(abc)" is cut from the path
    // and counts as caret 0, and the empty line adds no entry.
    file.write("/x/one.bwdoc(12)\n/x/two.bwdoc\r\n/x/three.bwdoc(abc)\r\n\r\n");
    file.close();
    LoadRecentFiles(ListPath(), m_list);
    EXPECT_EQ(m_list.Texts(), QStringList({"/x/one.bwdoc", "/x/two.bwdoc", "/x/three.bwdoc"}));
    EXPECT_EQ(m_list.Objects(0), 12);
    EXPECT_EQ(m_list.Objects(1), 0);
    EXPECT_EQ(m_list.Objects(2), 0);

    // The list still holds three entries here; a missing file must empty it.
    LoadRecentFiles(m_dir.filePath("missing.lst"), m_list);
    EXPECT_TRUE(m_list.IsEmpty());
}

TEST_F(RecentFilesTest, AddingPutsTheFileOnTopOnceAndKeepsItsCaret)
{
    const QString a = MakeFile("a.bwdoc");
    const QString upper = MakeFile("A.bwdoc");
    const QString b = MakeFile("b.bwdoc");
    AddRecentFileTo(m_list, a, 3);
    AddRecentFileTo(m_list, b, 4);
    AddRecentFileTo(m_list, b, -2);   // already on top: only the caret changes
    EXPECT_EQ(m_list.Texts(), QStringList({b, a}));
    // The negative caret -2 is stored as 0.
    EXPECT_EQ(m_list.Objects(0), 0);
    AddRecentFileTo(m_list, a, 9);    // moves up, the old entry goes
    EXPECT_EQ(m_list.Texts(), QStringList({a, b}));
    EXPECT_EQ(RecentCaretIn(m_list, a), 9);
    AddRecentFileTo(m_list, upper, 1);    // another file on Linux
    EXPECT_EQ(m_list.Texts(), QStringList({upper, a, b}));
    EXPECT_EQ(RecentCaretIn(m_list, a), 9);
    // A stored 0 means no caret, which the lookup reports as -1.
    EXPECT_EQ(RecentCaretIn(m_list, b), -1);

    // Relative and unclean spellings of the same file are one entry.
    AddRecentFileTo(m_list, m_dir.path() + "/./sub/../b.bwdoc", 2);
    // The folder "sub" does not exist, so the path must be cleaned before the file is looked for.
    EXPECT_EQ(m_list.Texts(), QStringList({b, upper, a}));

    EXPECT_FALSE(AddRecentFileTo(m_list, QString(), 1));
    EXPECT_FALSE(AddRecentFileTo(m_list, m_dir.filePath("gone.bwdoc"), 1));
    EXPECT_EQ(m_list.Count(), 3);
}

TEST_F(RecentFilesTest, TheListKeepsAHundredFilesAndTheMenuTenExistingOnes)
{
    QStringList files;
    // One file more than the limit, so the first one added drops off the end.
    for (int i = 0; i < MaxRecentFiles + 1; ++i) {
        files.append(MakeFile(QString("f%1.bwdoc").arg(i)));
        AddRecentFileTo(m_list, files.last(), i);
    }
    ASSERT_EQ(m_list.Count(), MaxRecentFiles);
    EXPECT_EQ(m_list.Strings(0), files.last());
    EXPECT_EQ(m_list.IndexOf(files.first()), -1);

    QFile::remove(files[100]);
    QFile::remove(files[98]);
    const QStringList menu = RecentMenuFiles(m_list);
    // With 100 and 98 gone, the menu goes further down the list to fill its ten places: 99, then
    // 97 to 89.
    EXPECT_EQ(menu, QStringList({files[99], files[97], files[96], files[95], files[94], files[93], files[92],
                                 files[91], files[90], files[89]}));
    EXPECT_EQ(m_list.Count(), MaxRecentFiles);   // missing files stay listed
}

TEST_F(RecentFilesTest, AFailedWriteKeepsTheOldFile)
{
    const QString a = MakeFile("a.bwdoc");
    AddRecentFileTo(m_list, a, 1);
    ASSERT_TRUE(SaveRecentFiles(ListPath(), m_list));
    const QByteArray before = ReadBytes(ListPath());
    // Forty more paths need far more than the ten spare bytes allowed below, so the write must
    // fail.
    for (int i = 0; i < 40; ++i)
        AddRecentFileTo(m_list, MakeFile(QString("longer-name-%1.bwdoc").arg(i)), i);
    QString error;
    {
        const TFileSizeLimit fullDisk(before.size() + 10);
        ASSERT_TRUE(fullDisk.IsSet());
        EXPECT_FALSE(SaveRecentFiles(ListPath(), m_list, &error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadBytes(ListPath()), before);
}

} // namespace
