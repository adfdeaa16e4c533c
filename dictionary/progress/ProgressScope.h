#pragma once
// The progress display of a long operation for the life of the object:
// clears ProgressCancelled, disables the main window and shows the progress
// window centred over it with the given caption and the bar at 0. Leaving
// the scope by any path enables the main window and releases the window.
// In a process without a widget application (a data builder) no window is
// made; ProgressCancelled still stops the operation.
#include <QPointer>
#include <QString>

#include "dictionary/progress/ProgressForm.h"

#include "foundation/ui/MainFormServices.h"

class TProgressScope {
public:
    explicit TProgressScope(const QString& Caption);
    ~TProgressScope();
    TProgressScope(const TProgressScope&) = delete;
    TProgressScope& operator=(const TProgressScope&) = delete;

    // The window, or nullptr once something else released it meanwhile
    // (events run while the bar moves).
    TfrmProgress* Form() const { return m_form.data(); }
    // Shows Percent (letting pending events run, so Cancel can be
    // pressed); false once the operation is to stop.
    bool Report(int Percent);

private:
    TMainFormDisabler m_disabler;
    QPointer<TfrmProgress> m_form;
};
