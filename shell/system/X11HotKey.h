#pragma once
// The hot key of an X11 session: a passive grab of the key on the root
// window, taken with the modifiers alone and with CapsLock, NumLock and
// both (X11 matches modifiers exactly), and a native event filter that
// picks the key's presses from the connection's events. The grab is given
// back when the key changes, when the hot key turns inactive and when the
// object goes (at shutdown, with the main window).
#include <QAbstractNativeEventFilter>

#include "shell/system/GlobalHotKey.h"

// Whether the application runs on an X11 connection that this class can
// use.
bool X11HotKeyAvailable();

class TX11HotKey : public TGlobalHotKey, public QAbstractNativeEventFilter {
public:
    TX11HotKey();
    ~TX11HotKey() override;
    TX11HotKey(const TX11HotKey&) = delete;
    TX11HotKey& operator=(const TX11HotKey&) = delete;

    void setShortcut(TShortCut shortCut) override;
    void setActive(bool active) override;
    bool IsSupported() const override { return true; }
    bool IsRegistered() const override { return m_keycode != 0; }
    QString Note() const override { return m_note; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // Gives back the key held and takes the new one, when anything changed.
    void Retake(TShortCut shortCut, bool active);
    void Grab();
    void Ungrab();

    TShortCut m_shortCut = 0;
    bool m_active = false;
    // The grabbed key and modifiers; keycode 0 while nothing is grabbed.
    quint8 m_keycode = 0;
    quint16 m_modifiers = 0;
    QString m_note;
};
