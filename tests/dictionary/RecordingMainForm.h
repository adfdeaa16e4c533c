#pragma once
// Main-window services for tests: records each request to enable or
// disable the main window, and gives fixed bounds.
#include <QList>
#include <QRect>

#include "foundation/desktop/MainFormServices.h"

class TRecordingMainForm : public TMainFormServices {
public:
    void SetMainFormEnabled(bool Enabled) override { Calls.append(Enabled); }
    QRect MainFormBounds() const override { return {100, 100, 800, 600}; }
    QList<bool> Calls;
};
