/*
 * Opens addresses and folders through one replaceable opener shared by the whole program, with the
 * desktop's own service used while none is set.
 */
#include "shell/help/DesktopOpener.h"

#include <QDesktopServices>

#include "platform/desktop/HelpTopics.h"

const char* const BrushwellHomePage = "";

namespace {

TDesktopOpener& Opener()
{
    // Built on first use, so it exists however early an opener is set.
    static TDesktopOpener opener;
    return opener;
}

}  // namespace

bool OpenDesktopUrl(const QUrl& url)
{
    if (Opener())
        return Opener()(url);
    return QDesktopServices::openUrl(url);
}

bool OpenDesktopFolder(const QString& folder)
{
    return OpenDesktopUrl(QUrl::fromLocalFile(folder));
}

bool OpenHomePage(QWidget* owner)
{
    if (*BrushwellHomePage)
        return OpenDesktopUrl(QUrl(QString::fromLatin1(BrushwellHomePage)));
    return OpenHelpTopic(QStringLiteral("index"), owner);
}

void SetDesktopOpener(TDesktopOpener opener)
{
    Opener() = std::move(opener);
}
