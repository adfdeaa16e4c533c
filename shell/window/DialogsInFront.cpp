#include "shell/window/DialogsInFront.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {

// The window a dialog serves: the modal dialog on top, else the active
// window, else the program's window the user worked in last (a box that
// comes up after a tool window went, the progress window), else fallback.
QWidget* OwnerOf(const QWidget* dialog, QWidget* lastActive, QWidget* fallback)
{
    for (QWidget* candidate : {QApplication::activeModalWidget(), QApplication::activeWindow(), lastActive})
        if (candidate && candidate != dialog && candidate->isVisible())
            return candidate->window();
    return fallback;
}

// A window of the program other than dialog that is shown and stays on top
// (the main window with Always On Top, the mini view's strip).
bool AnotherWindowOnTop(const QWidget* dialog)
{
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window != dialog && window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
            && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool))
            return true;
    }
    return false;
}

// Marks the stay-on-top hint given for the owner's sake, so that a
// dialog that stays on top by its own design keeps it.
const char* const OnTopForOwner = "bwOnTopForOwner";

void SetStaysOnTop(QWidget* dialog, bool on)
{
    Qt::WindowFlags flags = dialog->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    // Not setWindowFlags: it would hide the dialog being shown. The native
    // window is made again, before it maps, with the new hint; the widget's
    // own record of its id is then out of date (windowHandle()->winId() is
    // not).
    dialog->overrideWindowFlags(flags);
    dialog->windowHandle()->setFlags(flags);
    dialog->setProperty(OnTopForOwner, on);
}

// Before the native window maps: its transient parent and stay-on-top
// state are what the window manager reads when it first stacks it.
// A modal dialog stays on top too while another of the program's windows
// does: it blocks every window, so none may hide it (the Save dialog the
// editor opens under a stay-on-top main window).
void PlaceOver(QWidget* dialog, const QWidget* owner)
{
    if (!dialog->windowHandle() || !owner->windowHandle())
        return;
    dialog->windowHandle()->setTransientParent(owner->windowHandle());
    const bool ownerOnTop = owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
                            || (dialog->isModal() && AnotherWindowOnTop(dialog));
    const bool onTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (ownerOnTop && !onTop)
        SetStaysOnTop(dialog, true);
    else if (!ownerOnTop && onTop && dialog->property(OnTopForOwner).toBool())
        SetStaysOnTop(dialog, false);
}

bool IsDialog(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return (type == Qt::Dialog || type == Qt::Tool) && !widget->parentWidget();
}

// A dialog made over a window of its own: Qt makes it that window's
// transient window; it is placed over that window.
bool IsOwnedModalDialog(const QWidget* widget)
{
    return widget->windowType() == Qt::Dialog && widget->parentWidget() && widget->isModal();
}

class TDialogPlacement : public QObject {
public:
    explicit TDialogPlacement(QWidget* fallback) : QObject(fallback), m_fallback(fallback) {}

protected:
    // The show event comes before the native window is shown.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowActivate && widget->windowType() == Qt::Window)
            m_lastActive = widget;
        if (event->type() != QEvent::Show || widget == m_fallback)
            return false;
        if (IsDialog(widget))
            PlaceOver(widget, OwnerOf(widget, m_lastActive, m_fallback));
        else if (IsOwnedModalDialog(widget))
            PlaceOver(widget, widget->parentWidget()->window());
        return false;
    }

private:
    QWidget* m_fallback;
    // The program's last window (not a dialog) that was active.
    QPointer<QWidget> m_lastActive;
};

}  // namespace

void KeepDialogsInFrontOf(QWidget* fallback)
{
    QCoreApplication::instance()->installEventFilter(new TDialogPlacement(fallback));
}
