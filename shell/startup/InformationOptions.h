#pragma once
// The command-line options that only inform: --help (or -h) prints the
// usage, --version the version. They are answered before the application
// object exists, so they need no display and start nothing.

// Prints the text of the first informing option among the arguments (up to
// a "--") on the standard output; true when there was one, and the
// program is then to end.
bool PrintInformationOption(int argc, const char* const* argv);
