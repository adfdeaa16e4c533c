#pragma once
// The progress display of a long operation for the life of the object:
// clears ProgressCancelled, disables the main window and shows the progress
// display (dictionary/progress/ProgressDisplay.h) with the given caption and
// the bar at 0, centred over the window the user works in (the editor for
// its exports and pastes, else the main window). Leaving the scope by any path enables
// the main window and releases the display. Where there is no display (a
// data builder, a process without the window library) nothing is shown;
// ProgressCancelled still stops the operation.
#include <QObject>
#include <QPointer>
#include <QString>

#include "dictionary/progress/ProgressDisplay.h"

#include "foundation/desktop/MainFormServices.h"

class TProgressScope {
public:
    explicit TProgressScope(const QString& Caption);
    ~TProgressScope();
    TProgressScope(const TProgressScope&) = delete;
    TProgressScope& operator=(const TProgressScope&) = delete;

    // The display, or nullptr once something else released it meanwhile
    // (events run while the bar moves).
    TProgressDisplay* Form() const { return m_object ? m_display : nullptr; }
    // Shows Percent (letting pending events run, so Cancel can be
    // pressed); false once the operation is to stop.
    bool Report(int Percent);
    // Names the step under way in the display (see TProgressDisplay::SetLabel).
    void SetLabel(const QString& Text);

private:
    TMainFormDisabler m_disabler;
    TProgressDisplay* m_display = nullptr;
    QPointer<QObject> m_object;
};
