/*
 * Ties a display to a scope: the constructor sets it up, Report and SetLabel feed it, and the
 * destructor hides and releases it.
 */
#include "dictionary/progress/ProgressScope.h"

#include "foundation/Global.h"

TProgressScope::TProgressScope(const QString& Caption)
{
    ProgressCancelled = false;
    m_display = GetProgressDisplay();
    if (!m_display)
        return;
    // Tracked because events run by Report may delete the display; Form then gives nullptr.
    m_object = m_display->DisplayObject();
    m_display->setWindowTitle(Caption);
    m_display->ClearProgress();
    // Over the window whose work it shows, not over the main window
    // when the editor started it.
    const QRect bounds = MainFormServices().WorkingWindowBounds();
    m_display->ShowProgressCentered(bounds.left(), bounds.top(), bounds.width(), bounds.height());
}

TProgressScope::~TProgressScope()
{
    // Hidden at once, since the release waits until the current event is handled.
    if (TProgressDisplay* display = Form())
        display->HideProgress();
    FreeProgressDisplay();
}

void TProgressScope::SetLabel(const QString& Text)
{
    if (TProgressDisplay* display = Form())
        display->SetLabel(Text);
}

bool TProgressScope::Report(int Percent)
{
    if (TProgressDisplay* display = Form())
        display->SetProgress(Percent, true);
    // Read after SetProgress, whose events may have set it.
    return !ProgressCancelled;
}
