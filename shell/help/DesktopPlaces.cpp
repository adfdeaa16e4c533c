#include "shell/help/DesktopPlaces.h"

#include <QDir>
#include <QUrl>

#include "foundation/desktop/MessageHelpers.h"
#include "platform/desktop/DesktopOpener.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/text/Translation.h"

const char* const BrushwellHomePage = "";

bool OpenDesktopFolder(const QString& folder, QWidget* owner)
{
    if (OpenDesktopUrl(QUrl::fromLocalFile(folder)))
        return true;
    // Said in a box, as for a help page that cannot be opened, not on stderr.
    ShowMessageBox(owner, _("The folder \"%1\" could not be opened.").arg(QDir::toNativeSeparators(folder)),
                   _("Brushwell"), mbOk | mbIconWarning);
    return false;
}

bool OpenHomePage(QWidget* owner)
{
    if (*BrushwellHomePage)
        return OpenDesktopUrl(QUrl(QString::fromLatin1(BrushwellHomePage)));
    return OpenHelpTopic(QStringLiteral("index"), owner);
}
