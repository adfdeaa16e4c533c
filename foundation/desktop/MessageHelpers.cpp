/*
 * Passes clipboard text, message boxes and fixed-font drawing on to the platform layer and Qt. Two
 * globals carry state between calls: the text that successive appends build up, and the step-back
 * factory asked before each box.
 */
#include "foundation/desktop/MessageHelpers.h"

#include "platform/desktop/Clipboard.h"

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
    // CR LF goes in only between two non-empty texts: "a" then "b" gives "a", CR LF, "b".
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

TTopmostWindowsStepBackFactory g_stepBack = nullptr;

} // namespace

void SetTopmostWindowsStepBack(TTopmostWindowsStepBackFactory Factory)
{
    g_stepBack = Factory;
}

int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, int flags)
{
    flags |= mbTopmost;
    if (!owner)
        flags |= mbTaskModal;
    // The local keeps the object alive until the box has returned its answer; an unnamed temporary
    // would end before the box opened.
    const std::unique_ptr<TTopmostWindowsStepBack> stepBack = g_stepBack ? g_stepBack() : nullptr;
    return PlatformMessageBox(owner, text, caption, flags);
}

void DrawSimSunText(QPainter& canvas, const QRect& rect, const QString& text)
{
    canvas.setFont(QFont(QStringLiteral("SimSun"), 16));
    canvas.setBackgroundMode(Qt::TransparentMode);
    // The rectangle's top-left corner is the top of the text, not its
    // baseline; the rectangle does not clip.
    const QFontMetrics metrics(canvas.font(), canvas.device());
    // drawText at a point expects the baseline, hence the added ascent.
    canvas.drawText(QPoint(rect.left(), rect.top() + metrics.ascent()), text);
}
