#include "platform/widgets/ActionList.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QShortcutEvent>
#include <QTimer>

#include "platform/actions/CommandGuard.h"

TMainActionList::TMainActionList(std::function<bool()> gate, QObject* parent) : QObject(parent), m_gate(std::move(gate))
{
    // Input reaches the application object first; every key or mouse
    // event asks for one update pass once the loop is idle.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

void TMainActionList::Add(QAction* action, TExecute execute, TUpdate update)
{
    m_items.append({action, std::move(execute), std::move(update)});
    connect(action, &QAction::triggered, this, [this, action] { lstMainActionsExecute(action); });
}

bool TMainActionList::lstMainActionsExecute(QAction* action)
{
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

void TMainActionList::UpdateActions()
{
    m_updatePending = false;
    for (const TItem& item : m_items)
        if (item.Update)
            item.Update(item.Action);
}

// A command's shortcut may be a menu title's mnemonic as well (Alt+F for
// Pick Up Formatting and the File menu). Qt then hands the key to each
// holder in turn and to none of them at once; the command wins.
bool TMainActionList::TakeAmbiguousShortcut(const QShortcutEvent& shortcut)
{
    if (!shortcut.isAmbiguous())
        return false;
    for (const TItem& item : m_items) {
        if (item.Execute && item.Action->isEnabled() && item.Action->shortcuts().contains(shortcut.key())) {
            item.Action->trigger();
            return true;
        }
    }
    return false;
}

bool TMainActionList::eventFilter(QObject* watched, QEvent* event)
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

void TMainActionList::ScheduleUpdate()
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
