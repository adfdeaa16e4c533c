#pragma once
// The standard editing keys of a one-line text field: select all, the
// start and end of the line and the word before or after the cursor, each
// with Shift to extend the selection, and deleting the word before the
// cursor. While a text field has the focus these keys edit its text,
// before any command of its window with the same key (Ctrl+A is a command
// of the main window too).
class QKeyEvent;

bool IsTextFieldEditingKey(const QKeyEvent& key);
