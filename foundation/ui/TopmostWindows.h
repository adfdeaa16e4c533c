#pragma once
// The message box's step back of the stay-on-top windows
// (foundation/desktop/MessageHelpers.h), done on the application's top-level
// widgets.
#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "foundation/desktop/MessageHelpers.h"

// Takes the stay-on-top flag off the application's own top-level windows
// for its lifetime, so that a message box is never hidden behind them, and
// puts it back afterwards on those that still exist.
class TTopmostWindowsSuspended : public TTopmostWindowsStepBack {
public:
    TTopmostWindowsSuspended();
    ~TTopmostWindowsSuspended() override;
    TTopmostWindowsSuspended(const TTopmostWindowsSuspended&) = delete;
    TTopmostWindowsSuspended& operator=(const TTopmostWindowsSuspended&) = delete;

    // The factory the message box is given.
    static std::unique_ptr<TTopmostWindowsStepBack> Make();

private:
    struct TWindow {
        QPointer<QWidget> widget;
        bool visible;
    };

    static void SetStaysOnTop(const TWindow& entry, bool on);

    QList<TWindow> m_windows;
};
