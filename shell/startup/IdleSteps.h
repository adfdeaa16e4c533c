#pragma once
// Work that can wait until the window is up, run from the event loop one
// step at a time, each step as an event of its own: a key pressed while the
// steps run waits for one step at most, never for all of them. While the
// busy test says so (a search is handling its text), a step waits for the
// next round, so that a search never pays for one.
#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>

class TIdleSteps : public QObject {
    Q_OBJECT
public:
    explicit TIdleSteps(QObject* parent = nullptr);

    void Add(std::function<void()> step);
    void SetBusy(std::function<bool()> busy) { m_busy = std::move(busy); }
    // The steps start with the next round of the event loop.
    void Start();
    bool Pending() const { return !m_steps.isEmpty(); }

private:
    void RunNext();

    QList<std::function<void()>> m_steps;
    std::function<bool()> m_busy;
    QTimer m_timer;
};
