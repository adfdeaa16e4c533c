// The mini view: a borderless strip of the search box and the toolbar that
// unfolds its lists under it for a search. Its geometry is stored apart
// from the full view's: position, width and the search box's width always,
// the unfolded height and the lists' width when unfolded.
#include <QScreen>

#include "foundation/settings/Options.h"
#include "shell/Main.h"
#include "shell/views/FramePlace.h"
#include "shell/views/ViewGeometry.h"
#include "ui_TMainForm.h"

QRect VirtualDesktop();

// The height of the folded strip's client area: the top row in the
// central widget's margins.
int TMainForm::FoldedClientHeight() const
{
    const QMargins margins = ui->layClient->contentsMargins();
    return ui->pnlTop->height() + margins.top() + margins.bottom();
}

int TMainForm::MiniStripGain() const
{
    return std::max(0, SearchPromptWidth() - GetOptions()->GetMiniViewTopSplit());
}

void TMainForm::SaveMiniViewGeometry()
{
    if (!IsMiniView || AppMinimized || windowState() != Qt::WindowNoState)
        return;
    TBWOptions* options = GetOptions();
    const QPoint corner = FramePosition(*this);
    options->SetMiniViewTop(corner.y());
    options->SetMiniViewLeft(corner.x());
    // A width the strip shows only because the stored one is narrower than
    // its least stays unstored: the restore gives it again.
    const int search = ui->splTop->sizes().value(0);
    if (search != std::max(options->GetMiniViewTopSplit(), SearchPromptWidth()))
        options->SetMiniViewTopSplit(search);
    options->SetMiniViewWidth(width() - MiniStripGain());
    if (MiniViewExpanded && !ui->pnlBottom->isHidden()) {
        options->SetMiniViewHeight(height());
        const int lists = ui->splBottom->sizes().value(0);
        if (lists != std::max(options->GetMiniViewBottomSplit(), ListTabsWidth()))
            options->SetMiniViewBottomSplit(lists);
    }
}

void TMainForm::RestoreMiniViewGeometry()
{
    if (!IsMiniView)
        return;
    TBWOptions* options = GetOptions();
    ui->pnlClient->setMinimumSize(0, 0);
    setMinimumSize(0, 0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    const bool unfolded = !ui->pnlBottom->isHidden();
    const int height = unfolded ? options->GetMiniViewHeight() : FoldedClientHeight();
    resize(options->GetMiniViewWidth() + MiniStripGain(), height);
    // The splitters take their widths from the laid-out row, not the last
    // view's.
    layout()->activate();
    // The search box shows its prompt whole and the lists their tabs,
    // whatever narrower widths were stored.
    SetSearchPanelWidth(std::max(options->GetMiniViewTopSplit(), SearchPromptWidth()));
    if (unfolded) {
        const int lists = std::max(options->GetMiniViewBottomSplit(), ListTabsWidth());
        ui->splBottom->setSizes({lists, std::max(1, ui->splBottom->width() - lists)});
    }
    MoveFrameTo(*this, ClampIntoDesktop({options->GetMiniViewLeft(), options->GetMiniViewTop()}, FrameSize(*this),
                          VirtualDesktop()));
    if (unfolded) {
        setMinimumHeight(100);
    } else {
        // The folded strip cannot be made taller or shorter.
        setMinimumHeight(height);
        setMaximumHeight(height);
    }
    setMinimumWidth(100);
}

void TMainForm::ExpandMiniView()
{
    if (!IsMiniView)
        return;
    SaveMiniViewGeometry();
    MiniViewExpanded = true;
    ui->pnlBottom->show();
    RestoreMiniViewGeometry();
}

void TMainForm::CollapseMiniView()
{
    if (!IsMiniView)
        return;
    if (MiniViewExpanded && !ui->pnlBottom->isHidden())
        SaveMiniViewGeometry();
    MiniViewExpanded = false;
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    ui->pnlBottom->hide();
    const int height = FoldedClientHeight();
    resize(width(), height);
    setMinimumHeight(height);
    setMaximumHeight(height);
}
