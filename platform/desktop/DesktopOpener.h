#pragma once
// Opening folders and web addresses through the desktop, and the program's
// home page. Tests install an opener that records instead of opening.
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

// The address of the maker's home page. The project has no web page yet,
// so "Brushwell Home Page" opens the local help index instead.
extern const char* const BrushwellHomePage;

// Asks the desktop to open url; false when it could not.
bool OpenDesktopUrl(const QUrl& url);
// Opens a folder in the desktop's file manager; false, after a message
// that names the folder, when the desktop could not.
bool OpenDesktopFolder(const QString& folder, QWidget* owner = nullptr);
// Opens the home page (the help index while there is no web page).
bool OpenHomePage(QWidget* owner);

using TDesktopOpener = std::function<bool(const QUrl&)>;
// Replaces how addresses are opened; an empty function restores the desktop.
void SetDesktopOpener(TDesktopOpener opener);
