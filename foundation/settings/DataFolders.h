#pragma once
// The program's three data folders and how they are found on this desktop.
//
// Shell folder identifiers of the program, mapped to the XDG layout:
//   5  documents                  -> the desktop's documents folder
//   26 roaming application data   -> $XDG_CONFIG_HOME (default ~/.config)
//   28 local application data     -> $XDG_DATA_HOME (default ~/.local/share)
//   35 common application data    -> <prefix>/share next to the program's bin/
//   46 common documents           -> the first folder of $XDG_DATA_DIRS
// Two variables override the folders for tests and benchmarks:
// BRUSHWELL_DATA_HOME names the user data folder itself and
// BRUSHWELL_SHARED_DATA the shared one.
#include <QString>

constexpr int sfDocuments = 5;
constexpr int sfRoamingAppData = 26;
constexpr int sfLocalAppData = 28;
constexpr int sfCommonAppData = 35;
constexpr int sfCommonDocuments = 46;

// The folder's path, or an empty text when the desktop has none.
QString GetSpecialFolder(int id);
// Whether the path names an existing folder (an empty path does not).
bool FolderExists(const QString& path);
// The path with a '/' appended unless it is empty or ends in '/' or '\'.
QString IncludeTrailingSlash(const QString& path);
// Local application data, else roaming application data, else documents.
QString GetUserDataFolder();
// Common application data, else common documents.
QString GetSharedDataFolder();
// The folder SetUpDataFolders makes the user folder, with a trailing slash:
// BRUSHWELL_DATA_HOME, else "Brushwell/" in the user data folder; empty
// when neither is known. Nothing is created, so the single-instance check
// can name it before start-up.
QString ChosenUserFolder();

// The folder SetUpDataFolders makes the shared folder, with a trailing
// slash: BRUSHWELL_SHARED_DATA, else "Brushwell/" in the shared data
// folder, when it exists; else the program's folder. Both may be asked
// before the application object exists.
QString ChosenSharedFolder();

// Start-up: sets ProgramFolder (the program file's folder), SharedFolder
// (shared data + "Brushwell/" when it exists, else ProgramFolder) and
// UserFolder (user data + "Brushwell/", created when missing, else
// ProgramFolder), then moves a settings file left in the program folder
// into the user folder. Runs before the first GetOptions.
void SetUpDataFolders();

// Copies ProgramFolder's "Brushwell.ini" into UserFolder when the two differ
// and UserFolder has none, and deletes the original once the copy exists.
void MoveSettingsFileToUserFolder();
