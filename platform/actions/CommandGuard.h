#pragma once
// Runs a command and turns an error escaping from it into an error box, so
// that the program stays usable and the event loop never sees an
// exception. True when the command ran to its end.
#include <functional>

class QWidget;

bool RunGuarded(QWidget* owner, const std::function<void()>& command);
