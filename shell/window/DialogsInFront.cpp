#include "shell/window/DialogsInFront.h"

#include <QApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {

QWidget* OwnerOf(const QWidget* dialog, QWidget* fallback)
{
    for (QWidget* candidate : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (candidate && candidate != dialog && candidate->isVisible())
            return candidate->window();
    return fallback;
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
void PlaceOver(QWidget* dialog, const QWidget* owner)
{
    if (!dialog->windowHandle() || !owner->windowHandle())
        return;
    dialog->windowHandle()->setTransientParent(owner->windowHandle());
    const bool ownerOnTop = owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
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

class TDialogPlacement : public QObject {
public:
    explicit TDialogPlacement(QWidget* fallback) : QObject(fallback), m_fallback(fallback) {}

protected:
    // The show event comes before the native window is shown.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (IsDialog(widget) && widget != m_fallback)
            PlaceOver(widget, OwnerOf(widget, m_fallback));
        return false;
    }

private:
    QWidget* m_fallback;
};

}  // namespace

void KeepDialogsInFrontOf(QWidget* fallback)
{
    QCoreApplication::instance()->installEventFilter(new TDialogPlacement(fallback));
}
