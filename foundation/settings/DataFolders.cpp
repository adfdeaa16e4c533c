/*
 * Finds the folders for shared and user data and carries a settings file over at start-up. The
 * lookup functions only compute paths from the environment and the program's location, with an
 * empty text standing for an unknown folder. SetUpDataFolders stores the results in the globals
 * ProgramFolder, SharedFolder and UserFolder, and MoveSettingsFileToUserFolder reads those
 * globals, so it must run after they are set. The stored folders end in a slash, which lets file
 * names be appended directly.
 */
#include "foundation/settings/DataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "foundation/Global.h"
#include "platform/desktop/HelpTopics.h"

namespace {

const QString kSettingsFileName = QStringLiteral("Brushwell.ini");
const QString kBrushwellFolder = QStringLiteral("Brushwell/");

QString EnvironmentFolder(const char* name, const char* fallbackBelowHome)
{
    // A variable that is set but empty counts as unset. Without a fallback the result is empty.
    const QString value = qEnvironmentVariable(name);
    if (!value.isEmpty())
        return value;
    return fallbackBelowHome ? QDir::homePath() + QLatin1Char('/') + QLatin1String(fallbackBelowHome) : QString();
}

// The running program's folder. Qt gives it once the application object
// exists; the dictionary's read-ahead asks before that, and learns it as Qt
// does, from the kernel's link to the running program.
QString ProgramDirPath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // canonicalPath follows the link and returns the folder of the file it points to.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString InstallationDataFolder()
{
    const QString share = QDir(ProgramDirPath()).absoluteFilePath(QStringLiteral("../share"));
    // The path is cleaned of its "..": for a program in /opt/app/bin the result is /opt/app/share.
    // An empty result sends GetSharedDataFolder on to the system data folder.
    return QDir(share).exists() ? QDir::cleanPath(share) : QString();
}

QString FirstSystemDataFolder()
{
    const QString dirs = qEnvironmentVariable("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    // Empty parts are skipped, so ":/usr/share" gives /usr/share and not an empty path.
    const QStringList folders = dirs.split(u':', Qt::SkipEmptyParts);
    return folders.isEmpty() ? QString() : folders.first();
}

// An override variable's folder, with a trailing slash; empty when unset.
QString OverrideFolder(const char* name)
{
    return IncludeTrailingSlash(qEnvironmentVariable(name));
}

} // namespace

bool FolderExists(const QString& path)
{
    return !path.isEmpty() && QDir(path).exists();
}

QString GetSpecialFolder(int id)
{
    switch (id) {
    case sfDocuments: return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case sfRoamingAppData: return EnvironmentFolder("XDG_CONFIG_HOME", ".config");
    case sfLocalAppData: return EnvironmentFolder("XDG_DATA_HOME", ".local/share");
    case sfCommonAppData: return InstallationDataFolder();
    case sfCommonDocuments: return FirstSystemDataFolder();
    default: return QString();
    }
}

QString IncludeTrailingSlash(const QString& path)
{
    if (path.isEmpty() || path.endsWith(u'/') || path.endsWith(u'\\'))
        return path;
    return path + QLatin1Char('/');
}

QString GetUserDataFolder()
{
    // The first folder with a known path wins; whether it exists is not tested here.
    for (int id : {sfLocalAppData, sfRoamingAppData, sfDocuments}) {
        const QString folder = GetSpecialFolder(id);
        if (!folder.isEmpty())
            return IncludeTrailingSlash(folder);
    }
    return QString();
}

QString GetSharedDataFolder()
{
    QString folder = GetSpecialFolder(sfCommonAppData);
    if (folder.isEmpty())
        folder = GetSpecialFolder(sfCommonDocuments);
    return IncludeTrailingSlash(folder);
}

QString ChosenUserFolder()
{
    const QString user = OverrideFolder("BRUSHWELL_DATA_HOME");
    // The override is used as it stands, while the general data folder gets the program's own
    // subfolder.
    if (user.isEmpty() && !GetUserDataFolder().isEmpty())
        return GetUserDataFolder() + kBrushwellFolder;
    return user;
}

QString ChosenSharedFolder()
{
    QString shared = OverrideFolder("BRUSHWELL_SHARED_DATA");
    if (shared.isEmpty() && !GetSharedDataFolder().isEmpty())
        shared = GetSharedDataFolder() + kBrushwellFolder;
    // An override that names a missing folder also falls back to the program's folder; nothing is
    // created here.
    return FolderExists(shared) ? shared : IncludeTrailingSlash(ProgramDirPath());
}

void SetUpDataFolders()
{
    // Asks Qt directly, so the application object must exist by now.
    ProgramFolder = IncludeTrailingSlash(QCoreApplication::applicationDirPath());
    SharedFolder = ChosenSharedFolder();
    SetHelpFolder(SharedFolder + QStringLiteral("help/"));

    const QString user = ChosenUserFolder();
    // mkpath also succeeds when the folder is already there. If it fails, both folders are the
    // same and the move below does nothing.
    UserFolder = !user.isEmpty() && QDir().mkpath(user) ? user : ProgramFolder;

    MoveSettingsFileToUserFolder();
}

void MoveSettingsFileToUserFolder()
{
    const QString source = ProgramFolder + kSettingsFileName;
    const QString target = UserFolder + kSettingsFileName;
    // An existing target is never overwritten, so settings already in the user folder win over
    // those beside the program.
    if (QDir(UserFolder) == QDir(ProgramFolder) || QFile::exists(target) || !QFile::exists(source))
        return;
    QFile::copy(source, target);
    // The original goes only once the target is there; after a failed copy it stays and can be
    // moved at the next start.
    if (QFile::exists(target))
        QFile::remove(source);
}
