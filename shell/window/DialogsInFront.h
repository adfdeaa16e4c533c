#pragma once
// The program's dialogs open in front of the window they are opened over.
// Most are made once, without a parent, and reused: each time one shows it
// becomes a transient window of its owner, and stays on top exactly while
// the owner does, so that neither a stay-on-top main window nor the mini
// view's strip hides it or covers part of it.
class QWidget;

// From now on, for as long as fallback lives, every parentless dialog or
// tool window that shows is placed over its owner: the modal dialog on top,
// else the active window, else the program's window last active, else
// fallback. A modal dialog (one with a parent too) also stays on top while
// another window of the program does.
void KeepDialogsInFrontOf(QWidget* fallback);
