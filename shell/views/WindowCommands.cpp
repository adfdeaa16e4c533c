// The Window menu's commands: the two views, Always On Top, tiling with
// the target application and the default size.
#include <QScreen>

#include "foundation/settings/Options.h"
#include "platform/widgets/StaysOnTop.h"
#include "shell/Main.h"
#include "shell/views/FirstViewSize.h"
#include "shell/views/FramePlace.h"
#include "shell/views/ViewGeometry.h"
#include "targets/AppInterface.h"
#include "targets/writer/WriterRules.h"
#include "ui_TMainForm.h"

// The search, its results and the box's focus go along to the other view.
void TMainForm::actWindowFullViewExecute()
{
    SetMiniView(false);
}

void TMainForm::actWindowMiniViewExecute()
{
    SetMiniView(true);
}

void TMainForm::AlwaysOnTopClick()
{
    // The action has ticked itself already.
    if (!IsMiniView)
        SetAlwaysOnTop(actWindowAlwaysOnTop->isChecked());
}

void TMainForm::SetAlwaysOnTop(bool on)
{
    GetOptions()->SetAlwaysOnTop(on);
    SetWindowStaysOnTop(*this, on);
}

void TMainForm::TileWithTargetApp(int side)
{
    if (!TargetApp || !TargetApp->ConnectTarget(true))
        return;
    const QScreen* current = screen();
    const QRect work = current ? current->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize border = FrameSize(*this) - size();
    const TTiling tiling = TileRects(side, work, FrameSize(*this));
    if (IsMiniView && !MiniViewExpanded) {
        // The folded strip keeps its height.
        resize(tiling.Window.width() - border.width(), height());
        MoveFrameTo(*this, tiling.Window.topLeft());
    } else {
        setMinimumHeight(0);
        resize(tiling.Window.size() - border);
        MoveFrameTo(*this, tiling.Window.topLeft());
    }
    // The target's window takes the same frame from the window manager as
    // ours, which is known only while ours is shown: measured here, the
    // border below apart from the sides (openbox draws it thicker).
    const QRect frame = frameGeometry();
    const QRect inside = geometry();
    SetWindowFrameMetrics({inside.left() - frame.left(), inside.top() - frame.top(), frame.bottom() - inside.bottom()});
    const QRect target = tiling.Target;
    TargetApp->SetWindowBounds(target.left(), target.top(), target.width(), target.height(), true);
}

void TMainForm::actWindowTileBWTopExecute()
{
    TileWithTargetApp(tsTop);
}

void TMainForm::actWindowTileBWLeftExecute()
{
    TileWithTargetApp(tsLeft);
}

void TMainForm::actWindowTileBWBottomExecute()
{
    TileWithTargetApp(tsBottom);
}

void TMainForm::actWindowTileBWRightExecute()
{
    TileWithTargetApp(tsRight);
}

void TMainForm::actWindowDefaultSizeExecute()
{
    TBWOptions* options = GetOptions();
    if (IsMiniView) {
        options->SetMiniViewWidth(DefaultMiniClientWidth);
        options->SetMiniViewHeight(DefaultMiniClientHeight);
        options->SetMiniViewTopSplit(DefaultMiniSplit);
        options->SetMiniViewBottomSplit(DefaultMiniSplit);
        options->SetMiniViewTop(FramePosition(*this).y());
        options->SetMiniViewLeft(FramePosition(*this).x());
        RestoreMiniViewGeometry();
    } else {
        if (windowState() != Qt::WindowNoState)
            setWindowState(Qt::WindowNoState);
        // The size a first start gives, not the settings' bare defaults,
        // which fold the toolbar and cut the search box's prompt.
        const QSize size = FirstFullViewSize(*this);
        options->SetMainFormWidth(size.width());
        options->SetMainFormHeight(size.height());
        options->SetMainFormTop(FramePosition(*this).y());
        options->SetMainFormLeft(FramePosition(*this).x());
        RestoreFullViewGeometry();
        SetSearchPanelWidth(SearchPanelWidth());
    }
    LineUpSearchPanel();
}
