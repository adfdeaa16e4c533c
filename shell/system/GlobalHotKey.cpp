#include "shell/system/GlobalHotKey.h"

#include <QGuiApplication>
#include <QKeySequence>

#include "platform/text/Translation.h"
#include "shell/system/X11HotKey.h"

namespace {

// The hot key of a session without system-wide keys.
class TUnsupportedHotKey : public TGlobalHotKey {
public:
    void setShortcut(TShortCut) override {}
    void setActive(bool) override {}
    bool IsSupported() const override { return false; }
    bool IsRegistered() const override { return false; }
    QString Note() const override { return HotKeyNeedsX11Note(); }
};

// A function-local static is built on first use, so the factory can be set or asked for at any
// point of start-up.
TGlobalHotKeyFactory& Factory()
{
    static TGlobalHotKeyFactory factory;
    return factory;
}

QString KeyText(TShortCut shortCut)
{
    return QKeySequence(shortCut).toString(QKeySequence::NativeText);
}

}  // namespace

std::unique_ptr<TGlobalHotKey> CreateGlobalHotKey()
{
    if (Factory())
        return Factory()();
    // The X11 check runs only on the xcb platform, as && stops at the first false.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && X11HotKeyAvailable())
        return std::make_unique<TX11HotKey>();
    return std::make_unique<TUnsupportedHotKey>();
}

void SetGlobalHotKeyFactory(TGlobalHotKeyFactory factory)
{
    Factory() = std::move(factory);
}

QString HotKeyNeedsX11Note()
{
    return _("The hot key needs an X11 session.");
}

QString HotKeyTakenNote(TShortCut shortCut)
{
    return _("%1 is in use by another program: choose another hot key.").arg(KeyText(shortCut));
}

QString HotKeyUnknownNote(TShortCut shortCut)
{
    return _("%1 cannot be used as a hot key.").arg(KeyText(shortCut));
}
