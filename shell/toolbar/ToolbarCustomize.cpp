// Customize Toolbar: the dialog over the current view's buttons, and what
// OK changes.
#include <QToolBar>

#include "foundation/settings/Options.h"
#include "shell/Main.h"
#include "shell/clipboard/ClipboardWatch.h"
#include "shell/toolbar/CustomizeTlbForm.h"

void TMainForm::actToolbarCustomizeExecute()
{
    const bool mini = IsMiniView;
    QStringList available;
    QStringList defaults;
    QStringList current;
    DefaultToolbarLayout(available, mini, false);
    DefaultToolbarLayout(defaults, mini, true);
    CurrentToolbarLayout(tlbInsert, current);
    TBWOptions* options = GetOptions();
    bool largeIcons = options->GetLargeIcons();
    bool showCaptions = options->GetShowCaption();
    bool autoWrap = options->GetAutoWrap();
    {
        TClipboardWatchPause pause;
        if (!CustomizeToolbar(available, defaults, current, mini, largeIcons, showCaptions, autoWrap))
            return;
    }
    // A layout without a button is not applied: the toolbar stays as it
    // was, and its layout is stored again.
    ApplyToolbarLayout(current);
    SetLargeToolbarIcons(largeIcons);
    options->SetShowCaption(showCaptions);
    options->SetAutoWrap(autoWrap);
    SaveToolbarLayout(mini);
    UpdateToolbarLabels();
}
