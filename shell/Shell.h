#pragma once
// Umbrella header of the application shell.
#include "shell/Main.h"
#include "shell/actions/CommandGuard.h"
#include "shell/actions/MainActionList.h"
#include "shell/clipboard/ClipboardWatch.h"
#include "shell/help/DesktopOpener.h"
#include "shell/startup/DataMigration.h"
#include "shell/startup/MainWindowIcon.h"
#include "shell/startup/SingleObjects.h"
#include "shell/window/StatusMessages.h"
#include "shell/windows/AboutForm.h"
#include "shell/windows/SplashForm.h"
#include "shell/windows/WelcomeForm.h"
