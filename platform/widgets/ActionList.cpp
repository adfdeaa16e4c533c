#include "platform/widgets/ActionList.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QShortcutEvent>
#include <QTimer>
#include <QWidget>

#include "platform/actions/CommandGuard.h"

TActionList::TActionList(std::function<bool()> gate, QObject* parent) : QObject(parent), m_gate(std::move(gate))
{
    // Input reaches the application object first; every key or mouse
    // event asks for one update pass once the loop is idle.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

void TActionList::Add(QAction* action, TExecute execute, TUpdate update, QWidget* shortcutScope)
{
    m_items.append({action, std::move(execute), std::move(update)});
    connect(action, &QAction::triggered, this, [this, action] { Execute(action); });
    action->setShortcutContext(shortcutScope ? Qt::WidgetWithChildrenShortcut : Qt::WindowShortcut);
    if (shortcutScope)
        shortcutScope->addAction(action);
    for (QObject* holder : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder))
            UpdateBeforeShowing(menu);
}

// While a message box or a modal dialog is open, the user answers it
// first: a command of another window, however it was triggered (a key
// the window manager sent to a window behind the box, a tray menu item),
// could change what the question is about.
bool TActionList::HeldByModal() const
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && (!m_owner || m_owner->window() != modal->window());
}

bool TActionList::Execute(QAction* action)
{
    if (HeldByModal())
        return false;
    if (m_before)
        m_before(action);
    if (m_gate && !m_gate())
        return false;
    for (const TItem& item : m_items) {
        if (item.Action == action && item.Execute) {
            RunGuarded(m_owner, item.Execute);
            break;
        }
    }
    return true;
}

QList<QAction*> TActionList::Actions() const
{
    QList<QAction*> actions;
    for (const TItem& item : m_items)
        actions.append(item.Action);
    return actions;
}

void TActionList::UpdateActions()
{
    m_updatePending = false;
    for (const TItem& item : m_items)
        if (item.Update)
            item.Update(item.Action);
}

void TActionList::UpdateBeforeShowing(QMenu* menu)
{
    if (m_watchedMenus.contains(menu))
        return;
    m_watchedMenus.insert(menu);
    connect(menu, &QMenu::aboutToShow, this, &TActionList::UpdateActions);
    connect(menu, &QObject::destroyed, this, [this, menu] { m_watchedMenus.remove(menu); });
}

// A command's shortcut may be a menu title's mnemonic as well (Alt+F for
// Pick Up Formatting and the File menu). Qt then hands the key to each
// holder in turn and to none of them at once; the command wins, when it
// belongs to the active window.
bool TActionList::TakeAmbiguousShortcut(const QShortcutEvent& shortcut)
{
    if (!shortcut.isAmbiguous())
        return false;
    if (m_owner && QApplication::activeWindow() && m_owner->window() != QApplication::activeWindow())
        return false;
    for (const TItem& item : m_items) {
        if (item.Execute && item.Action->isEnabled() && item.Action->shortcuts().contains(shortcut.key())) {
            item.Action->trigger();
            return true;
        }
    }
    return false;
}

bool TActionList::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Shortcut:
        if (TakeAmbiguousShortcut(*static_cast<QShortcutEvent*>(event)))
            return true;
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        ScheduleUpdate();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TActionList::ScheduleUpdate()
{
    if (m_updatePending)
        return;
    m_updatePending = true;
    // A zero timer fires once the event loop has nothing else to do.
    QTimer::singleShot(0, this, [this] { UpdateActions(); });
}

void AlwaysEnabled(QAction* action)
{
    action->setEnabled(true);
}
