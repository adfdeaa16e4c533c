#include "shell/lookup/SearchBoxKeys.h"

#include <QAction>
#include <QKeyEvent>

#include "platform/widgets/TextFieldKeys.h"
#include "shell/Main.h"

TSearchBoxKeys::TSearchBoxKeys(TMainForm& form) : QObject(&form), m_form(form) {}

bool TSearchBoxKeys::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Unaccepted, the override lets the shortcut map run the action.
        if (m_form.SearchBoxShortcutOverride(static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (m_form.edtSearchTextKeyDown(static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::KeyRelease:
        m_form.edtSearchTextKeyUp();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

TIndexListMouse::TIndexListMouse(TMainForm& form) : QObject(&form), m_form(form) {}

bool TIndexListMouse::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
        m_form.BeforeManualIndexSelection();
    return QObject::eventFilter(watched, event);
}

bool TMainForm::SearchBoxShortcutOverride(QKeyEvent* key)
{
    if (IsTextFieldEditingKey(*key))
        return false;
    const QKeySequence pressed(key->keyCombination());
    const QList<QAction*> actions = findChildren<QAction*>();
    for (const QAction* action : actions)
        if (action->isEnabled() && action->shortcuts().contains(pressed))
            return true;
    return false;
}
