// The toolbar's buttons, each bound to its action with its picture; the
// Customize Toolbar command in the Window menu and in the toolbar's popup
// menu.
#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QWidgetAction>

#include "platform/text/Translation.h"
#include "shell/Main.h"
#include "shell/actions/ActionMaking.h"
#include "shell/toolbar/ToolbarButton.h"
#include "shell/toolbar/ToolbarButtons.h"
#include "shell/toolbar/ToolbarImages.h"
#include "ui_TMainForm.h"

namespace {

// The action takes the button's picture for the toolbar only: the menus
// keep their check marks.
void GiveToolbarPicture(QAction* action, int image)
{
    SetActionImage(action, image);
    action->setIconVisibleInMenu(false);
}

// The button of a table row, bound to its action, held by a widget action
// of its own and kept, hidden, in the toolbar until a layout shows it.
QWidgetAction* MakeButtonHolder(const TToolbarButtonInfo& info, QAction* action, QToolBar* toolbar)
{
    const QString caption = info.Caption ? _(info.Caption) : QString();
    auto* button = new TToolbarButton(QLatin1String(info.Name), action, caption, nullptr);
    button->setIconSize(toolbar->iconSize());
    auto* holder = new QWidgetAction(toolbar);
    holder->setDefaultWidget(button);
    button->setParent(toolbar);
    return holder;
}

}  // namespace

void TMainForm::SetUpToolbar()
{
    tlbInsert = ui->tlbInsert;
    tlbInsert->setIconSize(QSize(SmallToolbarIconSide, SmallToolbarIconSide));
    for (const TToolbarButtonInfo& info : ToolbarButtonTable()) {
        QAction* action = findChild<QAction*>(QLatin1String(info.Action));
        if (action)
            GiveToolbarPicture(action, info.Image);
        QWidgetAction* holder = MakeButtonHolder(info, action, tlbInsert);
        m_toolbarButtonActions.append(holder);
        ToolbarButtons.append(static_cast<QToolButton*>(holder->defaultWidget()));
    }
    RegisterToolbarActions();
    BuildToolbarPopup();
}

void TMainForm::RegisterToolbarActions()
{
    actToolbarCustomize = MakeAction(this, "actToolbarCustomize", _("&Customize Toolbar..."), {});
    lstMainActions.Add(actToolbarCustomize, [this] { actToolbarCustomizeExecute(); }, AlwaysEnabled);
    ui->mmiWindow->addSeparator();
    ui->mmiWindow->addAction(actToolbarCustomize);
}

void TMainForm::BuildToolbarPopup()
{
    pmMainToolbar = new QMenu(this);
    pmMainToolbar->setObjectName(QStringLiteral("pmMainToolbar"));
    pmMainToolbar->addAction(actToolbarCustomize);
    pmiMainToolbarSeparator = pmMainToolbar->addSeparator();
    pmiSwitchToFullView = pmMainToolbar->addAction(_("Switch to Full View"));
    pmiSwitchToFullView->setObjectName(QStringLiteral("pmiSwitchToFullView"));
    connect(pmiSwitchToFullView, &QAction::triggered, this, [this] { actWindowFullView->trigger(); });
    connect(pmMainToolbar, &QMenu::aboutToShow, this, &TMainForm::pmMainToolbarPopup);
    // A right click on the panel, on the toolbar or on one of its buttons.
    for (QWidget* area : {ui->pnlTopRight, static_cast<QWidget*>(tlbInsert)}) {
        connect(area, &QWidget::customContextMenuRequested, this,
                [this, area](const QPoint& at) { pmMainToolbar->popup(area->mapToGlobal(at)); });
    }
}

void TMainForm::pmMainToolbarPopup()
{
    pmiMainToolbarSeparator->setVisible(IsMiniView);
    pmiSwitchToFullView->setVisible(IsMiniView);
}

QToolButton* TMainForm::FindToolbarButton(const QString& name) const
{
    for (QToolButton* button : ToolbarButtons)
        if (button->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return button;
    return nullptr;
}
