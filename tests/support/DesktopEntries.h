#pragma once
// A desktop of the test's own: the freedesktop.org folders (XDG_DATA_HOME,
// XDG_DATA_DIRS, XDG_CONFIG_HOME, XDG_CONFIG_DIRS) point into a temporary
// folder for the life of the object, so that the desktop's programs are
// the ones a test installs there (desktop entries, mimeapps.list). The
// system's content types stay (its mime folder is linked in), since Qt
// reads them through the same folders.
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QTemporaryDir>

#include <iterator>

#include <gtest/gtest.h>

class TTestDesktop {
public:
    TTestDesktop()
    {
        const QString systemData = qEnvironmentVariableIsSet("XDG_DATA_DIRS")
                                       ? qEnvironmentVariable("XDG_DATA_DIRS")
                                       : QStringLiteral("/usr/local/share:/usr/share");
        for (const char* name : Variables) {
            m_saved.append({qgetenv(name), qEnvironmentVariableIsSet(name)});
            const QString folder = m_root.filePath(QString::fromLatin1(name).toLower());
            QDir().mkpath(folder);
            qputenv(name, folder.toLocal8Bit());
        }
        QDir().mkpath(Applications());
        for (const QString& folder : systemData.split(u':', Qt::SkipEmptyParts)) {
            if (QDir(folder + QStringLiteral("/mime")).exists()) {
                QFile::link(folder + QStringLiteral("/mime"), m_root.filePath(QStringLiteral("xdg_data_dirs/mime")));
                break;
            }
        }
    }
    ~TTestDesktop()
    {
        for (int i = 0; i < int(std::size(Variables)); ++i) {
            if (m_saved[i].second)
                qputenv(Variables[i], m_saved[i].first);
            else
                qunsetenv(Variables[i]);
        }
    }
    TTestDesktop(const TTestDesktop&) = delete;
    TTestDesktop& operator=(const TTestDesktop&) = delete;

    // The user's applications folder.
    QString Applications() const { return m_root.filePath(QStringLiteral("xdg_data_home/applications")); }
    // The user's configuration folder, where a mimeapps.list goes.
    QString Config() const { return m_root.filePath(QStringLiteral("xdg_config_home")); }
    // A program's desktop entry with these [Desktop Entry] lines.
    void InstallEntry(const QString& Name, const QByteArray& Lines) const
    {
        Write(Applications() + u'/' + Name + QStringLiteral(".desktop"),
              "[Desktop Entry]\nType=Application\nName=" + Name.toUtf8() + "\nExec=" + Name.toUtf8() + " %f\n"
                  + Lines);
    }
    static void Write(const QString& Path, const QByteArray& Bytes)
    {
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << Path.toStdString();
        file.write(Bytes);
    }
    QString FilePath(const QString& Name) const { return m_root.filePath(Name); }

private:
    static constexpr const char* Variables[] = {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME",
                                                "XDG_CONFIG_DIRS"};
    QTemporaryDir m_root;
    QList<QPair<QByteArray, bool>> m_saved;
};
