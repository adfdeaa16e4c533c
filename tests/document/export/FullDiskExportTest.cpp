// Saves and exports of a document on a full disk: each reports the failure
// and leaves the old file byte for byte as it was.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "tests/document/DocumentFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ScriptedMessageBox.h"

namespace {

using FullDiskExportTest = DocumentTest;

// A missing or unreadable file gives an empty array, which differs from the old content, so a lost
// file fails the comparison too.
QByteArray FileBytes(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST_F(FullDiskExportTest, EverySaveReportsItAndKeepsTheOldFile)
{
    AddPlainWords(200, {99, 199});
    QTemporaryDir dir;
    const QByteArray old = "old file";
    const struct {
        const char* Name;
        const char* File;
        std::function<bool(TBWDocument&, const QString&)> Save;
    } saves[] = {
        {"bwdoc", "doc.bwdoc",
         [](TBWDocument& doc, const QString& path) { return doc.SaveToFile(path, true, false, true, true, true); }},
        {"HTML", "doc.html",
         [](TBWDocument& doc, const QString& path) { return doc.ExportHtml(path, 0, ColorUnset, doc.Words.Count() - 1); }},
        {"DOCX", "doc.docx", [](TBWDocument& doc, const QString& path) { return doc.ExportDocx(path, ColorUnset, -1); }},
        {"PDF", "doc.pdf",
         [](TBWDocument& doc, const QString& path) { return doc.ExportPdf(path, false, false, ColorUnset); }},
    };
    for (const auto& s : saves) {
        SCOPED_TRACE(s.Name);
        const QString path = dir.filePath(QString::fromLatin1(s.File));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        TScopedMessageBoxScript boxes(QList<int>(4, idOk));
        // Starts as true, so the check below passes only when the save itself returned false.
        bool saved = true;
        {
            // The limit lasts for this block only: the old file is written before it, and the
            // checks read after it has ended.
            TFileSizeLimit full(200);
            ASSERT_TRUE(full.IsSet());
            saved = s.Save(Doc(), path);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(FileBytes(path), old);
        // The number of old files so far: for DOCX the index is 2, so three files are expected,
        // and a leftover temporary file would make it four. The loop variable must stay a
        // reference, since the index comes from its address within the array.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), qsizetype(&s - saves + 1));
    }
}
