#include "platform/files/ZipDeflater.h"

#include <new>

#include <zlib.h>

namespace {

// Plain bytes gathered before they go to zlib: the writers write a few
// bytes at a time, and a call of deflate for each would cost more than the
// deflating.
constexpr qsizetype PendingLimit = 256 * 1024;
// The deflated bytes come out of zlib in pieces of this size.
constexpr uInt OutputChunk = 256 * 1024;

} // namespace

struct TZipDeflater::TStream {
    z_stream Zlib{};
    bool Open = false;
    bool Failed = false;
    QByteArray Pending;
    QByteArray Deflated;
    qint64 Size = 0;
    quint32 Crc = quint32(crc32(0, nullptr, 0));

    ~TStream()
    {
        if (Open)
            deflateEnd(&Zlib);
    }
};

TZipDeflater::TZipDeflater(int CompressionLevel) : m_stream(std::make_unique<TStream>())
{
    // A raw stream (negative window bits), as a zip member holds it: the
    // archive keeps its own sizes and CRC in place of zlib's wrapper.
    m_stream->Open = deflateInit2(&m_stream->Zlib, qBound(1, CompressionLevel, 9), Z_DEFLATED, -MAX_WBITS,
                                  MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) == Z_OK;
    if (!m_stream->Open)
        Fail(QStringLiteral("The deflater could not be started"));
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

TZipDeflater::~TZipDeflater() = default;

bool TZipDeflater::Fail(const QString& Reason)
{
    m_stream->Failed = true;
    m_stream->Pending = QByteArray();
    m_stream->Deflated = QByteArray();
    setErrorString(Reason);
    return false;
}

qint64 TZipDeflater::writeData(const char* Data, qint64 Size)
{
    TStream& s = *m_stream;
    if (s.Failed)
        return -1;
    try {
        s.Pending.append(Data, Size);
    } catch (const std::bad_alloc&) {
        Fail(QStringLiteral("Not enough memory to write the member"));
        return -1;
    }
    s.Crc = quint32(crc32_z(s.Crc, reinterpret_cast<const Bytef*>(Data), size_t(Size)));
    s.Size += Size;
    if (s.Pending.size() >= PendingLimit && !Deflate(false))
        return -1;
    return Size;
}

// Feeds the pending bytes to zlib and appends what comes out; Finishing
// ends the stream.
bool TZipDeflater::Deflate(bool Finishing)
{
    TStream& s = *m_stream;
    z_stream& z = s.Zlib;
    z.next_in = reinterpret_cast<Bytef*>(s.Pending.data());
    z.avail_in = uInt(s.Pending.size());
    try {
        for (;;) {
            const qsizetype done = s.Deflated.size();
            s.Deflated.resize(done + OutputChunk);
            z.next_out = reinterpret_cast<Bytef*>(s.Deflated.data() + done);
            z.avail_out = OutputChunk;
            const int result = deflate(&z, Finishing ? Z_FINISH : Z_NO_FLUSH);
            s.Deflated.resize(done + (OutputChunk - z.avail_out));
            if (result == Z_STREAM_ERROR)
                return Fail(QStringLiteral("The member could not be deflated"));
            if (Finishing ? result == Z_STREAM_END : z.avail_in == 0 && z.avail_out > 0)
                break;
        }
    } catch (const std::bad_alloc&) {
        return Fail(QStringLiteral("Not enough memory to write the member"));
    }
    s.Pending.clear();
    return true;
}

bool TZipDeflater::Finish(const QString& Name, TZipMember& Member)
{
    TStream& s = *m_stream;
    if (s.Failed || !Deflate(true))
        return false;
    s.Deflated.squeeze();
    Member = TZipMember{Name, std::move(s.Deflated)};
    Member.Deflated = true;
    Member.Size = s.Size;
    Member.Crc = s.Crc;
    s.Deflated = QByteArray();
    return true;
}
