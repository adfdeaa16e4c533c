#include "platform/files/ZipArchive.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <limits>
#include <new>

#include <zip.h>

namespace {

QString ErrorTextOf(zip_error_t* error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

QString ErrorTextOfCode(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = ErrorTextOf(&error);
    zip_error_fini(&error);
    return text;
}

QString ArchiveErrorText(zip_t* archive)
{
    return ErrorTextOf(zip_get_error(archive));
}

// A member deflated already (TZipDeflater) goes into the archive as it is:
// the source says so in its stat, with the plain size and CRC, and libzip
// copies its bytes without deflating them again.
struct TDeflatedSource {
    const TZipMember* Member;
    qint64 Offset = 0;
    zip_error_t Error;
};

zip_int64_t ReadDeflated(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* source = static_cast<TDeflatedSource*>(state);
    const QByteArray& bytes = source->Member->Data;
    switch (command) {
    case ZIP_SOURCE_OPEN:
        source->Offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const qint64 count = qMin<qint64>(qint64(length), bytes.size() - source->Offset);
        std::memcpy(data, bytes.constData() + source->Offset, size_t(count));
        source->Offset += count;
        return count;
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &source->Error);
        if (!stat)
            return -1;
        zip_stat_init(stat);
        stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC
                      | ZIP_STAT_ENCRYPTION_METHOD;
        stat->size = zip_uint64_t(source->Member->Size);
        stat->comp_size = zip_uint64_t(bytes.size());
        stat->comp_method = ZIP_CM_DEFLATE;
        stat->crc = source->Member->Crc;
        stat->encryption_method = ZIP_EM_NONE;
        return sizeof(*stat);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&source->Error, data, length);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&source->Error);
        delete source;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&source->Error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

zip_source_t* DeflatedSource(zip_t* archive, const TZipMember& member)
{
    auto* state = new TDeflatedSource{&member, 0, {}};
    zip_error_init(&state->Error);
    zip_source_t* source = zip_source_function(archive, ReadDeflated, state);
    if (!source) {
        zip_error_fini(&state->Error);
        delete state;
    }
    return source;
}

bool AddMember(zip_t* archive, const TZipMember& member, int compressionLevel, QString& error)
{
    // The buffer is only referenced: the caller's bytes live until zip_close.
    zip_source_t* source = member.Deflated ? DeflatedSource(archive, member)
                                           : zip_source_buffer(archive, member.Data.constData(),
                                                               zip_uint64_t(member.Data.size()), 0);
    if (!source) {
        error = ArchiveErrorText(archive);
        return false;
    }
    const QByteArray name = member.Name.toUtf8();
    const zip_int64_t index = zip_file_add(archive, name.constData(), source,
                                           ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        error = ArchiveErrorText(archive);
        zip_source_free(source);
        return false;
    }
    // A deflated member keeps the method its source names.
    if (member.Deflated)
        return true;
    const zip_int32_t method = member.Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    if (zip_set_file_compression(archive, zip_uint64_t(index), method,
                                 member.Stored ? 0 : zip_uint32_t(compressionLevel)) != 0) {
        error = ArchiveErrorText(archive);
        return false;
    }
    return true;
}

// libzip reports the progress and asks whether to stop through separate
// callbacks; the second one answers what the caller's last report said.
struct TProgressState {
    const TZipWriteProgress* Report = nullptr;
    bool Stop = false;
};

void ReportProgress(zip_t*, double done, void* state)
{
    auto* progress = static_cast<TProgressState*>(state);
    if (!progress->Stop && !(*progress->Report)(int(done * 100)))
        progress->Stop = true;
}

int StopRequested(zip_t*, void* state)
{
    return static_cast<TProgressState*>(state)->Stop ? 1 : 0;
}

void RegisterProgress(zip_t* archive, TProgressState& state)
{
    zip_register_progress_callback_with_state(archive, 0.01, ReportProgress, nullptr, &state);
    zip_register_cancel_callback_with_state(archive, StopRequested, nullptr, &state);
}

} // namespace

bool WriteZipArchive(const QString& FileName, const QList<TZipMember>& Members, QString& Error,
                     int CompressionLevel, const TZipWriteProgress& Progress)
{
    Error.clear();
    if (Members.isEmpty()) {
        // libzip removes an archive without members instead of writing it.
        Error = QStringLiteral("No members to write");
        return false;
    }
    const int level = qBound(1, CompressionLevel, 9);
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(FileName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        Error = ErrorTextOfCode(code);
        return false;
    }
    for (const TZipMember& member : Members) {
        if (!AddMember(archive, member, level, Error)) {
            zip_discard(archive);
            return false;
        }
    }
    TProgressState progress{&Progress};
    if (Progress)
        RegisterProgress(archive, progress);
    // libzip writes a temporary file and renames it over FileName here, so
    // a failure or a stop leaves any earlier file of that name as it was.
    if (zip_close(archive) != 0) {
        Error = ArchiveErrorText(archive);
        zip_discard(archive);
        return false;
    }
    return true;
}

struct TZipReader::TArchive {
    zip_t* Handle = nullptr;
    QStringList Names;
    ~TArchive()
    {
        if (Handle)
            zip_discard(Handle);
    }
};

TZipReader::TZipReader() = default;
TZipReader::~TZipReader() = default;

bool TZipReader::Open(const QString& FileName)
{
    Close();
    m_error.clear();
    if (!QFileInfo(FileName).isFile()) {
        m_error = QStringLiteral("File not found");
        return false;
    }
    int code = 0;
    zip_t* handle = zip_open(QFile::encodeName(FileName).constData(), ZIP_RDONLY, &code);
    if (!handle) {
        m_error = ErrorTextOfCode(code);
        return false;
    }
    auto archive = std::make_unique<TArchive>();
    archive->Handle = handle;
    const zip_int64_t count = zip_get_num_entries(handle, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(handle, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        archive->Names.append(name ? QString::fromUtf8(name) : QString());
    }
    m_archive = std::move(archive);
    return true;
}

void TZipReader::Close()
{
    m_archive.reset();
}

bool TZipReader::IsOpen() const
{
    return m_archive != nullptr;
}

QStringList TZipReader::MemberNames() const
{
    return m_archive ? m_archive->Names : QStringList();
}

int TZipReader::FindMember(const QString& Name, Qt::CaseSensitivity Sensitivity) const
{
    if (!m_archive)
        return -1;
    for (int i = 0; i < m_archive->Names.size(); ++i) {
        if (m_archive->Names.at(i).compare(Name, Sensitivity) == 0)
            return i;
    }
    return -1;
}

qint64 TZipReader::MemberSize(int Index) const
{
    if (!m_archive || Index < 0 || Index >= m_archive->Names.size())
        return -1;
    zip_stat_t stat;
    if (zip_stat_index(m_archive->Handle, zip_uint64_t(Index), 0, &stat) != 0
        || !(stat.valid & ZIP_STAT_SIZE) || stat.size > zip_uint64_t(std::numeric_limits<qint64>::max()))
        return -1;
    return qint64(stat.size);
}

namespace {

// Bytes asked of the decompressor at a time. Beyond ZipTrustedReserve the
// buffer grows only by what really arrives, so a size claimed by the
// headers costs no more memory than that; up to it, a member of the
// recorded size is read without moving its bytes.
constexpr qint64 ZipReadChunk = 1024 * 1024;
constexpr qint64 ZipTrustedReserve = 32 * 1024 * 1024;

// Reads the open member into Data, never beyond MaxSize + 1 bytes (one
// byte past the cap shows that the member is too large). The read that
// finds the end also runs libzip's CRC check. False with Error filled on
// failure.
bool ReadMemberChunks(zip_file_t* file, qint64 maxSize, QByteArray& data, QString& error)
{
    for (;;) {
        // Within the reserved capacity while there is some, so that the
        // read that finds the end does not grow a buffer of the right size.
        const qint64 spare = data.capacity() - data.size();
        const qint64 left = maxSize - data.size();
        const qint64 room = qMin(spare > 0 ? qMin(spare, ZipReadChunk) : ZipReadChunk, left + 1);
        const qsizetype done = data.size();
        data.resize(done + room);
        const zip_int64_t got = room > 0 ? zip_fread(file, data.data() + done, zip_uint64_t(room)) : 0;
        data.resize(done + qMax<zip_int64_t>(got, 0));
        if (got < 0) {
            error = QString::fromUtf8(zip_file_strerror(file));
            return false;
        }
        if (data.size() > maxSize) {
            error = QStringLiteral("Member too large");
            return false;
        }
        if (got == 0)
            return true;
    }
}

} // namespace

bool TZipReader::ReadMember(int Index, QByteArray& Data, qint64 MaxSize) const
{
    Data.clear();
    m_error.clear();
    const qint64 size = MemberSize(Index);
    if (size < 0) {
        m_error = QStringLiteral("No such member");
        return false;
    }
    if (size > MaxSize) {
        m_error = QStringLiteral("Member too large");
        return false;
    }
    zip_file_t* file = zip_fopen_index(m_archive->Handle, zip_uint64_t(Index), 0);
    if (!file) {
        m_error = ArchiveErrorText(m_archive->Handle);
        return false;
    }
    QByteArray bytes;
    bool ok = false;
    try {
        // The recorded size is trusted only this far; beyond it the buffer
        // grows with the data. One byte more lets the last read find the end.
        bytes.reserve(qMin(size, ZipTrustedReserve) + 1);
        ok = ReadMemberChunks(file, MaxSize, bytes, m_error) && bytes.size() == size;
        if (ok && bytes.capacity() - bytes.size() > ZipReadChunk)
            bytes.squeeze();   // only after growing past the trusted size
    } catch (const std::bad_alloc&) {
        ok = false;
        m_error = QStringLiteral("Not enough memory to read the member");
    }
    zip_fclose(file);
    if (!ok) {
        if (m_error.isEmpty() || m_error == QLatin1String("No error"))
            m_error = QStringLiteral("Member data does not match its recorded size");
        return false;
    }
    Data = std::move(bytes);
    return true;
}
