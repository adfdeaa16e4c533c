#pragma once
// The editing keys of a one-line text field, as the platform binds them:
// select all, the start and end of the line, moving, selecting and deleting
// word by word, undo and redo, cut, copy and paste. While a text field has
// the focus these keys edit its text, before any command of its window
// with the same key (Ctrl+A is a command of the main window, Ctrl+Del
// deletes a dictionary entry). The exception are the keys a desktop binds
// besides them (Ctrl+E for End on X11, Ctrl+Ins for Copy): where a command
// of the window has such a key, the command wins, as the field has the
// same edit on its first key. Single characters (the arrows, Delete) are
// left to the window's commands too: in the search box Left and Right move
// the mark among a result's definitions.
#include <QObject>

class QKeyEvent;
class QWidget;

bool IsTextFieldEditingKey(const QKeyEvent& key);
// A line edit, a spin box or an editable combo box.
bool IsTextField(const QObject* object);

// Whether a command of field's window takes the key away from the field:
// an enabled action of the window has it, and it is no editing key.
bool WindowCommandTakesKey(const QWidget& field, const QKeyEvent& key);

// Qt asks the focus widget whether it wants a key itself before it runs a
// shortcut (ShortcutOverride), and a line edit says yes to every key it
// knows, Ctrl+E among them, but not to every key it edits with (Ctrl+Del).
// This application filter answers for every text field of the program
// (line edits, spin boxes, editable combo boxes): yes to the editing keys,
// no where a command of the window takes the key. One is installed at
// start (InstallPlatformUi).
class TTextFieldCommandKeys : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
