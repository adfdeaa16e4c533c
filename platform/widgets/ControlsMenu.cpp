#include "platform/widgets/ControlsMenu.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QTimer>

QList<QWidget*> TControlsMenu::TabStops() const
{
    QList<QWidget*> stops;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        // As Qt's own Tab: a widget whose focus goes to a proxy is passed
        // over for the proxy (a spin box for its line edit).
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled()
            && !w->focusProxy())
            stops.append(w);
    }
    return stops;
}

bool TControlsMenu::MoveFocus(int step)
{
    const QList<QWidget*> stops = TabStops();
    if (stops.isEmpty())
        return false;
    const qsizetype at = stops.indexOf(focusWidget());
    const qsizetype count = stops.size();
    const qsizetype next = at < 0 ? (step > 0 ? 0 : count - 1) : ((at + step) % count + count) % count;
    stops[next]->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TControlsMenu::FocusFirstControl()
{
    if (const QList<QWidget*> stops = TabStops(); !stops.isEmpty())
        stops.first()->setFocus(Qt::TabFocusReason);
}

bool TControlsMenu::ControlHasFocus() const
{
    const QWidget* focus = focusWidget();
    return focus && TabStops().contains(focus);
}

void TControlsMenu::showEvent(QShowEvent* event)
{
    QMenu::showEvent(event);
    FocusFirstControl();
    // The window updates its commands' states once the key that opened
    // the drop-down is done with: a button enabled only then takes the
    // focus then.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !ControlHasFocus())
            FocusFirstControl();
    });
}

bool TControlsMenu::focusNextPrevChild(bool next)
{
    return MoveFocus(next ? 1 : -1) || QMenu::focusNextPrevChild(next);
}

void TControlsMenu::keyPressEvent(QKeyEvent* event)
{
    QWidget* focus = focusWidget();
    const bool inControl = focus && focus != this;
    if (!inControl || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QMenu::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QAbstractButton*>(focus))
            button->click();
        else
            close();
        return;
    // Keys the control left: the menu would give them to its one item,
    // which took the focus from the controls.
    case Qt::Key_Left:
    case Qt::Key_Up:
        MoveFocus(-1);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        MoveFocus(1);
        return;
    default:
        QMenu::keyPressEvent(event);
    }
}
