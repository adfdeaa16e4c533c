#include "platform/files/DurableFile.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

bool FlushFileToDisk(QFile& File)
{
    if (!File.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(File.handle()) == 0;
#else
    return ::fsync(File.handle()) == 0;
#endif
}

bool WriteFileToDisk(const QString& FileName, const QByteArray& Data, QString& Error)
{
    QFile file(FileName);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(Data) == Data.size()
              && FlushFileToDisk(file);
    if (!ok)
        Error = file.errorString();
    file.close();
    if (ok && file.error() != QFile::NoError) {
        Error = file.errorString();
        ok = false;
    }
    return ok;
}
