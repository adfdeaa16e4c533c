#pragma once
// Switching a window's stay-on-top flag. A shown window is told in place
// (the window manager's "above" state): the widget's own flag change would
// hide it and show it again, which ends a dialog's modal run while Qt
// keeps the dialog as the modal window, and lets the window manager place
// the window anew.
class QWidget;

void SetWindowStaysOnTop(QWidget& window, bool on);
