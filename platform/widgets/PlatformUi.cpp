/*
 * Connects the widget dialogs, help window and application-wide event filters to the platform
 * layer. The handlers are set on every call, with or without a QApplication; the filters need one
 * and are installed a single time.
 */
#include "platform/widgets/PlatformUi.h"

#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/desktop/InputBox.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/FocusFrameStyle.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/InputDialog.h"
#include "platform/widgets/MenuKeyShiftF10.h"
#include "platform/widgets/MessageBoxDialog.h"
#include "platform/widgets/ScreenPlace.h"
#include "platform/widgets/TextFieldKeys.h"
#include "platform/widgets/WorkingWindow.h"

#include <QApplication>

void InstallPlatformUi()
{
    // Static because its address is handed out and must stay valid after this function returns.
    static TQtMessageBoxHandler messageBox;
    SetDefaultMessageBoxHandler(&messageBox);
    SetDefaultInputBoxHandler(ShowInputDialog);
    SetDefaultFileDialogHandler(ShowQtFileDialog);
    SetHelpPageViewer(ShowHelpWindowPage);
    InstallFocusFrameStyle();
    // Owned by the application; installed once however often this runs.
    static TTextFieldCommandKeys* textFieldKeys = nullptr;
    // Without a QApplication the pointer stays null, so a later call can still install the
    // filters. It guards the whole block, not only its own filter.
    if (!textFieldKeys && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        textFieldKeys = new TTextFieldCommandKeys(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(textFieldKeys);
        QCoreApplication::instance()->installEventFilter(new TShiftF10MenuKey(QCoreApplication::instance()));
        QCoreApplication::instance()->installEventFilter(new TDialogsOnScreen(QCoreApplication::instance()));
        TrackWorkingWindow();
    }
}
