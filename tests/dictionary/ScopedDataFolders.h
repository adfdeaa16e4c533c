#pragma once
// Points the user and shared data folders at two fresh temporary folders
// for the life of the object, then restores them.
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "foundation/Global.h"

class TScopedDataFolders {
public:
    TScopedDataFolders() : m_savedUser(UserFolder), m_savedShared(SharedFolder)
    {
        QDir(m_dir.path()).mkpath("user");
        QDir(m_dir.path()).mkpath("shared");
        UserFolder = m_dir.path() + "/user/";
        SharedFolder = m_dir.path() + "/shared/";
    }
    ~TScopedDataFolders()
    {
        UserFolder = m_savedUser;
        SharedFolder = m_savedShared;
    }
    TScopedDataFolders(const TScopedDataFolders&) = delete;
    TScopedDataFolders& operator=(const TScopedDataFolders&) = delete;

    // A path inside the temporary folder, beside the two data folders.
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_savedUser;
    QString m_savedShared;
};
