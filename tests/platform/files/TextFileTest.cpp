// Whole text files read into lines: the byte-order mark, the encodings and
// the line ends.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/files/TextFile.h"

namespace {

TEST(TextFile, BytesDecodeIntoLines)
{
    const QString feff(QChar(0xFEFF));
    // The mark and the text after it are separate literals because a hex escape runs on through
    // every hex digit that follows: joined, the letter a would become part of the last byte's
    // escape.
    const struct {
        const char* Name;
        QByteArray Bytes;
        QStringList Lines;
    } cases[] = {
        {"a mark", "\xEF\xBB\xBF" "a\r\nb\r\n", {"a", "b"}},
        {"a mark, then a U+FEFF of the text", "\xEF\xBB\xBF\xEF\xBB\xBF" "a\r\n", {feff + "a"}},
        {"UTF-8 without a mark", "\xE4\xB8\xAD\nb", {QString::fromUtf8("\xE4\xB8\xAD"), "b"}},
        {"Windows-1252", "caf\xE9\rx", {QString::fromUtf8("caf\xC3\xA9"), "x"}},
        {"empty", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeTextLines(c.Bytes), c.Lines) << c.Name;
}

TEST(TextFile, LinesWrittenAreReadBackAsTheyWere)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lines.txt"));
    // The first line starts with U+FEFF itself. Reading drops one leading mark, so this character
    // survives only if the written file has a mark of its own before it.
    const QStringList lines = {QString(QChar(0xFEFF)) + QStringLiteral("first"), QStringLiteral("二")};
    ASSERT_TRUE(WriteTextFileLines(path, lines));
    QStringList read;
    ASSERT_TRUE(ReadTextFileLines(path, read));
    EXPECT_EQ(read, lines);
}

}  // namespace
