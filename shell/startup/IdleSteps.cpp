// Steps run one per round of the event loop.
#include "shell/startup/IdleSteps.h"

TIdleSteps::TIdleSteps(QObject* parent) : QObject(parent)
{
    // A zero timer fires once the events waiting (input, paints) are
    // handled.
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &TIdleSteps::RunNext);
}

void TIdleSteps::Add(std::function<void()> step)
{
    m_steps.append(std::move(step));
}

void TIdleSteps::Start()
{
    if (Pending())
        m_timer.start();
}

void TIdleSteps::RunNext()
{
    if (m_steps.isEmpty())
        return;
    if (!m_busy || !m_busy()) {
        const std::function<void()> step = m_steps.takeFirst();
        step();
    }
    Start();
}
