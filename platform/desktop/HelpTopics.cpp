/*
 * Turns a topic name into a local HTML page and shows it, reporting failure in a message box.
 * OpenHelpTopic builds the path from the folder set by SetHelpFolder, checks that the file is
 * there, then tries the opener and, if that refuses, the viewer. Folder, opener and viewer are
 * process-wide, so a change affects each later request.
 */
#include "platform/desktop/HelpTopics.h"

#include <QDir>
#include <QFileInfo>

#include "platform/desktop/DesktopOpener.h"
#include "platform/desktop/MessageBox.h"
#include "platform/text/Translation.h"

namespace {

QString g_helpFolder;

// Long enough for a browser that refuses to start to have said so.
constexpr int BrowserRefusalWaitMs = 1500;

// A browser that cannot show the page lets the help window show it.
bool OpenWithDesktop(const QUrl& page)
{
    return OpenDesktopUrlWatched(page, BrowserRefusalWaitMs);
}

THelpPageOpener g_opener = OpenWithDesktop;
THelpPageOpener g_viewer = nullptr;

}  // namespace

void SetHelpFolder(const QString& folder)
{
    g_helpFolder = folder;
}

QString HelpFolder()
{
    return g_helpFolder;
}

bool OpenHelpTopic(const QString& topic, QWidget* owner)
{
    const QString page = QDir(g_helpFolder).filePath(topic + QStringLiteral(".html"));
    if (!QFileInfo(page).isFile()) {
        PlatformMessageBox(owner,
                           _("The help page \"%1\" is missing. The set-up installs the help pages "
                             "with the program's data.")
                               .arg(QDir::toNativeSeparators(page)),
                           _("Help"), mbOk | mbIconWarning | mbTaskModal | mbTopmost);
        return false;
    }
    // The viewer is asked only after the opener returned false, so a page is not shown twice; the
    // message below appears when both fail or no viewer is installed.
    if (g_opener(QUrl::fromLocalFile(page)) || (g_viewer && g_viewer(QUrl::fromLocalFile(page))))
        return true;
    PlatformMessageBox(owner, _("The help page \"%1\" could not be opened.").arg(QDir::toNativeSeparators(page)),
                       _("Help"), mbOk | mbIconWarning | mbTaskModal | mbTopmost);
    return false;
}

void SetHelpPageOpener(THelpPageOpener opener)
{
    // Null is swapped for the default here because OpenHelpTopic calls g_opener without a check.
    g_opener = opener ? opener : OpenWithDesktop;
}

void SetHelpPageViewer(THelpPageOpener viewer)
{
    g_viewer = viewer;
}
