#include "foundation/ui/MessageHelpers.h"

#include "platform/desktop/Clipboard.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

QString AccumulatedClipboardText;

void SetClipboardText(const QString& text)
{
    Clipboard().SetText(text);
}

void AppendClipboardText(const QString& text, bool append)
{
    if (append && !text.isEmpty() && !AccumulatedClipboardText.isEmpty())
        AccumulatedClipboardText += QStringLiteral("\r\n") + text;
    else
        AccumulatedClipboardText = text;
    SetClipboardText(AccumulatedClipboardText);
}

bool ClipboardHasText()
{
    // The backend answers false whenever the clipboard cannot be asked.
    return Clipboard().HasText();
}

namespace {

// Takes the stay-on-top flag off the application's own top-level windows
// for its lifetime, so that a message box is never hidden behind them, and
// puts it back afterwards on those that still exist.
class TTopmostWindowsSuspended {
public:
    TTopmostWindowsSuspended()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                m_windows.append({w, w->isVisible()});
        for (const TWindow& entry : m_windows)
            SetStaysOnTop(entry, false);
    }

    ~TTopmostWindowsSuspended()
    {
        for (const TWindow& entry : m_windows)
            if (entry.widget)
                SetStaysOnTop(entry, true);
    }

    TTopmostWindowsSuspended(const TTopmostWindowsSuspended&) = delete;
    TTopmostWindowsSuspended& operator=(const TTopmostWindowsSuspended&) = delete;

private:
    struct TWindow {
        QPointer<QWidget> widget;
        bool visible;
    };

    static void SetStaysOnTop(const TWindow& entry, bool on)
    {
        entry.widget->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        // Changing a window's flags hides it; show it again as it was.
        if (entry.visible)
            entry.widget->show();
    }

    QList<TWindow> m_windows;
};

} // namespace

int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, int flags)
{
    flags |= mbTopmost;
    if (!owner)
        flags |= mbTaskModal;
    TTopmostWindowsSuspended suspended;
    return PlatformMessageBox(owner, text, caption, flags);
}

void DrawSimSunText(QPainter& canvas, const QRect& rect, const QString& text)
{
    canvas.setFont(QFont(QStringLiteral("SimSun"), 16));
    canvas.setBackgroundMode(Qt::TransparentMode);
    // The rectangle's top-left corner is the top of the text, not its
    // baseline; the rectangle does not clip.
    const QFontMetrics metrics(canvas.font(), canvas.device());
    canvas.drawText(QPoint(rect.left(), rect.top() + metrics.ascent()), text);
}
