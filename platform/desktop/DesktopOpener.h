#pragma once
// Opening files, folders and web addresses with the desktop's own programs
// (a document with its program: QUrl::fromLocalFile(name)). Tests install
// an opener that records instead of opening.
#include <QUrl>
#include <functional>

// Asks the desktop to open url; false when it could not, or when no
// program of the desktop opens the file it names.
bool OpenDesktopUrl(const QUrl& url);

// As OpenDesktopUrl, for a local file that has another way to be shown
// (a help page has the help window): the desktop's launcher is run here
// and watched for WatchMs; when it ends with an error within that time
// (the browser refused to start, as browsers do when run as root), the
// file counts as not opened. A launcher still running then is left to
// run. The launcher's own success says only that it started.
bool OpenDesktopUrlWatched(const QUrl& url, int WatchMs);

using TDesktopOpener = std::function<bool(const QUrl&)>;
// Replaces how addresses are opened; an empty function restores the desktop.
void SetDesktopOpener(TDesktopOpener opener);
