#pragma once
// Runs a command and turns an error escaping from it into an error box, so
// that the program stays usable and the event loop never sees an
// exception. True when the command ran to its end.
#include <QString>
#include <functional>

class QWidget;

bool RunGuarded(QWidget* owner, const std::function<void()>& command);

// How an escaped error reaches the user: the error's text, its owner the
// window of the command. The default shows an error box through
// PlatformMessageBox; the program installs one that also keeps its own
// work (the clipboard watch) quiet while the box is open. nullptr
// restores the default.
using TCommandErrorReporter = void (*)(QWidget* owner, const QString& text);
void SetCommandErrorReporter(TCommandErrorReporter reporter);
