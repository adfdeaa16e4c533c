#pragma once
// Shortcuts of a window that work whichever of its controls has the focus.
// Before Qt runs a shortcut it asks the focus widget whether it wants the
// key itself (ShortcutOverride); a line editor says yes to Shift+Left and
// Shift+Right, and the shortcut never fires. This application filter
// answers for the window's widgets: the keys of the given actions, while
// they are enabled, go to the shortcut; but for the editing keys of a
// text field outside the grid (the ribbon's fields).
//
// Application filters run last installed first: the window installs this
// one before its key preview, which must still see the key.
#include <QList>
#include <QObject>

class QAction;
class QWidget;

class TWindowWideKeys : public QObject {
    Q_OBJECT
public:
    TWindowWideKeys(QWidget& Window, QList<QAction*> Actions);
    ~TWindowWideKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    QList<QAction*> m_actions;
};
