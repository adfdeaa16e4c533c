// Whether the office can show its windows: a user interface in its program
// folder and a display it can use.
#include <gtest/gtest.h>

#include "targets/writer/OfficeWindows.h"

// Feeds OfficeWindowsFrom a table of program-folder listings and display names, compares the
// verdicts, then checks that OfficeWindowsReason has words for each refusal. The inputs are plain
// strings, so the result does not depend on the office or display of the machine that runs the
// test.
TEST(OfficeWindows, AUserInterfaceAndADisplayItCanUse)
{
    // The two lists below each add one plugin to this one, so a different verdict for the same
    // displays comes from the plugin alone.
    const QStringList core{QStringLiteral("soffice"), QStringLiteral("soffice.bin"), QStringLiteral("libvcllo.so")};
    const QStringList generic = core + QStringList{QStringLiteral("libvclplug_genlo.so")};
    const QStringList gtk = core + QStringList{QStringLiteral("libvclplug_gtk3lo.so")};
    // The generic plugin needs an X11 display, while the GTK one is satisfied by either: with only
    // "wayland-0" the first gives owNoDisplay and the second owShown.
    const struct {
        const char* Name;
        QStringList Files;
        const char* X11;
        const char* Wayland;
        TOfficeWindows Result;
    } cases[] = {
        {"X11 office on X11", generic, ":0", "", owShown},
        {"X11 office under Wayland with XWayland", generic, ":0", "wayland-0", owShown},
        {"X11 office under Wayland alone", generic, "", "wayland-0", owNoDisplay},
        {"GTK office under Wayland alone", gtk, "", "wayland-0", owShown},
        {"GTK office on X11", gtk, ":1", "", owShown},
        {"no display at all", gtk, "", "", owNoDisplay},
        // The -nogui packages: the headless backend is built in, no plugin.
        {"office without a user interface", core, ":0", "wayland-0", owNoUserInterface},
        {"a plugin of another name is no user interface",
         core + QStringList{QStringLiteral("libvclplug_svplo.so")}, ":0", "", owNoUserInterface},
        {"plugins without the office", {QStringLiteral("libvclplug_genlo.so")}, ":0", "", owNoOffice},
        {"empty folder", {}, ":0", "", owNoOffice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(OfficeWindowsFrom(c.Files, QString::fromLatin1(c.X11), QString::fromLatin1(c.Wayland)), c.Result);
    }
    // A shown office has nothing to explain.
    EXPECT_TRUE(OfficeWindowsReason(owShown).isEmpty());
    for (const TOfficeWindows result : {owNoOffice, owNoUserInterface, owNoDisplay})
        EXPECT_FALSE(OfficeWindowsReason(result).isEmpty()) << result;
}
