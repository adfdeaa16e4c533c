#pragma once
// Process-wide state shared by every part of the program, and the records
// that carry values between them.
#include <QString>
#include <QtGlobal>

#include "foundation/DocumentRecords.h"
#include "foundation/fonts/BWFont.h"
#include "platform/values/Color.h"
#include "platform/values/Rounding.h"

// Data folders, each ending in '/': the program's own folder, the shared
// (installation-wide) data folder and the user's data folder. Set at start,
// before the settings are first read.
extern QString ProgramFolder;
extern QString SharedFolder;
extern QString UserFolder;

// False until the main window has finished starting; while false the
// settings store writes nothing to disk.
extern bool AppInitialized;

// Cancel flag of long operations: cleared when one starts, set by the
// Cancel buttons and the status bar.
extern bool ProgressCancelled;

// A dynamic array of 32-bit integers (run lengths, pattern codes).
using TIntegerArray = QList<int>;

// Whether the warning about an old Microsoft Word has been shown in this
// run; cleared at start-up, so the warning comes once per run.
extern bool OldWordWarningShown;
