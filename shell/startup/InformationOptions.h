#pragma once
// The command-line options answered before the application object exists,
// so they need no display and start nothing: --help (or -h) prints the
// usage, --version the version, and an option the program does not know
// is refused with the usage. Qt's own options (-platform, -style, ...)
// pass on to the application object.

#include <optional>

// The exit status when the arguments (up to a "--") end the program before
// it starts: 0 after the first informing option's text on the standard
// output, 2 after "unknown option" and the usage on the error output;
// nothing when the program is to start.
std::optional<int> AnswerInformationOptions(int argc, const char* const* argv);
