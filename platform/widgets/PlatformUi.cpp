#include "platform/widgets/PlatformUi.h"

#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/desktop/InputBox.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/InputDialog.h"
#include "platform/widgets/MessageBoxDialog.h"

void InstallPlatformUi()
{
    static TQtMessageBoxHandler messageBox;
    SetDefaultMessageBoxHandler(&messageBox);
    SetDefaultInputBoxHandler(ShowInputDialog);
    SetDefaultFileDialogHandler(ShowQtFileDialog);
    SetHelpPageViewer(ShowHelpWindowPage);
}
