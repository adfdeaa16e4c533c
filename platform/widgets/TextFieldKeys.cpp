#include "platform/widgets/TextFieldKeys.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

namespace {

constexpr QKeySequence::StandardKey LineEnds[] = {
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
};

constexpr QKeySequence::StandardKey Editing[] = {
    QKeySequence::SelectAll,          QKeySequence::MoveToPreviousChar,  QKeySequence::MoveToNextChar,
    QKeySequence::SelectPreviousChar, QKeySequence::SelectNextChar,      QKeySequence::MoveToPreviousWord,
    QKeySequence::MoveToNextWord,     QKeySequence::SelectPreviousWord,  QKeySequence::SelectNextWord,
    QKeySequence::Delete,             QKeySequence::DeleteStartOfWord,   QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteEndOfLine,    QKeySequence::DeleteCompleteLine,  QKeySequence::Undo,
    QKeySequence::Redo,               QKeySequence::Cut,                 QKeySequence::Copy,
    QKeySequence::Paste,
};

// Home and End themselves, with Shift or not; not their desktop twins.
bool IsLineEndKey(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Home && key.key() != Qt::Key_End)
        return false;
    for (QKeySequence::StandardKey standard : LineEnds)
        if (key.matches(standard))
            return true;
    return false;
}

}  // namespace

bool IsTextField(const QObject* object)
{
    if (qobject_cast<const QLineEdit*>(object) || qobject_cast<const QAbstractSpinBox*>(object))
        return true;
    const auto* combo = qobject_cast<const QComboBox*>(object);
    return combo && combo->isEditable();
}

bool IsTextFieldEditingKey(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Backspace && !(key.modifiers() & ~Qt::ShiftModifier))
        return true;
    if (IsLineEndKey(key))
        return true;
    for (QKeySequence::StandardKey standard : Editing)
        if (key.matches(standard))
            return true;
    return false;
}

bool WindowCommandTakesKey(const QWidget& field, const QKeyEvent& key)
{
    if (IsTextFieldEditingKey(key))
        return false;
    // Shortcuts carry no keypad flag.
    const QKeySequence pressed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    const QWidget* window = field.window();
    QList<QAction*> actions = window->findChildren<QAction*>();
    actions += window->actions();
    for (const QAction* action : std::as_const(actions))
        if (action->isEnabled() && action->shortcuts().contains(pressed))
            return true;
    return false;
}

bool TTextFieldCommandKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !IsTextField(watched))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // A line edit does not claim every key it edits with (Ctrl+Del): the
    // field claims them here. Accepted, the override keeps the key from
    // the shortcut map; unaccepted, the map runs the command.
    if (IsTextFieldEditingKey(*key))
        event->accept();
    else if (WindowCommandTakesKey(*static_cast<QWidget*>(watched), *key))
        event->ignore();
    else
        return false;
    return true;
}
