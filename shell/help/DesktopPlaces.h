#pragma once
// The program's places opened through the desktop: its home page and its
// data folders.
#include <QString>

class QWidget;

// The address of the maker's home page. The project has no web page yet,
// so "Brushwell Home Page" opens the local help index instead.
extern const char* const BrushwellHomePage;

// Opens a folder in the desktop's file manager; false, after a message
// that names the folder, when the desktop could not.
bool OpenDesktopFolder(const QString& folder, QWidget* owner = nullptr);
// Opens the home page (the help index while there is no web page).
bool OpenHomePage(QWidget* owner);
