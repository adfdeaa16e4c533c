#include "foundation/ui/FormTranslation.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "platform/text/Translation.h"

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

}  // namespace

void TranslateForm(QWidget* Form)
{
    if (!Form->windowTitle().isEmpty())
        Form->setWindowTitle(_(Form->windowTitle()));
    TranslateTexts<QLabel>(Form);
    TranslateTexts<QAbstractButton>(Form);
    for (QTabWidget* tabs : Form->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setTabText(i, _(tabs->tabText(i)));
    }
    for (QTableWidget* table : Form->findChildren<QTableWidget*>())
        TranslateTableHeader(table);
    for (QTreeWidget* tree : Form->findChildren<QTreeWidget*>())
        TranslateTreeHeader(tree);
}
