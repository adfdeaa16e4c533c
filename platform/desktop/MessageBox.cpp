/*
 * Routes message boxes to one current handler and works out from the flags which results its
 * buttons give. A handler set by SetMessageBoxHandler comes first, then the default, then the
 * windowless one, so PlatformMessageBox has one to call in each case. Handlers are held as bare
 * pointers and must outlive their installation.
 */
#include "platform/desktop/MessageBox.h"

#include <cstdio>

QList<int> MessageBoxButtonResults(int flags)
{
    // The low four bits hold the button set: mbYesNo | mbIconWarning is 0x34, which masks to 4 and
    // gives Yes and No.
    switch (flags & 0xF) {
    case mbOkCancel: return {idOk, idCancel};
    case mbAbortRetryIgnore: return {idAbort, idRetry, idIgnore};
    case mbYesNoCancel: return {idYes, idNo, idCancel};
    case mbYesNo: return {idYes, idNo};
    case mbRetryCancel: return {idRetry, idCancel};
    default: return {idOk};
    }
}

int MessageBoxEscapeResult(int flags)
{
    const QList<int> buttons = MessageBoxButtonResults(flags);
    if (buttons.contains(idCancel))
        return idCancel;
    // Yes/No and Abort/Retry/Ignore have no Cancel button, yet closing them still gives idCancel,
    // so callers can receive a result that no button shows.
    return buttons.size() == 1 ? buttons.first() : idCancel;
}

int MessageBoxDefaultResult(int flags)
{
    const QList<int> buttons = MessageBoxButtonResults(flags);
    const int index = (flags & mbDefButton3) ? 2 : (flags & mbDefButton2) ? 1 : 0;
    // A default beyond the last button falls back to the first: mbOkCancel with mbDefButton3 gives
    // index 2 of two buttons, hence idOk.
    return index < buttons.size() ? buttons[index] : buttons.first();
}

QString MessageBoxDisplayText(const QString& text)
{
    QString shown = text;
    // CR LF goes first; replacing lone CRs before it would turn each pair into two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

namespace {

// A program without windows (a data builder, a test child) gets the text
// on its error output and the answer of a closed box.
class TWindowlessMessageBoxHandler : public TMessageBoxHandler {
public:
    int Show(QWidget*, const QString& text, const QString& caption, int flags) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        return MessageBoxEscapeResult(flags);
    }
};

TMessageBoxHandler* g_default = nullptr;
TMessageBoxHandler* g_handler = nullptr;

} // namespace

TMessageBoxHandler& WindowlessMessageBoxHandler()
{
    static TWindowlessMessageBoxHandler handler;
    return handler;
}

void SetDefaultMessageBoxHandler(TMessageBoxHandler* handler)
{
    g_default = handler;
}

void SetMessageBoxHandler(TMessageBoxHandler* handler)
{
    g_handler = handler;
}

TMessageBoxHandler* CurrentMessageBoxHandler()
{
    if (g_handler)
        return g_handler;
    return g_default ? g_default : &WindowlessMessageBoxHandler();
}

int PlatformMessageBox(QWidget* owner, const QString& text, const QString& caption, int flags)
{
    return CurrentMessageBoxHandler()->Show(owner, text, caption, flags);
}
