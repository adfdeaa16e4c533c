// The result list's widget: its model and delegate, fixed rows, the
// selection colour, the mouse, the Tab keys, and which row is selected.
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>

#include "shell/Main.h"
#include "shell/results/ResultColumns.h"
#include "shell/results/ResultListModel.h"
#include "shell/results/ResultRowIndicator.h"
#include "shell/results/ResultRowDelegate.h"

namespace {

constexpr int ResultRowHeight = 38;

// The mouse on the result list: the modifiers of every press, and a click
// on a definition link of the row already selected. That press is kept
// from the view, which would otherwise take Ctrl+click as "deselect".
class TResultListMouse : public QObject {
public:
    explicit TResultListMouse(TMainForm& form) : QObject(&form), m_form(form) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool press = event->type() == QEvent::MouseButtonPress;
        if (!press && event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (press)
            m_form.sgChinWordsMouseDown(mouse->modifiers());
        const QString link = mouse->button() == Qt::LeftButton ? SelectedRowLinkAt(mouse->position().toPoint()) : QString();
        if (press) {
            m_pressLink = link;
            return !link.isEmpty();
        }
        const bool click = !link.isEmpty() && link == m_pressLink;
        m_pressLink.clear();
        if (click)
            m_form.col_MainClick(m_form.SelectedResultRow(), link);
        return click;
    }

private:
    QString SelectedRowLinkAt(const QPoint& pos) const
    {
        const int row = m_form.sgChinWords->rowAt(pos.y());
        if (row < 0 || row != m_form.SelectedResultRow())
            return {};
        const QRect cell = m_form.sgChinWords->visualRect(m_form.ResultRows->index(row, col_Main));
        return m_form.ResultDelegate->LinkAt(m_form.SelectedResult()->Main, cell, pos);
    }

    TMainForm& m_form;
    QString m_pressLink;
};

// Ctrl+Tab and Ctrl+Shift+Tab in the result list go on to the next (the
// previous) control, as Tab and Shift+Tab do there and as the keys do in
// any list of a desktop that gives Tab to its lists. The window's Ctrl+Tab,
// the next word list, searches the box's text again in another index: from
// the list, it turned the page out of sight and emptied the results.
class TResultListTabKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!tab || !(key->modifiers() & Qt::ControlModifier))
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();   // the key comes to the list, not to the window's command
            return true;
        }
        QKeyEvent plain(QEvent::KeyPress, key->key(), key->modifiers() & Qt::ShiftModifier);
        QCoreApplication::sendEvent(watched, &plain);
        return true;
    }
};

}  // namespace

void TMainForm::SetUpResultList()
{
    ResultRows = new TResultListModel(this);
    ResultDelegate = new TResultRowDelegate(this);
    sgChinWords->setModel(ResultRows);
    sgChinWords->setItemDelegateForColumn(col_Main, ResultDelegate);
    for (int column = 0; column < ResultColumnCount; ++column)
        sgChinWords->setColumnHidden(column, column != col_Main);
    sgChinWords->setSelectionMode(QAbstractItemView::SingleSelection);
    sgChinWords->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgChinWords->setShowGrid(false);   // the delegate draws the silver line
    sgChinWords->setWordWrap(false);
    sgChinWords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab and Shift+Tab go on to the window's other controls; the arrow
    // keys move between the rows. Row by row, Tab never left the list.
    sgChinWords->setTabKeyNavigation(false);
    sgChinWords->installEventFilter(new TResultListTabKeys(sgChinWords));
    QHeaderView* rows = new TResultRowIndicator(sgChinWords);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(ResultRowHeight);
    rows->setDefaultSectionSize(ResultRowHeight);
    sgChinWords->horizontalHeader()->setStretchLastSection(true);
    sgChinWords->viewport()->installEventFilter(new TResultListMouse(*this));
    connect(sgChinWords->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                ResultCurrentRowChanged(current.isValid() ? current.row() : -1,
                                        previous.isValid() ? previous.row() : -1);
            });
    // The indicator follows the current row.
    connect(sgChinWords->selectionModel(), &QItemSelectionModel::currentRowChanged, rows->viewport(),
            qOverload<>(&QWidget::update));
    BuildResultPopup();
    connect(sgChinWords, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        pmDictTablePopup();
        pmDictTable->popup(sgChinWords->viewport()->mapToGlobal(at));
    });
    RegisterResultActions();
}

int TMainForm::ResultCount() const
{
    return ResultRows ? ResultRows->Count() : 0;
}

int TMainForm::SelectedResultRow() const
{
    if (!ResultRows)
        return -1;
    const QModelIndex current = sgChinWords->selectionModel()->currentIndex();
    if (!current.isValid() || !sgChinWords->selectionModel()->isRowSelected(current.row(), {}))
        return -1;
    return current.row();
}

const TResultRow* TMainForm::SelectedResult() const
{
    return ResultRows ? ResultRows->Row(SelectedResultRow()) : nullptr;
}

void TMainForm::SelectResultRow(int row)
{
    if (row < 0 || row >= ResultCount())
        return;
    const QModelIndex index = ResultRows->index(row, col_Main);
    sgChinWords->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                              | QItemSelectionModel::Rows);
    sgChinWords->scrollTo(index);
}

// A new current row (the selection model has already moved): the old one
// is deselected, then the new one selected.
void TMainForm::ResultCurrentRowChanged(int current, int previous)
{
    sgChinWordsBeforeSelect(current, previous);
    if (previous >= 0)
        sgChinWordsDeselectCell(previous);
    if (current >= 0)
        sgChinWordsSelectCell(current);
}
