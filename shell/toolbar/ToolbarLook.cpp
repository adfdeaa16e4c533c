// The toolbar's captions and picture size. The buttons sit in the toolbar
// as widgets of their own, so each is told as well as the toolbar.
#include <QToolBar>
#include <QToolButton>

#include "foundation/settings/Options.h"
#include "shell/Main.h"
#include "shell/toolbar/ToolbarImages.h"

void TMainForm::UpdateToolbarLabels()
{
    // The mini view's strip has no room for captions.
    const bool captions = GetOptions()->GetShowCaption() && !IsMiniView;
    const Qt::ToolButtonStyle style = captions ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly;
    tlbInsert->setToolButtonStyle(style);
    for (QToolButton* button : ToolbarButtons)
        button->setToolButtonStyle(style);
    OnResizeTopPanels();
}

void TMainForm::SetLargeToolbarIcons(bool large)
{
    const int side = large ? LargeToolbarIconSide : SmallToolbarIconSide;
    if (tlbInsert->iconSize() != QSize(side, side)) {
        tlbInsert->setIconSize(QSize(side, side));
        for (QToolButton* button : ToolbarButtons)
            button->setIconSize(QSize(side, side));
    }
    GetOptions()->SetLargeIcons(large);
}
