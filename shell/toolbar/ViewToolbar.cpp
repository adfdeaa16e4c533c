// The toolbar of each view: applied at start and at every switch of view.
#include "foundation/settings/Options.h"
#include "shell/Main.h"

void TMainForm::ApplyViewToolbar(bool mini)
{
    TBWOptions* options = GetOptions();
    // "Default", a text of fewer than two items or one that names none of
    // the buttons: the view's default layout, and "Default" stored again.
    if (!ApplyToolbarLayoutText(mini ? options->GetVisibleMiniView() : options->GetVisibleFullView()))
        ResetToolbarLayout(mini);
    UpdateToolbarLabels();
}
