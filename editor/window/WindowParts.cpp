/*
 * Makes menus and actions that their Qt owner deletes, named so that findChild can look them up;
 * the caption is read as Latin-1 and not translated here.
 */
#include "editor/window/WindowParts.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

QMenu* NewMenu(QWidget* Owner, const char* Name)
{
    auto* menu = new QMenu(Owner);
    menu->setObjectName(QLatin1String(Name));
    return menu;
}

QAction* NewAction(QObject* Owner, const QString& Name, const char* Caption, const char* Keys)
{
    auto* action = new QAction(QLatin1String(Caption), Owner);
    action->setObjectName(Name);
    if (Keys)
        action->setShortcut(QKeySequence(QLatin1String(Keys), QKeySequence::PortableText));
    return action;
}
