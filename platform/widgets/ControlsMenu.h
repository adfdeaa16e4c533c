#pragma once
// A drop-down that holds controls rather than commands (a folded ribbon
// group's boxes and buttons, a palette of characters), worked from the
// keyboard as a small dialog is: as it opens, its first control has the
// focus; Tab and Shift+Tab go round its controls, and so do the arrow
// keys a control does not use itself; Enter on a button presses it, and
// Enter in a box closes the drop-down, the box having taken its value;
// Escape closes it, as any menu, and the focus goes back where it was.
// A plain menu gives its keys to its items: a control in it was out of
// the keyboard's reach.
#include <QList>
#include <QMenu>

class TControlsMenu : public QMenu {
    Q_OBJECT
public:
    using QMenu::QMenu;

protected:
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The controls Tab stops at, in the order of the focus chain.
    QList<QWidget*> TabStops() const;
    // As Tab into a dialog's box: its text selected, digits typed replace it.
    void FocusFirstControl();
    bool ControlHasFocus() const;
    // The focus to the control step places after (or before) the one
    // that has it; false without a control.
    bool MoveFocus(int step);
};
