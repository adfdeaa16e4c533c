// The hand-over message as the running instance reads it: whole messages
// in any pieces, and the refusal of everything else, which other local
// processes could send.
#include <QDataStream>
#include <QIODevice>
#include <QtEndian>
#include <gtest/gtest.h>

#include "shell/system/HandOverMessage.h"
#include "tests/support/QtPrinters.h"

namespace {

// A message of a payload written by hand, with its length field.
QByteArray Framed(const QByteArray& payload)
{
    QByteArray message(4, '\0');
    qToBigEndian(quint32(payload.size()), message.data());
    return message + payload;
}

// A payload of the tag, a count and texts, as a forger would write it.
QByteArray Forged(quint32 tag, quint32 count, const QStringList& texts)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << tag << count;
    for (const QString& text : texts)
        out << text;
    return payload;
}

constexpr quint32 kTag = 0x42574831;

THandOverReader::TState Read(const QByteArray& message)
{
    THandOverReader reader;
    return reader.Add(message);
}

TEST(HandOverMessage, ArgumentsArriveWholeInAnyPieces)
{
    const QStringList arguments{QStringLiteral("/home/u/文件.bwdoc"), QStringLiteral("/tmp/a b.txt"),
                                QStringLiteral("/")};
    const QByteArray message = EncodeHandOver(arguments);
    THandOverReader reader;
    for (int i = 0; i < message.size() - 1; ++i)
        ASSERT_EQ(reader.Add(message.mid(i, 1)), THandOverReader::hrIncomplete) << i;
    EXPECT_EQ(reader.Add(message.right(1)), THandOverReader::hrComplete);
    EXPECT_EQ(reader.Arguments(), arguments);
    // Nothing after the one message is taken.
    EXPECT_EQ(reader.Add(message), THandOverReader::hrComplete);
    EXPECT_EQ(reader.Arguments(), arguments);

    EXPECT_EQ(Read(EncodeHandOver({})), THandOverReader::hrComplete);
}

// A command line too long for one message keeps the arguments that fit, in
// order; the first document is among them.
TEST(HandOverMessage, ArgumentsThatDoNotFitAreLeftOff)
{
    QStringList arguments;
    for (int i = 0; i < 100; ++i)
        arguments.append(QStringLiteral("/%1/").arg(i) + QString(1000, u'x'));
    const QByteArray message = EncodeHandOver(arguments);
    EXPECT_LE(message.size(), kMaxHandOverBytes);
    THandOverReader reader;
    ASSERT_EQ(reader.Add(message), THandOverReader::hrComplete);
    EXPECT_EQ(reader.Arguments(), arguments.mid(0, reader.Arguments().size()));
    EXPECT_GT(reader.Arguments().size(), 25);
}

TEST(HandOverMessage, AnythingButOneWellFormedMessageIsRefused)
{
    const QByteArray good = EncodeHandOver({QStringLiteral("/a.bwdoc")});
    QByteArray overlongLength(4, '\0');
    qToBigEndian(quint32(kMaxHandOverBytes), overlongLength.data());
    QByteArray oddText = Forged(kTag, 1, {});
    oddText.append(QByteArray::fromHex("00000003414243"));   // three bytes of UTF-16
    const struct {
        const char* what;
        QByteArray message;
    } cases[] = {
        {"a length beyond 64 KB, refused before its bytes come", overlongLength},
        {"more bytes than one message", good + good},
        {"another tag", Framed(Forged(0x12345678, 1, {QStringLiteral("/a.bwdoc")}))},
        {"a count larger than the bytes could hold", Framed(Forged(kTag, 0x7fffffff, {}))},
        {"fewer texts than counted", Framed(Forged(kTag, 2, {QStringLiteral("/a.bwdoc")}))},
        {"bytes after the texts", Framed(Forged(kTag, 1, {QStringLiteral("/a.bwdoc")}) + "x")},
        {"a text of an odd byte count", Framed(oddText)},
        {"a relative path", Framed(Forged(kTag, 1, {QStringLiteral("a.bwdoc")}))},
        {"a payload too short for its tag", Framed("ab")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read(c.message), THandOverReader::hrRefused);
    }

    // A reader stops taking bytes once a message would pass the limit.
    THandOverReader reader;
    EXPECT_EQ(reader.Room(), kMaxHandOverBytes + 1);
    EXPECT_EQ(reader.Add(QByteArray(kMaxHandOverBytes + 1, '\0')), THandOverReader::hrRefused);
}

}  // namespace
