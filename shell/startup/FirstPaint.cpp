// The first paint of a window, seen by an application-wide event filter
// that goes with it.
#include "shell/startup/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class TFirstPaintWatch : public QObject {
public:
    TFirstPaintWatch(QWidget* window, std::function<void()> then)
        : QObject(window), m_window(window), m_then(std::move(then))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The top window or any of its widgets: which of them gets a paint
        // event depends on which are opaque.
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == m_window) {
            QCoreApplication::instance()->removeEventFilter(this);
            // The whole window is painted and shown within this event;
            // what follows waits for it to end.
            QTimer::singleShot(0, m_window, [then = std::move(m_then)] { then(); });
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_window;
    std::function<void()> m_then;
};

}  // namespace

void WhenFirstDrawn(QWidget* window, std::function<void()> then)
{
    new TFirstPaintWatch(window, std::move(then));
}
