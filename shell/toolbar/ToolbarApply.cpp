// Applying a layout to the toolbar, reading it back and storing it per
// view. A layout is applied by rebuilding the toolbar: the buttons are
// kept, the gaps and lines are made anew.
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include "foundation/settings/Options.h"
#include "platform/text/CommaText.h"
#include "shell/Main.h"
#include "shell/toolbar/ToolbarButtons.h"

namespace {

// The width of a blank gap ("Separator").
constexpr int GapWidth = 8;

const QString DefaultLayoutText = QStringLiteral("Default");

// One step of a layout being applied: a button (its index in
// ToolbarButtons) or a gap item.
struct TLayoutStep {
    int Button = -1;
    QString Gap;
};

QString ButtonName(const QString& item)
{
    return item.startsWith(QLatin1String("btn"), Qt::CaseInsensitive) ? item : QStringLiteral("btn") + item;
}

QString ItemOfAction(QAction* action)
{
    if (action->isSeparator())
        return DividerItem();
    auto* holder = qobject_cast<QWidgetAction*>(action);
    if (holder && qobject_cast<QToolButton*>(holder->defaultWidget()))
        return holder->defaultWidget()->objectName();
    return SeparatorItem();
}

}  // namespace

bool TMainForm::CurrentToolbarLayout(QToolBar* toolbar, QStringList& list)
{
    list.clear();
    const QList<QAction*> actions = toolbar->actions();
    for (QAction* action : actions)
        if (action->isVisible())
            list.append(ItemOfAction(action));
    return !list.isEmpty();
}

bool TMainForm::ApplyToolbarLayout(const QStringList& list)
{
    // Resolved before anything changes: a list that names none of the
    // buttons leaves the toolbar as it is rather than empty. A button
    // listed twice stays at its first place.
    QList<TLayoutStep> steps;
    QList<bool> placed(ToolbarButtons.size(), false);
    bool anyButton = false;
    for (const QString& item : list) {
        if (IsGapItem(item)) {
            steps.append(TLayoutStep{-1, item});
            continue;
        }
        const int index = int(ToolbarButtons.indexOf(FindToolbarButton(ButtonName(item))));
        if (index < 0 || placed[index])
            continue;
        placed[index] = true;
        anyButton = true;
        steps.append(TLayoutStep{index, {}});
    }
    if (!anyButton)
        return false;
    ClearToolbar();
    for (const TLayoutStep& step : steps) {
        if (step.Button >= 0)
            tlbInsert->addAction(m_toolbarButtonActions[step.Button]);
        else
            AddToolbarGap(step.Gap);
    }
    return true;
}

void TMainForm::ClearToolbar()
{
    const QList<QAction*> actions = tlbInsert->actions();
    for (QAction* action : actions) {
        auto* holder = qobject_cast<QWidgetAction*>(action);
        if (holder && m_toolbarButtonActions.contains(holder)) {
            // The toolbar lets go of the button (no parent); it waits,
            // hidden, in the toolbar for the next layout.
            tlbInsert->removeAction(holder);
            holder->defaultWidget()->setParent(tlbInsert);
        } else {
            delete action;   // a line, or a gap with its widget
        }
    }
}

void TMainForm::AddToolbarGap(const QString& item)
{
    if (item == DividerItem()) {
        tlbInsert->addSeparator();
        return;
    }
    auto* gap = new QWidget;
    gap->setFixedWidth(GapWidth);
    tlbInsert->addWidget(gap);
}

bool TMainForm::ApplyToolbarLayoutText(const QString& text)
{
    const QStringList items = SplitCommaText(text);
    return items.size() >= 2 && ApplyToolbarLayout(items);
}

void TMainForm::ResetToolbarLayout(bool mini)
{
    QStringList list;
    DefaultToolbarLayout(list, mini, true);
    ApplyToolbarLayoutText(list.join(QLatin1Char(',')));
    StoreToolbarLayoutText(mini, DefaultLayoutText);
}

void TMainForm::SaveToolbarLayout(bool mini)
{
    QStringList list;
    CurrentToolbarLayout(tlbInsert, list);
    bool anyButton = false;
    for (QString& item : list) {
        if (IsGapItem(item))
            continue;
        anyButton = true;
        if (item.size() > 3)
            item.remove(0, 3);   // stored without "btn"
    }
    if (!anyButton) {
        StoreToolbarLayoutText(mini, DefaultLayoutText);
        return;
    }
    NormalizeToolbarLayout(list);
    StoreToolbarLayoutText(mini, list.join(QLatin1Char(',')));
}

void TMainForm::StoreToolbarLayoutText(bool mini, const QString& text)
{
    if (mini)
        GetOptions()->SetVisibleMiniView(text);
    else
        GetOptions()->SetVisibleFullView(text);
}
