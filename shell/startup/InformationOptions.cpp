#include "shell/startup/InformationOptions.h"

#include <array>
#include <cstdio>
#include <string_view>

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

// The options QGuiApplication and QApplication take themselves, each with
// whether its value follows as the next argument; "--name" and "-name=value"
// are theirs too.
struct TQtOption {
    std::string_view Name;
    bool TakesValue;
};
constexpr std::array<TQtOption, 18> QtOptions = {{
    {"platform", true},    {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true},  {"session", true},
    {"display", true},     {"geometry", true},           {"name", true},          {"style", true},
    {"stylesheet", true},  {"qmljsdebugger", false},     {"reverse", false},      {"widgetcount", false},
    {"nograb", false},     {"dograb", false},
}};

// The Qt option argument names, or nothing; "--x" reads as "-x".
const TQtOption* QtOptionOf(std::string_view argument)
{
    if (argument.size() < 2 || argument[0] != '-')
        return nullptr;
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    const std::string_view name = argument.substr(0, argument.find('='));
    for (const TQtOption& option : QtOptions)
        if (option.Name == name)
            return &option;
    return nullptr;
}

}  // namespace

std::optional<int> AnswerInformationOptions(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            return std::nullopt;
        if (argument == "--help" || argument == "-h") {
            std::fputs(UsageText, stdout);
            return 0;
        }
        if (argument == "--version") {
            std::printf("Brushwell %s\n", qPrintable(ProgramVersion()));
            return 0;
        }
        if (argument.size() < 2 || argument[0] != '-')
            continue;   // a document, or "-" alone
        if (const TQtOption* option = QtOptionOf(argument)) {
            if (option->TakesValue && argument.find('=') == std::string_view::npos)
                ++i;   // its value is no option of ours
            continue;
        }
        std::fprintf(stderr, "brushwell: unknown option '%s'\n\n", argv[i]);
        std::fputs(UsageText, stderr);
        return 2;
    }
    return std::nullopt;
}
