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
    QKeySequence::SelectAll,          QKeySequence::MoveToPreviousWord, QKeySequence::MoveToNextWord,
    QKeySequence::SelectPreviousWord, QKeySequence::SelectNextWord,     QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,    QKeySequence::Undo,               QKeySequence::Redo,
};

constexpr QKeySequence::StandardKey Clipboard[] = {
    QKeySequence::Cut,
    QKeySequence::Copy,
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

// Ctrl+X, Ctrl+C and Ctrl+V; not their older forms with Insert and Delete
// (Ctrl+Ins is Add New Word in the main window).
bool IsClipboardLetterKey(const QKeyEvent& key)
{
    if (key.key() < Qt::Key_A || key.key() > Qt::Key_Z)
        return false;
    for (QKeySequence::StandardKey standard : Clipboard)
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
    if (IsLineEndKey(key) || IsClipboardLetterKey(key))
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
