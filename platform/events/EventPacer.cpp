#include "platform/events/EventPacer.h"

#include <QCoreApplication>

bool TEventPacer::ProcessEventsIfDue()
{
    if (m_timer.isValid() && m_timer.elapsed() < m_interval)
        return false;
    ProcessEventsNow();
    return true;
}

void TEventPacer::ProcessEventsNow()
{
    // The interval counts from the start of a round of events, so a slow
    // handler does not add its own time to the wait.
    m_timer.start();
    QCoreApplication::processEvents();
}
