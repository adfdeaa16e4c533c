#pragma once
// A window's list of actions: each QAction with the handler it runs, the
// callback that updates its state (enabled, checked, visible) and the reach
// of its shortcut. The main window and the document editor each keep one.
//
// Every trigger passes through one dispatcher (Execute): nothing runs while
// a modal box or dialog other than the owner is open; then the owner's
// step before a command (the editor ends an open cell edit there), then
// the gate, which drops the action while a key belongs to the other window,
// then the handler under the command guard, since Qt cannot carry an
// exception through its event loop. The update callbacks run when the
// owner asks (after its views refresh), before a menu that holds one of
// the actions shows, and whenever the event loop goes idle after input. A
// shortcut that is also a menu title's mnemonic runs the command.
#include <QList>
#include <QObject>
#include <QSet>
#include <functional>

class QAction;
class QMenu;
class QShortcutEvent;
class QWidget;

class TActionList : public QObject {
    Q_OBJECT
public:
    using TExecute = std::function<void()>;
    using TUpdate = std::function<void(QAction*)>;
    using TBeforeExecute = std::function<void(QAction*)>;

    // gate answers whether actions may run now (false: a key of the other
    // window owns the shortcut).
    explicit TActionList(std::function<bool()> gate = {}, QObject* parent = nullptr);

    void SetGate(std::function<bool()> gate) { m_gate = std::move(gate); }
    // Runs before every trigger, before the gate is asked.
    void SetBeforeExecute(TBeforeExecute before) { m_before = std::move(before); }
    // The window of the actions: the owner of the error boxes, and the
    // window that must be active for a shortcut the list takes over.
    void SetOwner(QWidget* owner) { m_owner = owner; }

    // Registers an action; triggering it runs execute through Execute.
    // Without shortcutScope its shortcut works in the whole window
    // (Qt::WindowShortcut); with one, only while the focus is in that
    // widget or its children (Qt::WidgetWithChildrenShortcut), and the
    // action is added to the widget. The menus that hold the action now
    // run the update callbacks before they show.
    void Add(QAction* action, TExecute execute, TUpdate update = {}, QWidget* shortcutScope = nullptr);
    // The dispatcher: runs the action's handler as a trigger would; false
    // when a modal window or the gate held it back (the action counts as
    // handled).
    bool Execute(QAction* action);
    // Runs every update callback.
    void UpdateActions();
    // Runs the update callbacks whenever menu is about to show (a menu
    // built after its actions were added; once per menu).
    void UpdateBeforeShowing(QMenu* menu);
    int Count() const { return int(m_items.size()); }
    // The actions registered, in their order.
    QList<QAction*> Actions() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool TakeAmbiguousShortcut(const QShortcutEvent& shortcut);
    bool HeldByModal() const;
    struct TItem {
        QAction* Action;
        TExecute Execute;
        TUpdate Update;
    };
    void ScheduleUpdate();

    QList<TItem> m_items;
    QSet<QMenu*> m_watchedMenus;
    std::function<bool()> m_gate;
    TBeforeExecute m_before;
    QWidget* m_owner = nullptr;
    bool m_updatePending = false;
};

// The update callback that keeps an action enabled.
void AlwaysEnabled(QAction* action);
