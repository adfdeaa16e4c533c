/*
 * Tests decoding of UTF-8 bytes and streams into text, the date stamp for file names, and
 * comparison by locale. Decoding is all or nothing for a single string: one broken sequence gives
 * an empty result. Line reading starts at the current position of the device, accepts several
 * kinds of line end and replaces the content of the list it is given.
 */
#include "foundation/text/TextDecoding.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(TextDecoding, Utf8ToText)
{
    struct TCase {
        const char* bytes;
        bool lowerCase;
        QChar marker;
        int byteCount;
        QString expected;
    };
    // A byteCount of 0 means up to the terminating NUL, other values limit the input. The limit
    // counts bytes, so 2 cuts the three-byte 中 and yields nothing. The marker is appended when
    // lower-casing changed the first character; QChar(0) switches it off.
    const TCase cases[] = {
        {"ABC", true, u'*', 0, u"abc*"_s},
        {"abc", true, u'*', 0, u"abc"_s},
        {"aBC", true, u'*', 0, u"abc"_s},   // only a change of the first character is marked
        {"ABC", true, QChar(0), 0, u"abc"_s},
        {"ABC", false, u'*', 0, u"ABC"_s},
        {"\xE4\xB8\xAD\xE6\x96\x87", false, QChar(0), 0, u"中文"_s},
        {"abc", false, QChar(0), 2, u"ab"_s},
        {"\xC3\x28", false, QChar(0), 0, QString()},   // invalid: nothing, not a replacement
        {"a\xC3", false, QChar(0), 0, QString()},      // cut inside a sequence
        {"\xE4\xB8\xAD", false, QChar(0), 2, QString()},
        {"", false, QChar(0), 0, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8ToText(c.bytes, c.lowerCase, c.marker, c.byteCount), c.expected) << c.bytes;
    EXPECT_EQ(Utf8ToText(nullptr, false, QChar(0), 0), QString());
}

QStringList ReadLines(const QByteArray& bytes)
{
    // QBuffer works on a byte array that it does not own and that must be writable by type, so a
    // local copy is made and outlives the buffer.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QStringList lines = {u"stale"_s};
    ReadUtf8Lines(buffer, lines);
    return lines;
}

TEST(TextDecoding, ReadUtf8Lines)
{
    // CR LF, LF and a lone CR each end one line, and the NUL inside the third line becomes a
    // space. The explicit length of 19 keeps the literal from ending at that NUL.
    EXPECT_EQ(ReadLines(QByteArray("one\r\ntwo\nthr\0ee\r\xE4\xB8\xAD", 19)),
              QStringList({u"one"_s, u"two"_s, u"thr ee"_s, u"中"_s}));
    EXPECT_EQ(ReadLines("a\n"), QStringList({u"a"_s}));
    // A line end at the very end of the input adds no empty line, but two in a row do give one
    // between them.
    EXPECT_EQ(ReadLines("a\n\nb"), QStringList({u"a"_s, QString(), u"b"_s}));
    EXPECT_EQ(ReadLines(""), QStringList());
}

TEST(TextDecoding, ReadUtf8LinesReadsTheRestOfTheStream)
{
    QByteArray data = "skip\nkeep\n";
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // Moves the device past "skip\n", so the list must start with the second line.
    buffer.readLine();
    QStringList lines;
    ReadUtf8Lines(buffer, lines);
    EXPECT_EQ(lines, QStringList({u"keep"_s}));
}

TEST(TextDecoding, DateTimeToFileStamp)
{
    // Fields are padded to two digits, so stamps sort by time as plain text. Dots stand in for the
    // colons, which Windows does not allow in file names.
    EXPECT_EQ(DateTimeToFileStamp(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9))), u"2024.03.05 07.08.09"_s);
    EXPECT_EQ(DateTimeToFileStamp(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 0))), u"1999.12.31 23.59.00"_s);
}

TEST(TextDecoding, CompareTextLocale)
{
    // A fixed locale makes the order independent of the machine. By code unit "Banana" would come
    // first, as B is 66 and a is 97; the expected -1 shows that the locale's order is used.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(CompareTextLocale(u"apple"_s, u"Banana"_s, false, english), -1);
    EXPECT_EQ(CompareTextLocale(u"b"_s, u"a"_s, false, english), 1);
    EXPECT_EQ(CompareTextLocale(u"a"_s, u"A"_s, true, english), 0);
    // Which of the two comes first is left open; they just must not count as equal when case
    // matters.
    EXPECT_NE(CompareTextLocale(u"a"_s, u"A"_s, false, english), 0);
}

} // namespace
