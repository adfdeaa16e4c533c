#include "editor/view/WindowWideKeys.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/widgets/TextFieldKeys.h"

namespace {

// A ribbon field keeps its editing keys (Shift+Left selects in the find
// box); a grid's cell editor leaves them to the window.
bool FieldKeepsKey(const QWidget& widget, const QKeyEvent& key)
{
    if (!IsTextField(&widget) || !IsTextFieldEditingKey(key))
        return false;
    for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(up))
            return false;
    return true;
}

}  // namespace

TWindowWideKeys::TWindowWideKeys(QWidget& Window, QList<QAction*> Actions)
    : m_window(Window), m_actions(std::move(Actions))
{
    QCoreApplication::instance()->installEventFilter(this);
}

TWindowWideKeys::~TWindowWideKeys()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool TWindowWideKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &m_window)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (FieldKeepsKey(*widget, *key))
        return false;
    // Arrow keys carry the keypad flag on some systems; shortcuts never do.
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    for (const QAction* action : m_actions) {
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            // Unanswered, the key goes on to the window's shortcut.
            event->ignore();
            return true;
        }
    }
    return false;
}
