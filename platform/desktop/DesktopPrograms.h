#pragma once
// Whether the desktop has a program for a file, looked up as the
// freedesktop.org rules have desktops look it up: the file's content type
// (by its name and its first bytes), or a type it is a kind of, named by
// an installed desktop entry (its MimeType key) or by an association of a
// mimeapps.list. The desktop's launcher starts for any file and reports
// nothing when no program takes it; this is asked first.
#include <QString>

// True when some program of the desktop opens FileName.
bool DesktopProgramOpens(const QString& FileName);
