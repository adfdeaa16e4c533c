/*
 * Storage for the folder paths and the start-up, cancel and warning flags.
 */
#include "foundation/Global.h"

QString ProgramFolder;
QString SharedFolder;
QString UserFolder;
bool AppInitialized = false;
bool ProgressCancelled = false;
bool OldWordWarningShown = false;
