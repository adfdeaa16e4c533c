#pragma once
// Help topics as local HTML pages: <help folder>/<topic>.html, installed
// with the program's shared data and opened in the desktop's browser.
#include <QString>
#include <QUrl>

class QWidget;

// The folder that holds the pages; the data-folder set-up names it at start.
void SetHelpFolder(const QString& folder);
QString HelpFolder();

// The page of topic (a file name without ".html"). False, after a message
// that names the page, when the page is missing or cannot be opened.
bool OpenHelpTopic(const QString& topic, QWidget* owner = nullptr);

// How pages are opened; the default asks the desktop (OpenDesktopUrl).
// Tests install their own so that no browser starts. nullptr restores the
// default.
using THelpPageOpener = bool (*)(const QUrl& page);
void SetHelpPageOpener(THelpPageOpener opener);

// Where a local page goes when the desktop cannot open it (no browser):
// the help window of the window library, installed at start; without one
// the failure is reported. nullptr removes it.
void SetHelpPageViewer(THelpPageOpener viewer);
