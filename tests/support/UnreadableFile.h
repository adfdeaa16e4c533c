#pragma once
// A path that exists but cannot be opened for reading, even by the
// superuser: a bound local socket. Removed with the object.
#include <QFile>
#include <QString>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class TUnreadableFile {
public:
    explicit TUnreadableFile(const QString& fileName) : m_fileName(fileName)
    {
        const QByteArray path = QFile::encodeName(fileName);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(path.size()) >= sizeof(address.sun_path))
            return;
        qstrcpy(address.sun_path, path.constData());
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~TUnreadableFile()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
            QFile::remove(m_fileName);
        }
    }
    TUnreadableFile(const TUnreadableFile&) = delete;
    TUnreadableFile& operator=(const TUnreadableFile&) = delete;

    bool Created() const { return m_fd >= 0; }

private:
    QString m_fileName;
    int m_fd = -1;
};
#endif
