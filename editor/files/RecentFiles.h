#pragma once
// The editor's recent-file list: the files opened or saved in the editor,
// most recent first, each with the word the caret stood on when the file
// was left, so that reopening it puts the caret back.
//
// The file "Brushwell_MRU.lst" in the user data folder: UTF-8 text with a
// byte-order mark, one file a line, lines ending in CR LF, at most 100
// lines. A line is the full path of the file; when its caret word is above
// 0, "(" + the number in decimal + ")" follows the path directly. A path
// that itself ends in ")" always carries a number, "(0)" included, so that
// reading cuts exactly what writing added. A line without a number has
// caret word 0. A missing file is an empty list.
//
// Paths are kept absolute and clean and compared case-sensitively: on
// Linux a.bwdoc and A.bwdoc are two files, each with its own caret.
#include <QString>
#include <QStringList>

#include "platform/text/StringList.h"

constexpr int MaxRecentFiles = 100;
constexpr int MaxRecentMenuFiles = 10;

// The list file in the user data folder.
QString RecentFilesPath();

// Reads the list file into List (empty when the file is missing or cannot
// be read).
void LoadRecentFiles(const QString& FileName, TStringList& List);
// Writes List whole; the old file stays when the write fails. Error (when
// given) holds the reason.
bool SaveRecentFiles(const QString& FileName, const TStringList& List, QString* Error = nullptr);

// Puts FileName at the top of List with CaretWord (0 when negative); an
// entry for the same file further down goes, and the list is cut to 100.
// Nothing for an empty name or a file that does not exist. True when the
// file was added.
bool AddRecentFileTo(TStringList& List, const QString& FileName, int CaretWord);
// The caret word of the first entry of FileName that has one; -1 when none.
int RecentCaretIn(const TStringList& List, const QString& FileName);
// The entries whose files exist, in list order, at most MaxRecentMenuFiles.
QStringList RecentMenuFiles(const TStringList& List);
// The form in which paths enter the list: absolute and clean.
QString RecentFileKey(const QString& FileName);
