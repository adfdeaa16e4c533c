#include "shell/system/AppHotKeyPause.h"

#include "shell/Main.h"
#include "shell/system/GlobalHotKey.h"

TAppHotKeyPause::TAppHotKeyPause()
{
    if (MainForm && MainForm->hkAppHotKey)
        MainForm->hkAppHotKey->setActive(false);
}

TAppHotKeyPause::~TAppHotKeyPause()
{
    if (MainForm)
        MainForm->SetUpAppHotKey();
}
