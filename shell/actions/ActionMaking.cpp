/*
 * Creates a command's action as a child of its owner, which deletes it; callers keep the pointer
 * but never delete it.
 */
#include "shell/actions/ActionMaking.h"

#include <QAction>
#include <QWidget>

QAction* MakeAction(QWidget* owner, const char* name, const QString& caption, const QList<QKeySequence>& keys,
                    bool checkable)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setCheckable(checkable);
    owner->addAction(action);
    return action;
}
