#pragma once
// Start-up work on the data folders and the system.

// Moves a settings file that an older installation left in the program
// folder into the user data folder, unless that folder already has one.
// Failures are silent: a failed copy leaves the file where it was.
void MigrateDataFiles();

// Records the program's folder where other programs can find it. A Linux
// desktop has no machine-wide registry for this, and a program run by a
// user may not write installation-wide files, so nothing is written and
// nothing is reported; installed programs are found through PATH and the
// desktop file instead.
void RegisterAppFolder();
