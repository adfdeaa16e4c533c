/*
 * Installs the platform's widget implementations, then the factory that makes stay-on-top windows
 * step back.
 */
#include "foundation/ui/FoundationUi.h"

#include "foundation/desktop/MessageHelpers.h"
#include "foundation/ui/TopmostWindows.h"
#include "platform/widgets/PlatformUi.h"

void InstallFoundationUi()
{
    InstallPlatformUi();
    SetTopmostWindowsStepBack(TTopmostWindowsSuspended::Make);
}
