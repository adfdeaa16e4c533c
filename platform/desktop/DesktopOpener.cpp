#include "platform/desktop/DesktopOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/desktop/DesktopPrograms.h"

namespace {

TDesktopOpener& Opener()
{
    static TDesktopOpener opener;
    return opener;
}

// A sandbox's portal sees programs this process cannot list, and starts
// them itself.
bool InSandbox()
{
    return QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP");
}

// A local file no program of the desktop takes. The launcher starts for
// any file, and such a file then opens in silence.
bool NoProgramTakes(const QUrl& url)
{
    return url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile() && !InSandbox()
           && !DesktopProgramOpens(url.toLocalFile());
}

// Runs the desktop's launcher on FileName and waits up to WatchMs for an
// early error. The launcher stays a child of the application while it
// runs (a launcher may wait for the program it started) and goes when it
// ends.
bool RunLauncherWatched(const QString& Launcher, const QString& FileName, int WatchMs)
{
    auto* launcher = new QProcess(QCoreApplication::instance());
    launcher->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(launcher, &QProcess::finished, launcher, &QObject::deleteLater);
    launcher->start(Launcher, {FileName});
    if (!launcher->waitForStarted()) {
        launcher->deleteLater();
        return false;
    }
    if (!launcher->waitForFinished(WatchMs))
        return true;
    return launcher->exitStatus() == QProcess::NormalExit && launcher->exitCode() == 0;
}

}  // namespace

bool OpenDesktopUrl(const QUrl& url)
{
    if (Opener())
        return Opener()(url);
    if (NoProgramTakes(url))
        return false;
    return QDesktopServices::openUrl(url);
}

bool OpenDesktopUrlWatched(const QUrl& url, int WatchMs)
{
    if (Opener())
        return Opener()(url);
    if (NoProgramTakes(url))
        return false;
    // The launcher Qt would start, run here so that its exit is seen.
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!url.isLocalFile() || InSandbox() || launcher.isEmpty())
        return QDesktopServices::openUrl(url);
    return RunLauncherWatched(launcher, url.toLocalFile(), WatchMs);
}

void SetDesktopOpener(TDesktopOpener opener)
{
    Opener() = std::move(opener);
}
