#pragma once
// The main window's list of actions: each QAction with the handler it runs
// and the callback that updates its state. Triggering goes through one
// gate (lstMainActionsExecute) that stands back while a key is down in the
// document editor and turns an escaping error into an error box, since Qt
// cannot carry an exception through its event loop. The update callbacks
// run whenever the event loop goes idle after input. A shortcut that is
// also a menu title's mnemonic runs the command.
#include <QList>
#include <QObject>
#include <functional>

class QAction;
class QShortcutEvent;
class QWidget;

class TMainActionList : public QObject {
    Q_OBJECT
public:
    using TExecute = std::function<void()>;
    using TUpdate = std::function<void(QAction*)>;

    // gate answers whether actions may run now (false: a key of the
    // document editor owns the shortcut).
    explicit TMainActionList(std::function<bool()> gate = {}, QObject* parent = nullptr);

    void SetGate(std::function<bool()> gate) { m_gate = std::move(gate); }
    // The owner of the error boxes.
    void SetOwner(QWidget* owner) { m_owner = owner; }

    // Registers an action; triggering it runs execute through the gate.
    void Add(QAction* action, TExecute execute, TUpdate update = {});
    // Runs the action's handler as a trigger would; false when the gate
    // held it back (the action counts as handled).
    bool lstMainActionsExecute(QAction* action);
    // Runs every update callback.
    void UpdateActions();
    int Count() const { return int(m_items.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool TakeAmbiguousShortcut(const QShortcutEvent& shortcut);
    struct TItem {
        QAction* Action;
        TExecute Execute;
        TUpdate Update;
    };
    void ScheduleUpdate();

    QList<TItem> m_items;
    std::function<bool()> m_gate;
    QWidget* m_owner = nullptr;
    bool m_updatePending = false;
};

// The update callback that keeps an action enabled.
void AlwaysEnabled(QAction* action);
