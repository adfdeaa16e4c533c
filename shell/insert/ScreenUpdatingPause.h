#pragma once
// Freezes the target's redrawing for a scope when asked, and switches it
// back on on every path out, also when the target raised in between.
#include <exception>

#include "targets/AppInterface.h"

class TScreenUpdatingPause {
public:
    TScreenUpdatingPause(TTargetApp* target, bool active) : m_target(active ? target : nullptr)
    {
        if (m_target)
            m_target->SetScreenUpdating(false);
    }
    // A target that raises while the scope is left for another error
    // keeps that first error.
    ~TScreenUpdatingPause() noexcept(false)
    {
        if (!m_target)
            return;
        if (std::uncaught_exceptions() > m_uncaught) {
            try {
                m_target->SetScreenUpdating(true);
            } catch (...) {
            }
            return;
        }
        m_target->SetScreenUpdating(true);
    }
    TScreenUpdatingPause(const TScreenUpdatingPause&) = delete;
    TScreenUpdatingPause& operator=(const TScreenUpdatingPause&) = delete;

private:
    TTargetApp* m_target;
    int m_uncaught = std::uncaught_exceptions();
};
