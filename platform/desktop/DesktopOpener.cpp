#include "platform/desktop/DesktopOpener.h"

#include <QDesktopServices>
#include <QFileInfo>

#include "platform/desktop/DesktopPrograms.h"

namespace {

TDesktopOpener& Opener()
{
    static TDesktopOpener opener;
    return opener;
}

}  // namespace

bool OpenDesktopUrl(const QUrl& url)
{
    if (Opener())
        return Opener()(url);
    // The launcher starts for any file, and a file no program takes then
    // opens in silence. A sandbox's portal sees programs this process
    // cannot list.
    const bool sandboxed = QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP");
    if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile() && !sandboxed
        && !DesktopProgramOpens(url.toLocalFile()))
        return false;
    return QDesktopServices::openUrl(url);
}

void SetDesktopOpener(TDesktopOpener opener)
{
    Opener() = std::move(opener);
}
