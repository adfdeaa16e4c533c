#pragma once
// Opening files, folders and web addresses with the desktop's own programs
// (a document with its program: QUrl::fromLocalFile(name)). Tests install
// an opener that records instead of opening.
#include <QUrl>
#include <functional>

// Asks the desktop to open url; false when it could not, or when no
// program of the desktop opens the file it names.
bool OpenDesktopUrl(const QUrl& url);

using TDesktopOpener = std::function<bool(const QUrl&)>;
// Replaces how addresses are opened; an empty function restores the desktop.
void SetDesktopOpener(TDesktopOpener opener);
