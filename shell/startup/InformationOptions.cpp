#include "shell/startup/InformationOptions.h"

#include <cstdio>
#include <cstring>

#include "foundation/settings/ProgramVersion.h"

namespace {

// The documents a start opens, and the environment variables the README
// names.
constexpr const char* UsageText =
    "Usage: brushwell [DOCUMENT.bwdoc...]\n"
    "\n"
    "Brushwell looks up Chinese words and writes annotated Chinese documents.\n"
    "A .bwdoc document named on the command line opens in the document editor.\n"
    "While Brushwell runs, a second start hands its command line to the running\n"
    "one and ends.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this help and end\n"
    "  --version      print the version and end\n"
    "\n"
    "Environment:\n"
    "  BRUSHWELL_DATA_HOME       the user folder, which holds the settings\n"
    "                            (Brushwell.ini) and the user's dictionary;\n"
    "                            ~/.local/share/Brushwell when unset\n"
    "  BRUSHWELL_STARTUP_TIME=1  print how long the start took\n";

}  // namespace

bool PrintInformationOption(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "--") == 0)
            return false;
        if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
            std::fputs(UsageText, stdout);
            return true;
        }
        if (std::strcmp(argument, "--version") == 0) {
            std::printf("Brushwell %s\n", qPrintable(ProgramVersion()));
            return true;
        }
    }
    return false;
}
