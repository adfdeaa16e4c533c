/*
 * Both filters see events before the watched widget does and call the main window's handlers. The
 * window is also their QObject parent, so it deletes them and the reference they keep stays valid.
 */
#include "shell/lookup/SearchBoxKeys.h"

#include <QKeyEvent>

#include "shell/Main.h"

TSearchBoxKeys::TSearchBoxKeys(TMainForm& form) : QObject(&form), m_form(form) {}

bool TSearchBoxKeys::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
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
    // The event is passed on afterwards, so the list still makes its own selection.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
        m_form.BeforeManualIndexSelection();
    return QObject::eventFilter(watched, event);
}
