// The Window menu: the two views, Always On Top, tiling with the target
// and the default size; their captions, shortcuts, hints and states.
#include <QAction>
#include <QMenu>

#include "foundation/settings/Options.h"
#include "platform/text/Translation.h"
#include "shell/Main.h"
#include "shell/actions/ActionMaking.h"
#include "ui_TMainForm.h"

namespace {

using K = QKeySequence;

// One text serves both the hover tip and the status bar, so the two cannot drift apart.
void SetHint(QAction* action, const QString& hint)
{
    action->setToolTip(hint);
    action->setStatusTip(hint);
}

}  // namespace

// Works in three steps whose order matters: the actions are made and kept in members, then
// registered with a handler and a state updater, then put into the Window menu. The later steps
// use the pointers the first one sets, so a new action has to be made before it is added to
// either.
void TMainForm::RegisterViewActions()
{
    actWindowFullView = MakeAction(this, "actWindowFullView", _("&Full View"), {K(Qt::CTRL | Qt::ALT | Qt::Key_F)}, true);
    SetHint(actWindowFullView, _("Switch to Full View"));
    actWindowMiniView = MakeAction(this, "actWindowMiniView", _("&Mini View"), {K(Qt::CTRL | Qt::ALT | Qt::Key_M)}, true);
    SetHint(actWindowMiniView, _("Switch to Mini View"));
    actWindowAlwaysOnTop =
        MakeAction(this, "actWindowAlwaysOnTop", _("Always On &Top"), {K(Qt::CTRL | Qt::ALT | Qt::Key_T)}, true);
    SetHint(actWindowAlwaysOnTop, _("Keep Brushwell window in front of other windows"));
    actWindowTileBWTop =
        MakeAction(this, "actWindowTileBWTop", _("Tile (Brushwell At T&op)"), {K(Qt::CTRL | Qt::ALT | Qt::Key_Up)});
    actWindowTileBWLeft =
        MakeAction(this, "actWindowTileBWLeft", _("Tile (Brushwell At &Left)"), {K(Qt::CTRL | Qt::ALT | Qt::Key_Left)});
    actWindowTileBWBottom = MakeAction(this, "actWindowTileBWBottom", _("Tile (Brushwell At &Bottom)"),
                                       {K(Qt::CTRL | Qt::ALT | Qt::Key_Down)});
    actWindowTileBWRight = MakeAction(this, "actWindowTileBWRight", _("Tile (Brushwell At &Right)"),
                                      {K(Qt::CTRL | Qt::ALT | Qt::Key_Right)});
    actWindowDefaultSize =
        MakeAction(this, "actWindowDefaultSize", _("Restore &Default Size"), {K(Qt::CTRL | Qt::ALT | Qt::Key_D)});

    // The two view actions have mirrored updaters driven by IsMiniView. In the mini view Full View
    // is enabled and unticked while Mini View is disabled and ticked, so only the view not in use
    // can be chosen and the tick marks the current one.
    lstMainActions.Add(actWindowFullView, [this] { actWindowFullViewExecute(); }, [this](QAction* a) {
        a->setEnabled(IsMiniView);
        a->setChecked(!IsMiniView);
    });
    lstMainActions.Add(actWindowMiniView, [this] { actWindowMiniViewExecute(); }, [this](QAction* a) {
        a->setEnabled(!IsMiniView);
        a->setChecked(IsMiniView);
    });
    lstMainActions.Add(actWindowAlwaysOnTop, [this] { AlwaysOnTopClick(); },
                       [this](QAction*) { actWindowAlwaysOnTopUpdate(); });
    // Tiling and the default size apply in both views, as their handlers branch on the view
    // themselves. Tiling also returns without moving anything when no target connects, so no state
    // check is needed here.
    lstMainActions.Add(actWindowTileBWTop, [this] { actWindowTileBWTopExecute(); }, AlwaysEnabled);
    lstMainActions.Add(actWindowTileBWLeft, [this] { actWindowTileBWLeftExecute(); }, AlwaysEnabled);
    lstMainActions.Add(actWindowTileBWBottom, [this] { actWindowTileBWBottomExecute(); }, AlwaysEnabled);
    lstMainActions.Add(actWindowTileBWRight, [this] { actWindowTileBWRightExecute(); }, AlwaysEnabled);
    lstMainActions.Add(actWindowDefaultSize, [this] { actWindowDefaultSizeExecute(); }, AlwaysEnabled);

    // The menu shares its action objects with lstMainActions, so a state set by an updater shows
    // here too.
    QMenu* menu = ui->mmiWindow;
    menu->addActions({actWindowFullView, actWindowMiniView});
    menu->addSeparator();
    menu->addAction(actWindowAlwaysOnTop);
    menu->addSeparator();
    menu->addActions({actWindowTileBWTop, actWindowTileBWLeft, actWindowTileBWBottom, actWindowTileBWRight});
    menu->addSeparator();
    menu->addAction(actWindowDefaultSize);
}

void TMainForm::actWindowAlwaysOnTopUpdate()
{
    // SetAlwaysOnTop is reached from the click only in the full view, so the action is disabled in
    // the mini view.
    actWindowAlwaysOnTop->setEnabled(!IsMiniView);
    // The tick comes from the stored option, not from the window's flags, and so still shows the
    // full view's setting while the mini view is up.
    actWindowAlwaysOnTop->setChecked(GetOptions()->GetAlwaysOnTop());
}
