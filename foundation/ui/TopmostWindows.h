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
// puts it back afterwards on those that still exist. The windows stay
// shown meanwhile: a dialog running modally (the message box's owner, as
// a rule) keeps running.
class TTopmostWindowsSuspended : public TTopmostWindowsStepBack {
public:
    TTopmostWindowsSuspended();
    ~TTopmostWindowsSuspended() override;
    TTopmostWindowsSuspended(const TTopmostWindowsSuspended&) = delete;
    TTopmostWindowsSuspended& operator=(const TTopmostWindowsSuspended&) = delete;

    // The factory the message box is given.
    static std::unique_ptr<TTopmostWindowsStepBack> Make();

private:
    QList<QPointer<QWidget>> m_windows;
};
