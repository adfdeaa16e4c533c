#pragma once
// The message box as a QMessageBox: the buttons, default button, icon,
// modality and stay-on-top flag the numeric flags ask for, and the result
// of the button pressed. In a process without a QApplication it answers
// as the windowless handler does.
#include "platform/desktop/MessageBox.h"

class TQtMessageBoxHandler : public TMessageBoxHandler {
public:
    int Show(QWidget* owner, const QString& text, const QString& caption, int flags) override;
};
