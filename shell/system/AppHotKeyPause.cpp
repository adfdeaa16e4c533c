/*
 * Counts nested pauses in a process-wide depth, so that only the outermost one saves the note and
 * later sets the key up again.
 */
#include "shell/system/AppHotKeyPause.h"

#include "shell/Main.h"
#include "shell/system/GlobalHotKey.h"

namespace {

int g_pauseDepth = 0;
QString g_noteBeforePause;

QString LiveNote()
{
    return MainForm && MainForm->hkAppHotKey ? MainForm->hkAppHotKey->Note() : QString();
}

}  // namespace

TAppHotKeyPause::TAppHotKeyPause()
{
    // The note has to be read before setActive(false) below, which may empty it.
    if (g_pauseDepth++ == 0)
        g_noteBeforePause = LiveNote();
    if (MainForm && MainForm->hkAppHotKey)
        MainForm->hkAppHotKey->setActive(false);
}

TAppHotKeyPause::~TAppHotKeyPause()
{
    // A nested pause leaves the key to the outermost one.
    if (--g_pauseDepth == 0 && MainForm)
        MainForm->SetUpAppHotKey();
}

QString AppHotKeyNote()
{
    return g_pauseDepth > 0 ? g_noteBeforePause : LiveNote();
}
