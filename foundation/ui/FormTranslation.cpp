#include "foundation/ui/FormTranslation.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "platform/text/Translation.h"
#include "platform/widgets/RibbonBar.h"

namespace {

void TranslateTableHeader(QTableWidget* table)
{
    for (int c = 0; c < table->columnCount(); ++c) {
        if (QTableWidgetItem* item = table->horizontalHeaderItem(c))
            item->setText(_(item->text()));
    }
}

void TranslateTreeHeader(QTreeWidget* tree)
{
    QTreeWidgetItem* header = tree->headerItem();
    for (int c = 0; header && c < header->columnCount(); ++c)
        header->setText(c, _(header->text(c)));
}

// Empty texts stay empty: the catalogue maps "" to its header.
template <typename TWidget>
void TranslateTexts(QWidget* form)
{
    for (TWidget* w : form->findChildren<TWidget*>()) {
        if (!w->text().isEmpty())
            w->setText(_(w->text()));
    }
}

void TranslateToolTip(QWidget* widget)
{
    if (!widget->toolTip().isEmpty())
        widget->setToolTip(_(widget->toolTip()));
}

void TranslateRibbon(TRibbonBar* ribbon)
{
    for (int i = 0; i < ribbon->PageCount(); ++i)
        ribbon->SetPageCaption(i, _(ribbon->PageCaption(i)));
    for (TRibbonGroup* group : ribbon->Groups())
        group->SetCaption(_(group->Caption()));
}

// An action's tool tip follows its text unless one was set of its own:
// only that one is translated besides the text.
void TranslateAction(QAction* action)
{
    QAction probe;
    probe.setText(action->text());
    const bool ownToolTip = action->toolTip() != probe.toolTip();
    const QString toolTip = action->toolTip();
    if (!action->text().isEmpty())
        action->setText(_(action->text()));
    if (ownToolTip && !toolTip.isEmpty())
        action->setToolTip(_(toolTip));
}

// The actions the form holds and those added to it from elsewhere, once
// each; last, so that the buttons bound to an action show its translated
// texts rather than their own translated twice.
void TranslateActions(QWidget* form)
{
    QList<QAction*> actions = form->findChildren<QAction*>();
    actions += form->actions();
    QSet<QAction*> done;
    for (QAction* action : actions) {
        if (!done.contains(action)) {
            done.insert(action);
            TranslateAction(action);
        }
    }
}

}  // namespace

void TranslateForm(QWidget* Form)
{
    if (!Form->windowTitle().isEmpty())
        Form->setWindowTitle(_(Form->windowTitle()));
    TranslateTexts<QLabel>(Form);
    TranslateTexts<QAbstractButton>(Form);
    TranslateToolTip(Form);
    for (QWidget* widget : Form->findChildren<QWidget*>())
        TranslateToolTip(widget);
    for (QTabWidget* tabs : Form->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setTabText(i, _(tabs->tabText(i)));
    }
    for (TRibbonBar* ribbon : Form->findChildren<TRibbonBar*>())
        TranslateRibbon(ribbon);
    for (QTableWidget* table : Form->findChildren<QTableWidget*>())
        TranslateTableHeader(table);
    for (QTreeWidget* tree : Form->findChildren<QTreeWidget*>())
        TranslateTreeHeader(tree);
    TranslateActions(Form);
}
