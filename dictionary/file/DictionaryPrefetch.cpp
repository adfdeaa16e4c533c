#include "dictionary/file/DictionaryPrefetch.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <future>
#include <mutex>
#include <sys/stat.h>

#include "dictionary/file/DictionaryFileFormat.h"
#include "platform/memory/FreedMemory.h"

namespace {

// What tells a file apart from its replacement: a save writes a new file
// and renames it over the old one, a new file with a new status-change
// time. Nanoseconds, since a second start may save within a millisecond.
struct TFileStamp {
    bool Exists = false;
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    timespec Modified{};
    timespec StatusChanged{};

    static TFileStamp Of(const QString& FileName)
    {
        struct stat status {};
        if (::stat(QFile::encodeName(FileName).constData(), &status) != 0 || !S_ISREG(status.st_mode))
            return {};
        return {true, status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
    }
    bool operator==(const TFileStamp& Other) const
    {
        const auto same = [](const timespec& a, const timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return Exists == Other.Exists && Device == Other.Device && Inode == Other.Inode && Size == Other.Size
               && same(Modified, Other.Modified) && same(StatusChanged, Other.StatusChanged);
    }
};

struct TPrefetch {
    QString FileName;   // absolute
    TFileStamp Stamp;
    std::future<TDictionaryFileReadResult> Reading;
};

std::mutex g_readAheadLock;

TPrefetch& PendingReadAhead()
{
    static TPrefetch pending;
    return pending;
}

TDictionaryFileReadResult ReadWhole(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadDictionaryFile(file);
}

}  // namespace

void PrefetchDictionaryFile(const QString& FileName, TReadAheadStep Then)
{
    const QString path = QFileInfo(FileName).absoluteFilePath();
    const TFileStamp stamp = TFileStamp::Of(path);
    const std::lock_guard<std::mutex> lock(g_readAheadLock);
    TPrefetch& pending = PendingReadAhead();
    if (pending.Reading.valid())
        pending.Reading.wait();
    pending = TPrefetch();
    if (!stamp.Exists)
        return;
    pending.FileName = path;
    pending.Stamp = stamp;
    // Qt takes the first thread that asks for its thread data for the
    // program's main thread: the caller asks first, since the reading may
    // start before the application object exists.
    QThread::currentThread();
    pending.Reading = std::async(std::launch::async, [path, size = stamp.Size, Then = std::move(Then)] {
        // The reading and the index and orders made from it fill about
        // twice the file's size in fresh memory.
        PrepareLargePages(std::size_t(size) * 2);
        TDictionaryFileReadResult read = ReadWhole(path);
        if (Then && read.Intact())
            Then(read);
        return read;
    });
}

void PrefetchMainDictionaryFile(const QStringList& Folders, TReadAheadStep Then)
{
    for (const QString& folder : Folders) {
        if (!folder.isEmpty() && QFileInfo(folder + MainDictFileName).isFile()) {
            PrefetchDictionaryFile(folder + MainDictFileName, std::move(Then));
            return;
        }
    }
}

void WaitForPrefetchedDictionaryFile()
{
    const std::lock_guard<std::mutex> lock(g_readAheadLock);
    if (PendingReadAhead().Reading.valid())
        PendingReadAhead().Reading.wait();
}

std::optional<TDictionaryFileReadResult> TakePrefetchedDictionaryFile(const QString& FileName)
{
    const std::lock_guard<std::mutex> lock(g_readAheadLock);
    TPrefetch& pending = PendingReadAhead();
    if (!pending.Reading.valid() || pending.FileName != QFileInfo(FileName).absoluteFilePath())
        return std::nullopt;
    TDictionaryFileReadResult read = pending.Reading.get();
    const bool unchanged = TFileStamp::Of(pending.FileName) == pending.Stamp;
    pending = TPrefetch();
    if (!unchanged)
        return std::nullopt;
    return read;
}

void DropPrefetchedDictionaryFile()
{
    const std::lock_guard<std::mutex> lock(g_readAheadLock);
    TPrefetch& pending = PendingReadAhead();
    if (pending.Reading.valid())
        pending.Reading.wait();
    pending = TPrefetch();
}
