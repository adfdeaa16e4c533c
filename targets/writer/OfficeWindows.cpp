/*
 * Decides from file names and two display variables whether an office could show its windows.
 * OfficeWindowsHere collects these from the installed office and the session, OfficeWindowsFrom
 * judges them without touching the system, and OfficeWindowsReason turns the result into a message
 * for the user.
 */
#include "targets/writer/OfficeWindows.h"

#include <QDir>

#include "platform/text/Translation.h"
#include "targets/writer/OfficeName.h"

namespace {

// The plugins with a user interface, as libvclplug_<name>lo.so. The
// generic one draws on X11 only; the toolkit ones reach Wayland
// themselves. The headless plugin is built into the office's core.
struct TVclPlugin {
    const char* Name;
    bool Wayland;
};
constexpr TVclPlugin UserInterfacePlugins[] = {
    {"gen", false}, {"gtk3", true}, {"gtk4", true}, {"kf5", true}, {"kf6", true}, {"qt5", true}, {"qt6", true},
};

QString PluginFile(const TVclPlugin& Plugin)
{
    // The name "gtk3" gives "libvclplug_gtk3lo.so".
    return QStringLiteral("libvclplug_%1lo.so").arg(QLatin1String(Plugin.Name));
}

}  // namespace

TOfficeWindows OfficeWindowsFrom(const QStringList& ProgramFiles, const QString& X11Display,
                                 const QString& WaylandDisplay)
{
    if (!ProgramFiles.contains(QStringLiteral("soffice")))
        return owNoOffice;
    bool anyPlugin = false;
    for (const TVclPlugin& plugin : UserInterfacePlugins) {
        if (!ProgramFiles.contains(PluginFile(plugin)))
            continue;
        anyPlugin = true;
        // One usable pair of plugin and display is enough. With only "gen" installed and only
        // WAYLAND_DISPLAY set, the loop runs out and the result is owNoDisplay; with "gtk3" added
        // it is owShown.
        if (!X11Display.isEmpty() || (plugin.Wayland && !WaylandDisplay.isEmpty()))
            return owShown;
    }
    return anyPlugin ? owNoDisplay : owNoUserInterface;
}

TOfficeWindows OfficeWindowsHere()
{
    const QString folder = OfficeProgramFolder();
    if (folder.isEmpty())
        return owNoOffice;
    // An unset variable arrives as an empty string, which counts as no display.
    return OfficeWindowsFrom(QDir(folder).entryList(QDir::Files), qEnvironmentVariable("DISPLAY"),
                             qEnvironmentVariable("WAYLAND_DISPLAY"));
}

QString OfficeWindowsReason(TOfficeWindows Result)
{
    switch (Result) {
    case owShown:
        return {};
    case owNoOffice:
        return _("LibreOffice Writer is not installed (Debian package libreoffice-writer).");
    case owNoUserInterface:
        return _("The installed LibreOffice has no user interface (Debian package libreoffice-writer).");
    case owNoDisplay:
        return _("There is no display to show LibreOffice Writer on.");
    }
    // Reached only by a value outside the enumeration.
    return {};
}
