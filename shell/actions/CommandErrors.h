#pragma once
// How an error escaping from a command of the program's windows is told:
// the reporter of the command guard (platform/actions/CommandGuard.h),
// installed by the main window.
#include <QString>

class QWidget;

// An error box; the clipboard watch waits until it is closed.
void ReportCommandError(QWidget* owner, const QString& text);
