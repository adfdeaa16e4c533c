// The Help menu: help pages, welcome and about windows, the home page, the
// installation information and the data folders.
#include "foundation/Global.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/settings/Options.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/text/Translation.h"
#include "shell/Main.h"
#include "shell/clipboard/ClipboardWatch.h"
#include "shell/help/DesktopPlaces.h"
#include "shell/windows/AboutForm.h"
#include "shell/windows/WelcomeForm.h"

namespace {

// Makes one line of the installation text: key UserFolder with value C:\Data gives
// UserFolder="C:\Data" and a CR LF. The value goes in as it is, with nothing escaped.
QString QuotedLine(const QString& key, const QString& value)
{
    return key + QLatin1Char('=') + QLatin1Char('"') + value + QLatin1Char('"') + QStringLiteral("\r\n");
}

}  // namespace

void TMainForm::BrushwellHelpClick()
{
    OpenHelpTopic(QStringLiteral("index"), this);
}

void TMainForm::actHelpWelcomeScreenExecute()
{
    ShowWelcomeForm();
}

void TMainForm::actHelpBWHomePageExecute()
{
    OpenHomePage(this);
}

void TMainForm::actHelpAboutBWExecute()
{
    // The pause ends with this function, and exec() returns only when the window closes, so it
    // covers the whole time the window is open.
    TClipboardWatchPause pause;
    GetAboutForm()->exec();
}

void TMainForm::mmiCopyInstallInfoClick()
{
    // Must come before the clipboard is written, so that the program's own text falls within the
    // pause; it also lasts through the message box.
    TClipboardWatchPause pause;
    SetClipboardText(QuotedLine(QStringLiteral("BrushwellVersion"), QStringLiteral("1.42")) +
                     QuotedLine(QStringLiteral("ProgramFolder"), ProgramFolder) +
                     QuotedLine(QStringLiteral("SharedFolder"), SharedFolder) +
                     QuotedLine(QStringLiteral("UserFolder"), UserFolder));
    ShowMessageBox(this, _("Brushwell installation information has been copied to the clipboard."),
                   _("Information Copied"), mbOk);
}

void TMainForm::mmiOpenFolderProgClick()
{
    // The result can be dropped: on failure OpenDesktopFolder has already shown a message naming
    // the folder.
    OpenDesktopFolder(ProgramFolder, this);
}

void TMainForm::mmiOpenFolderSharedClick()
{
    OpenDesktopFolder(SharedFolder, this);
}

void TMainForm::mmiOpenFolderUserClick()
{
    OpenDesktopFolder(UserFolder, this);
}
