#pragma once
// The system-wide hot key: the interface the main window holds, and the
// factory that picks the session's kind (tests install a fake). Only an X11
// session lets a program take a key from every window; elsewhere (Wayland,
// offscreen) the hot key stays inactive and says so in its note. A key that
// another program holds is not taken either, and the note names it, so the
// options dialog can tell the user to choose another; nothing else reports.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "foundation/settings/Options.h"

class TGlobalHotKey : public QObject {
    Q_OBJECT
public:
    // The key, as one QKeyCombination::toCombined(); 0 none. Takes effect
    // at once while the hot key is active.
    virtual void setShortcut(TShortCut shortCut) = 0;
    // Takes the key from every window, or gives it back.
    virtual void setActive(bool active) = 0;
    // Whether this session can have a system-wide hot key at all.
    virtual bool IsSupported() const = 0;
    // Whether the key is taken now.
    virtual bool IsRegistered() const = 0;
    // Why an active hot key is not taken; empty when it is, or when it is
    // not meant to be.
    virtual QString Note() const = 0;

Q_SIGNALS:
    // The key was pressed, whichever window had the focus.
    void activated();
};

using TGlobalHotKeyFactory = std::function<std::unique_ptr<TGlobalHotKey>()>;
// The X11 hot key in an X11 session, else one that stays inactive; or what
// the installed factory makes.
std::unique_ptr<TGlobalHotKey> CreateGlobalHotKey();
// Installs a factory for tests; an empty one restores the session's kind.
void SetGlobalHotKeyFactory(TGlobalHotKeyFactory factory);

// The notes: the session has no system-wide keys; another program holds
// the key; the key has no X11 key.
QString HotKeyNeedsX11Note();
QString HotKeyTakenNote(TShortCut shortCut);
QString HotKeyUnknownNote(TShortCut shortCut);
