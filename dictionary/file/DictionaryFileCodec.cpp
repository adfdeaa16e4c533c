/*
 * Converts a dictionary between TDictionaryFileContent and the bytes of its file, in both
 * directions. The bytes run in this order: the magic, a masked header word, four string fields,
 * three masked words for the counts and the store length and, for a non-empty store, the scrambled
 * store with its CRC. The header word yields H, from which both sides derive the field mask and
 * the scrambling key, so it has to be decoded first. The CRC word of the fourth field seeds the
 * CRC of the store. ReadDictionaryFile and WriteDictionaryFile must therefore change in step.
 */
#include "dictionary/file/DictionaryFileCodec.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QtEndian>

#include <array>
#include <cstring>

#include "dictionary/file/DictionaryFileFormat.h"
#include "platform/memory/LargePages.h"

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "texts are stored as UTF-16LE straight from memory");

namespace {

QByteArray TextBytes(const QString& text)
{
    // Two bytes per UTF-16 unit and no terminator. The constructor copies, so the result outlives
    // text.
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// Reads from the device, never beyond what it holds.
class TDictReader {
public:
    explicit TDictReader(QIODevice& device) : m_device(device) {}

    // The clamp keeps the result from going negative when the position lies past the end.
    qint64 Remaining() const { return qMax<qint64>(0, m_device.size() - m_device.pos()); }

    bool ReadWord(quint32& word)
    {
        char bytes[4];
        if (m_device.read(bytes, 4) != 4)
            return false;
        word = qFromLittleEndian<quint32>(bytes);
        return true;
    }

    // Reads Count bytes; Count has been checked against Remaining().
    bool ReadBytes(QByteArray& bytes, qint64 count)
    {
        bytes.resize(count);
        // The store is megabytes, read once and walked often.
        AdviseLargePages(bytes.data(), size_t(count));
        // A short read fails. A count of zero succeeds without touching the device.
        return count == 0 || m_device.read(bytes.data(), count) == count;
    }

private:
    QIODevice& m_device;
};

// The two failures differ in what may follow: after fsCrcMismatch the next field still starts at a
// known place, after fsLost it does not.
enum TFieldState { fsRead, fsCrcMismatch, fsLost };

// One string field: masked length, scrambled UTF-16LE text, CRC word. A
// length the file cannot hold (or an odd one) loses the position of
// everything after it.
TFieldState ReadStringField(TDictReader& reader, const QByteArray& key, quint32 mask, QString& text,
                            quint32& crcWord)
{
    // Cleared first, so both kinds of failure leave an empty text.
    text.clear();
    quint32 word = 0;
    if (!reader.ReadWord(word))
        return fsLost;
    // Taken as signed: an unmasked word of 0xFFFFFFFF becomes -1 and is rejected below.
    const qint64 length = qint32(word ^ mask);
    // The 4 bytes held back are the CRC word behind the text. With 20 bytes left after the length
    // word, a length of 16 passes and 18 fails. The test comes before ReadBytes, which allocates
    // whatever it is told.
    if (length < 0 || length % 2 != 0 || length > reader.Remaining() - 4)
        return fsLost;
    QByteArray bytes;
    if (!reader.ReadBytes(bytes, length) || !reader.ReadWord(crcWord))
        return fsLost;
    // The CRC covers the plain text, so unscrambling must come first. It starts from the mask,
    // which makes the CRC word of an empty field equal to the mask.
    ScrambleBuffer(bytes.data(), key, int(bytes.size()));
    if (UpdateCrc32(mask, bytes.constData(), int(bytes.size())) != crcWord)
        return fsCrcMismatch;
    text = QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
    return fsRead;
}

// Counts arrive as signed values, so a word of 0x80000000 or more fails the lower bounds.
bool CountsInRange(qint32 entries, qint32 definitions)
{
    // An entry without definitions is a valid dictionary too.
    return entries >= 1 && entries <= DictMaxRecordCount && definitions >= 0
           && definitions <= DictMaxRecordCount;
}

// Reads the counts and the store; Result.LayoutOk is already true.
void ReadStore(TDictReader& reader, const QByteArray& key, quint32 mask, quint32 seed,
               TDictionaryFileReadResult& result)
{
    std::array<quint32, 3> words{};
    for (quint32& word : words) {
        if (!reader.ReadWord(word)) {
            result.LayoutOk = false;
            return;
        }
        word ^= mask;
    }
    const qint32 entries = qint32(words[0]);
    const qint32 definitions = qint32(words[1]);
    const qint64 used = qint32(words[2]);
    // A file with an empty store ends after the three words and has no CRC to read. StoreOk stays
    // false here, and Intact() accepts EmptyStore in its place. A zero length with a non-zero
    // count fails CountsOk.
    if (used == 0) {
        result.EmptyStore = entries == 0 && definitions == 0;
        result.CountsOk = result.EmptyStore;
        return;
    }
    // The length must be a positive multiple of 4 and leave room for the CRC word, all checked
    // before the store is allocated.
    result.CountsOk = CountsInRange(entries, definitions) && used > 0 && used % 4 == 0
                      && used <= reader.Remaining() - 4;
    if (!result.CountsOk)
        return;
    QByteArray store;
    quint32 storedCrc = 0;
    // Leaving here keeps Content without counts and store, with StoreOk false.
    if (!reader.ReadBytes(store, used) || !reader.ReadWord(storedCrc))
        return;
    TStoreScrambler(key).Apply(store.data(), store.size());
    // A mismatch only clears StoreOk; counts and store are handed over below either way, so
    // callers must look at the flag.
    result.StoreOk = UpdateCrc32(seed, store.constData(), int(store.size())) == storedCrc;
    result.Content.EntryCount = entries;
    result.Content.DefinitionCount = definitions;
    result.Content.Store = std::move(store);
}

// Remembers the first failed write and skips the later ones, so callers can write a whole sequence
// and ask Ok() once at the end.
class TDictWriter {
public:
    explicit TDictWriter(QIODevice& device) : m_device(device) {}
    bool Ok() const { return m_ok; }

    void WriteBytes(const char* data, qint64 count)
    {
        if (m_ok && count > 0)
            m_ok = m_device.write(data, count) == count;
    }
    void WriteWord(quint32 word)
    {
        char bytes[4];
        qToLittleEndian(word, bytes);
        WriteBytes(bytes, 4);
    }

private:
    QIODevice& m_device;
    bool m_ok = true;
};

// Writes one string field; returns its CRC word.
quint32 WriteStringField(TDictWriter& writer, const QByteArray& key, quint32 mask, QByteArray plain)
{
    // Taken before ScrambleBuffer overwrites the text in place. The parameter is held by value, so
    // the caller's array keeps its plain bytes.
    const quint32 crc = UpdateCrc32(mask, plain.constData(), int(plain.size()));
    writer.WriteWord(quint32(plain.size()) ^ mask);
    ScrambleBuffer(plain.data(), key, int(plain.size()));
    writer.WriteBytes(plain.constData(), plain.size());
    writer.WriteWord(crc);
    return crc;
}

// Writes the store through one chunk buffer, so the store stays plain.
TDictionaryWriteStatus WriteStore(TDictWriter& writer, const QByteArray& key, const QByteArray& store,
                                  quint32 seed, const TWriteProgress& progress)
{
    const TStoreScrambler scrambler(key);
    const qint64 used = store.size();
    QByteArray buffer(DictStoreChunkSize, Qt::Uninitialized);
    qint64 written = 0;
    while (writer.Ok() && written < used) {
        // Each piece starts on a chunk boundary of the store, as the scrambler restarts its pad
        // with each Apply call.
        const qint64 piece = qMin<qint64>(DictStoreChunkSize, used - written);
        std::memcpy(buffer.data(), store.constData() + written, size_t(piece));
        scrambler.Apply(buffer.data(), piece);
        writer.WriteBytes(buffer.constData(), piece);
        written += piece;
        // The last piece is not reported here but as 100 after the CRC. A store of 40000 bytes
        // goes out as 16384, 16384 and 7232, and reports 40, 81 and 100.
        if (piece == DictStoreChunkSize && written < used && progress && !progress(int(written * 100 / used)))
            return dwsCancelled;
    }
    writer.WriteWord(UpdateCrc32(seed, store.constData(), int(used)));
    // Everything is written by now, so the answer to this call is ignored.
    if (writer.Ok() && progress)
        progress(100);
    return writer.Ok() ? dwsWritten : dwsFailed;
}

} // namespace

QString ListToDictText(const QStringList& Lines)
{
    QString text;
    for (const QString& line : Lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QStringList DictTextToList(const QString& Text)
{
    // CR LF stands first in the pattern so that it counts as one break and not as two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = Text.split(lineBreak);
    // The break after the last line ends it; it does not start another.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

TDictionaryFileReadResult ReadDictionaryFile(QIODevice& Device)
{
    TDictionaryFileReadResult result;
    TDictReader reader(Device);
    QByteArray magic;
    quint32 headerWord = 0;
    // Eight bytes are the magic and the header word. A shorter file or a wrong magic returns with
    // every flag false.
    if (reader.Remaining() < 8 || !reader.ReadBytes(magic, 4)
        || std::memcmp(magic.constData(), DictFileMagic, 4) != 0 || !reader.ReadWord(headerWord))
        return result;
    result.MagicOk = true;
    const quint32 h = headerWord ^ DictHeaderMask;
    const quint32 mask = h ^ DictFieldMaskBase;
    const QByteArray key = MakeDictionaryKey(h);

    // A field whose CRC fails reads as empty, but the fields after it are
    // still read as long as its length kept the layout in step.
    std::array<QString, 4> texts;
    // Each field overwrites this with its stored CRC word; after the loop it holds the fourth
    // field's, the seed ReadStore needs.
    quint32 crcWord = mask;
    result.LayoutOk = true;
    result.FieldsOk = true;
    for (QString& text : texts) {
        const TFieldState state = ReadStringField(reader, key, mask, text, crcWord);
        if (state != fsRead)
            result.FieldsOk = false;
        if (state == fsLost) {
            result.LayoutOk = false;
            break;
        }
    }
    // The fourth text is checked like the others but goes into no list.
    result.Content.Languages = DictTextToList(texts[0]);
    result.Content.PartsOfSpeech = DictTextToList(texts[1]);
    result.Content.Categories = DictTextToList(texts[2]);
    if (result.LayoutOk)
        ReadStore(reader, key, mask, crcWord, result);
    return result;
}

TDictionaryWriteStatus WriteDictionaryFile(QIODevice& Device, const TDictionaryFileContent& Content,
                                           const TWriteProgress& Progress)
{
    // The fourth field is written empty: a masked zero length, then a CRC word equal to the mask.
    const std::array<QByteArray, 4> fields = {TextBytes(ListToDictText(Content.Languages)),
                                              TextBytes(ListToDictText(Content.PartsOfSpeech)),
                                              TextBytes(ListToDictText(Content.Categories)), QByteArray()};
    // H runs over the plain store and then the four fields, so mask and key follow from the
    // content and must be known before the first masked word goes out.
    quint32 h = UpdateCrc32(DictHeaderSeed, Content.Store.constData(), int(Content.Store.size()));
    for (const QByteArray& field : fields)
        h = UpdateCrc32(h, field.constData(), int(field.size()));
    const quint32 mask = h ^ DictFieldMaskBase;
    const QByteArray key = MakeDictionaryKey(h);

    TDictWriter writer(Device);
    writer.WriteBytes(DictFileMagic, 4);
    writer.WriteWord(h ^ DictHeaderMask);
    quint32 lastCrc = mask;
    for (const QByteArray& field : fields)
        lastCrc = WriteStringField(writer, key, mask, field);
    // ReadStore accepts a zero length only with zero counts, so the counts are forced to zero
    // along with it.
    const bool empty = Content.Store.isEmpty();
    writer.WriteWord(quint32(empty ? 0 : Content.EntryCount) ^ mask);
    writer.WriteWord(quint32(empty ? 0 : Content.DefinitionCount) ^ mask);
    writer.WriteWord(quint32(Content.Store.size()) ^ mask);
    if (!empty)
        return WriteStore(writer, key, Content.Store, lastCrc, Progress);
    return writer.Ok() ? dwsWritten : dwsFailed;
}
