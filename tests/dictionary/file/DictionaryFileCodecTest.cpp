/*
 * Writes dictionary contents into memory and reads them back, checking the byte layout, the
 * checksums and how much a damaged file still yields. Encode and Decode run the writer and the
 * reader over a buffer, and TLayout walks an undamaged encoding to find where its parts lie. The
 * damage tests then change or cut a chosen part and decode again. Results are judged by two
 * separate answers: a damaged list leaves the file loaded but not intact, while an empty store
 * leaves it intact but not loaded.
 */
#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>

#include "dictionary/file/DictionaryFileCodec.h"
#include "dictionary/file/DictionaryFileFormat.h"

namespace {

// The store is filler, not real records, and the counts 3 and 5 have no relation to it. That is
// enough here, because the codec takes the store as plain bytes.
TDictionaryFileContent SampleContent(int storeBytes)
{
    TDictionaryFileContent content;
    content.Languages = {"English=1", u"Deutsch=2"_qs};
    content.PartsOfSpeech = {"- (-)=0", "noun (n)=1"};
    content.Categories = {"- (-)=0", u"成语 (chengyu)=3"_qs};
    content.EntryCount = 3;
    content.DefinitionCount = 5;
    content.Store.resize(storeBytes);
    // The product alone would repeat every 256 bytes; the shifted index makes neighbouring blocks
    // differ. Byte 0 is 0x00, for example, and byte 256 is 0x01.
    for (int i = 0; i < storeBytes; ++i)
        content.Store[i] = char((i * 31) ^ (i >> 8));
    return content;
}

QByteArray Encode(const TDictionaryFileContent& content)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // EXPECT is needed because a fatal ASSERT can be used only in a function that returns void.
    EXPECT_EQ(WriteDictionaryFile(buffer, content), dwsWritten);
    return buffer.data();
}

// QBuffer works on the array it is pointed to, so the bytes are taken by value: the copy can be
// handed over as non-const and outlives the buffer.
TDictionaryFileReadResult Decode(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadDictionaryFile(buffer);
}

// Reads four bytes at any alignment, whatever the byte order of the machine. Nothing checks the
// range, so the caller has to leave four bytes after pos.
quint32 WordAt(const QByteArray& bytes, qsizetype pos)
{
    return qFromLittleEndian<quint32>(bytes.constData() + pos);
}

void SetWordAt(QByteArray& bytes, qsizetype pos, quint32 word)
{
    // The call to data() detaches a shared array first, so writing into a copy leaves the good
    // encoding it was copied from unchanged.
    qToLittleEndian(word, bytes.data() + pos);
}

// Where the parts of an encoded file lie, found by walking its lengths.
struct TLayout {
    quint32 Mask = 0;
    qsizetype Field[4] = {};   // offset of each field's length word
    // Three masked words start here: the entry count, the definition count and the store length in
    // bytes.
    qsizetype Counts = 0;
    qsizetype Store = 0;

    // Follows the lengths without checking them, so it has to be built from an encoding that is
    // still undamaged.
    explicit TLayout(const QByteArray& bytes)
    {
        // The word after the four magic bytes is the mask combined with two constants by XOR;
        // applying the same constants again gives the mask back.
        Mask = WordAt(bytes, 4) ^ DictHeaderMask ^ DictFieldMaskBase;
        qsizetype pos = 8;
        for (qsizetype& field : Field) {
            field = pos;
            // A field is its length word, its text and its checksum word. A first field of 44
            // bytes starts at 8, so the next one starts at 8 + 4 + 44 + 4 = 60.
            pos += 4 + (WordAt(bytes, pos) ^ Mask) + 4;
        }
        Counts = pos;
        Store = pos + 12;
    }
};

bool SameContent(const TDictionaryFileContent& a, const TDictionaryFileContent& b)
{
    return a.Languages == b.Languages && a.PartsOfSpeech == b.PartsOfSpeech && a.Categories == b.Categories
           && a.EntryCount == b.EntryCount && a.DefinitionCount == b.DefinitionCount && a.Store == b.Store;
}

TEST(DictionaryFileCodecTest, RoundTripsAreByteExactAroundTheChunkSize)
{
    // The sizes are a single word, one word to either side of a full chunk, the full chunk itself,
    // and several chunks with a short one of 8 bytes at the end.
    for (int size : {4, DictStoreChunkSize - 4, DictStoreChunkSize, DictStoreChunkSize + 4, 3 * DictStoreChunkSize + 8}) {
        SCOPED_TRACE(size);
        const TDictionaryFileContent content = SampleContent(size);
        const QByteArray bytes = Encode(content);
        const TDictionaryFileReadResult result = Decode(bytes);
        EXPECT_TRUE(result.Intact());
        EXPECT_TRUE(result.Loaded());
        EXPECT_TRUE(SameContent(result.Content, content));
        // Writing the decoded content again has to give the same bytes, so the writer may put
        // nothing into the file that varies from one run to the next.
        EXPECT_EQ(Encode(result.Content), bytes);
        // The last 4 bytes are the final checksum behind the store.
        EXPECT_EQ(bytes.size(), TLayout(bytes).Store + size + 4);
    }
}

TEST(DictionaryFileCodecTest, LayoutHoldsMaskedLengthsAndAnEmptyFourthField)
{
    const TDictionaryFileContent content = SampleContent(8);
    const QByteArray bytes = Encode(content);
    EXPECT_EQ(bytes.left(4), QByteArray("bw01"));
    const TLayout layout(bytes);
    // The length counts bytes, two for each character. Both languages take 11 characters with
    // their line ends, which makes 22 characters and a length of 44.
    EXPECT_EQ(WordAt(bytes, layout.Field[0]) ^ layout.Mask, quint32(ListToDictText(content.Languages).size() * 2));
    EXPECT_EQ(WordAt(bytes, layout.Field[3]), layout.Mask);        // L = 0
    EXPECT_EQ(WordAt(bytes, layout.Field[3] + 4), layout.Mask);    // CRC of nothing
    EXPECT_EQ(WordAt(bytes, layout.Counts) ^ layout.Mask, 3u);
    EXPECT_EQ(WordAt(bytes, layout.Counts + 4) ^ layout.Mask, 5u);
    EXPECT_EQ(WordAt(bytes, layout.Counts + 8) ^ layout.Mask, 8u);
    // The store is scrambled, and its final CRC is seeded with field 4's word.
    EXPECT_NE(bytes.mid(layout.Store, 8), content.Store);
    // The checksum is taken over the plain store, not the scrambled bytes, and its word is
    // compared without unmasking.
    EXPECT_EQ(WordAt(bytes, layout.Store + 8), UpdateCrc32(layout.Mask, content.Store.constData(), 8));
}

TEST(DictionaryFileCodecTest, AnEmptyStoreEndsTheFileAfterItsLength)
{
    TDictionaryFileContent content = SampleContent(0);
    const QByteArray bytes = Encode(content);
    // Without store bytes there is no final checksum either, so the file ends exactly where the
    // store would begin.
    EXPECT_EQ(bytes.size(), TLayout(bytes).Store);
    const TDictionaryFileReadResult result = Decode(bytes);
    EXPECT_TRUE(result.Intact());
    EXPECT_FALSE(result.Loaded());
    // EmptyStore lets the caller tell this file from a damaged one, since Loaded is false for
    // both.
    EXPECT_TRUE(result.EmptyStore);
    EXPECT_EQ(result.Content.Languages, content.Languages);
}

TEST(DictionaryFileCodecTest, HeadwordsWithoutDefinitionsLoad)
{
    TDictionaryFileContent content = SampleContent(64);
    // Zero definitions are valid, whereas an entry count of zero is refused as a damaged layout
    // further down.
    content.DefinitionCount = 0;
    const TDictionaryFileReadResult result = Decode(Encode(content));
    EXPECT_TRUE(result.Loaded());
    EXPECT_EQ(result.Content.Store, content.Store);
}

TEST(DictionaryFileCodecTest, AFieldWithAWrongCrcReadsEmptyAndTheRestIsRead)
{
    const TDictionaryFileContent content = SampleContent(DictStoreChunkSize + 4);
    for (int field : {0, 1, 2}) {
        SCOPED_TRACE(field);
        QByteArray bytes = Encode(content);
        // Offsets 0 to 3 hold the length word, so 5 is the second byte of the text. The length
        // stays right, which lets the reader step over the bad field to the next one.
        bytes[TLayout(bytes).Field[field] + 5] ^= 0x20;   // a byte of the field's text
        const TDictionaryFileReadResult result = Decode(bytes);
        EXPECT_FALSE(result.Intact());
        EXPECT_TRUE(result.Loaded());
        EXPECT_EQ(result.Content.Store, content.Store);
        // The three comparisons together say that the damaged list is empty and the other two are
        // not.
        EXPECT_EQ(result.Content.Languages.isEmpty(), field == 0);
        EXPECT_EQ(result.Content.PartsOfSpeech.isEmpty(), field == 1);
        EXPECT_EQ(result.Content.Categories.isEmpty(), field == 2);
    }
}

TEST(DictionaryFileCodecTest, DamageInTheStoreOrItsCrcKeepsTheStoreAsRead)
{
    const TDictionaryFileContent content = SampleContent(256);
    QByteArray bytes = Encode(content);
    const TLayout layout(bytes);
    // These are the first and the last byte of the store and the first byte of the checksum behind
    // it.
    for (qsizetype pos : {layout.Store, layout.Store + 255, layout.Store + 256}) {
        SCOPED_TRACE(pos);
        QByteArray damaged = bytes;
        damaged[pos] ^= 0x01;
        const TDictionaryFileReadResult result = Decode(damaged);
        EXPECT_FALSE(result.Intact());
        EXPECT_FALSE(result.Loaded());
        // The bytes stay in the result although Loaded is false, so a caller can still recover
        // what is readable.
        EXPECT_EQ(result.Content.Store.size(), 256);
        EXPECT_EQ(result.Content.Languages, content.Languages);
    }
}

TEST(DictionaryFileCodecTest, DamagedLayoutsLeaveTheStoreEmpty)
{
    const TDictionaryFileContent content = SampleContent(64);
    const QByteArray good = Encode(content);
    const TLayout layout(good);
    // Puts a value where the reader will unmask it to exactly that value, in a fresh copy of the
    // good file, so a case has a single fault.
    const auto masked = [&](qsizetype pos, quint32 value) {
        QByteArray bytes = good;
        SetWordAt(bytes, pos, value ^ layout.Mask);
        return bytes;
    };
    QByteArray badMagic = good;
    badMagic[1] = 'x';
    QByteArray flippedHeader = good;
    // Byte 6 belongs to the header word from which the mask is derived.
    flippedHeader[6] ^= 0x10;
    // The values are picked to get past the simpler checks. 0x7FFFFFF0 is even and positive, and
    // 0xFFFFFFF0 is -16 as a signed number. A store length of 62 is no multiple of 4. A length of
    // 68 equals the bytes left (64 of store and 4 of checksum), so just the room for the checksum
    // is lacking.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty file", QByteArray()},
        {"bad magic", badMagic},
        {"flipped header word", flippedHeader},
        {"huge field length", masked(layout.Field[0], 0x7FFFFFF0u)},
        {"negative field length", masked(layout.Field[1], 0xFFFFFFF0u)},
        {"odd field length", masked(layout.Field[0], (WordAt(good, layout.Field[0]) ^ layout.Mask) + 1)},
        {"no entries", masked(layout.Counts, 0)},
        {"too many entries", masked(layout.Counts, DictMaxRecordCount + 1)},
        {"negative definitions", masked(layout.Counts + 4, 0xFFFFFFFFu)},
        {"huge store length", masked(layout.Counts + 8, 0x7FFFFFFCu)},
        {"store length not whole words", masked(layout.Counts + 8, 62)},
        {"store length past the end", masked(layout.Counts + 8, 68)},
        {"zero store length with entries", masked(layout.Counts + 8, 0)},
        {"truncated in the header", good.left(6)},
        {"truncated in a field", good.left(layout.Field[1] + 6)},
        {"truncated in the counts", good.left(layout.Counts + 6)},
        {"truncated in the store", good.left(layout.Store + 30)},
        {"truncated before the final CRC", good.left(good.size() - 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TDictionaryFileReadResult result = Decode(c.bytes);
        EXPECT_FALSE(result.Intact());
        EXPECT_FALSE(result.Loaded());
        // Even a store that is complete but lacks its checksum is dropped, unlike one whose
        // checksum is present and wrong.
        EXPECT_TRUE(result.Content.Store.isEmpty());
    }
}

TEST(DictionaryFileCodecTest, WritingStopsWhenProgressCancels)
{
    const TDictionaryFileContent content = SampleContent(3 * DictStoreChunkSize + 8);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QList<int> seen;
    // The callback returns true to go on, so this one stops the writer at its second call.
    EXPECT_EQ(WriteDictionaryFile(buffer, content, [&seen](int percent) {
                  seen.append(percent);
                  return seen.size() < 2;
              }),
              dwsCancelled);
    EXPECT_EQ(seen, QList<int>({33, 66}));
    // What was written before the cancel stays in the buffer, and it must not pass for a
    // dictionary.
    EXPECT_FALSE(Decode(buffer.data()).Loaded());

    QBuffer full;
    full.open(QIODevice::WriteOnly);
    seen.clear();
    EXPECT_EQ(WriteDictionaryFile(full, content, [&seen](int percent) {
                  seen.append(percent);
                  return true;
              }),
              dwsWritten);
    // The store goes out as three full chunks and one of 8 bytes. After the third chunk the
    // percentage is rounded down to 99, and only the last 8 bytes bring it to 100.
    EXPECT_EQ(seen, QList<int>({33, 66, 99, 100}));
}

TEST(DictionaryFileCodecTest, DeviceFailuresAreReported)
{
    QBuffer readOnly;
    // A buffer opened for reading refuses writes, which gives a device failure without needing a
    // disk.
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_EQ(WriteDictionaryFile(readOnly, SampleContent(64)), dwsFailed);
}

TEST(DictionaryFileCodecTest, ListTextsEndEveryLineWithCrLf)
{
    EXPECT_EQ(ListToDictText({"a=1", "b=2"}), "a=1\r\nb=2\r\n");
    EXPECT_EQ(ListToDictText({}), "");
    EXPECT_EQ(DictTextToList("a=1\r\nb=2\r\n"), QStringList({"a=1", "b=2"}));
    // A lone line feed or carriage return ends a line too, and a last line without an ending still
    // counts. A blank line in the middle is kept, but an ending after the last line adds no empty
    // item.
    EXPECT_EQ(DictTextToList("a\nb\rc"), QStringList({"a", "b", "c"}));
    EXPECT_EQ(DictTextToList("a\r\n\r\nb"), QStringList({"a", "", "b"}));
    EXPECT_TRUE(DictTextToList("").isEmpty());
}

} // namespace
