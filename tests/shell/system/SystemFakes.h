#pragma once
// Fakes of the tray icon, the hot key and the single instance: they record
// what the main window asks of them and let a test press the icon, the key
// or hand over a later start's arguments.
#include <QIcon>
#include <QKeySequence>
#include <QMenu>

#include "shell/system/GlobalHotKey.h"
#include "shell/system/SingleInstance.h"
#include "shell/system/TrayIcon.h"

class TFakeTrayIcon : public TTrayIcon {
public:
    bool Show(const QIcon& icon, const QString& hint, QMenu* menu) override
    {
        Shown = !icon.isNull();
        Hint = hint;
        Menu = menu;
        return true;
    }
    void Press(Qt::MouseButton button) { Q_EMIT MouseDown(button); }

    bool Shown = false;
    QString Hint;
    QMenu* Menu = nullptr;
};

class TFakeGlobalHotKey : public TGlobalHotKey {
public:
    void setShortcut(TShortCut shortCut) override
    {
        ShortCut = shortCut;
        Calls.append(QStringLiteral("setShortcut(%1)").arg(QKeySequence(shortCut).toString()));
    }
    void setActive(bool active) override
    {
        Active = active;
        Calls.append(QStringLiteral("setActive(%1)").arg(active ? "true" : "false"));
    }
    bool IsSupported() const override { return true; }
    bool IsRegistered() const override { return Active && ShortCut; }
    QString Note() const override { return {}; }
    void Press() { Q_EMIT activated(); }

    TShortCut ShortCut = 0;
    bool Active = false;
    QStringList Calls;
};

class TFakeSingleInstance : public TSingleInstance {
public:
    bool HandOverToRunningInstance(const QStringList&) override { return false; }
    void StartReceiving() override { Receiving = true; }
    void StopReceiving() override { Receiving = false; }
    void HandOver(const QStringList& arguments) { Q_EMIT CmdLineReceived(arguments); }

    bool Receiving = false;
};
