// The search box, the index lists and the result list's columns: widgets,
// fonts, models and the wiring of their events.
#include <QAction>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

#include "shell/Main.h"
#include "shell/lookup/IndexFonts.h"
#include "shell/lookup/IndexListModel.h"
#include "shell/lookup/SearchBoxKeys.h"

#include "ui_TMainForm.h"

namespace {

// The search button's glass.
QIcon MagnifyingGlass()
{
    QPixmap pixmap(20, 20);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(QColor(0xCF, 0xE8, 0xFF));
    painter.drawEllipse(QRectF(2.5, 2.5, 10, 10));
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(11.5, 11.5), QPointF(17, 17));
    // Painting has to end before the pixmap is handed to the icon, as the painter would otherwise
    // still be active on it.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace

void TMainForm::SetUpLookup()
{
    // The other methods reach the widgets through these members, so they are set before anything
    // below uses them.
    edtSearchText = ui->edtSearchText;
    btnSearch = ui->btnSearch;
    pgcWordLists = ui->pgcWordLists;
    pgRomList = ui->pgRomList;
    pgCharList = ui->pgCharList;
    pgDefList = ui->pgDefList;
    sgRomList = ui->sgRomList;
    sgCharList = ui->sgCharList;
    sgDefList = ui->sgDefList;
    sgChinWords = ui->sgChinWords;

    // The three tabs share the panel's width rather than scroll.
    pgcWordLists->setUsesScrollButtons(false);
    pgcWordLists->tabBar()->setExpanding(true);
    pgcWordLists->tabBar()->setElideMode(Qt::ElideNone);
    pgcWordLists->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
    btnSearch->setIcon(MagnifyingGlass());
    btnSearch->hide();
    // The box is as tall as the taller of its two fonts needs, so that the
    // panels above the lists keep their height when a search turns the
    // page between the Chinese and a Latin list.
    edtSearchText->setFont(IndexTextFont(false));
    // The size hint follows the font in use, so each font is set in turn and measured. If they
    // need 29 and 32 pixels, the minimum becomes 32.
    const int latinHeight = edtSearchText->sizeHint().height();
    edtSearchText->setFont(IndexTextFont(true));
    edtSearchText->setMinimumHeight(std::max(latinHeight, edtSearchText->sizeHint().height()));

    auto* mouse = new TIndexListMouse(*this);
    const struct {
        QListView* List;
        QFont Font;
    } lists[] = {{sgRomList, IndexTextFont(false)}, {sgCharList, IndexTextFont(true)},
                 {sgDefList, IndexTextFont(false)}};
    for (const auto& item : lists) {
        QListView* list = item.List;
        // The list is the model's parent and deletes it along with itself. Setting the model also
        // gives the list a new selection model, so the connection below has to come after this
        // line.
        list->setModel(new TIndexListModel(list));
        list->setFont(item.Font);
        // Qt may then measure one row for all, which matters for very long lists. It holds because
        // a model gives the same RowHeight for each of its rows.
        list->setUniformItemSizes(true);
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        // A disabled list counts as not yet built, so the first show of its page builds it.
        list->setEnabled(false);
        // Mouse events arrive at the viewport and key and focus events at the list itself, so the
        // filter is installed on both.
        list->viewport()->installEventFilter(mouse);
        list->installEventFilter(mouse);
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, list] { IndexSelectionChanged(list); });
    }

    SetUpResultList();

    auto* keys = new TSearchBoxKeys(*this);
    edtSearchText->installEventFilter(keys);
    connect(edtSearchText, &QLineEdit::textChanged, this, [this] { edtSearchTextChange(edtSearchText); });
    connect(btnSearch, &QToolButton::clicked, this, [this] { edtSearchTextButtonClick(btnSearch); });
    // The show handler comes first so that the page's list is built before the change handler
    // searches it.
    connect(pgcWordLists, &QTabWidget::currentChanged, this, [this](int page) {
        RunPageShowHandler(page);
        pgcWordListsChange();
    });

    pmSearchText = new QMenu(this);
    pmSearchText->setObjectName(QStringLiteral("pmSearchText"));
    pmSearchText->addAction(ui->actToolsCharInput);
    // The separator is kept so that it can be hidden together with the action above it; otherwise
    // the menu could open with a line at its top.
    QAction* pickerSeparator = pmSearchText->addSeparator();
    pmSearchText->addAction(ui->actSearchByChin);
    pmSearchText->addAction(ui->actSearchByRom);
    pmSearchText->addAction(ui->actSearchByDef);
    pmSearchText->addSeparator();
    pmSearchText->addAction(ui->actSearchTextCut);
    pmSearchText->addAction(ui->actSearchTextCopy);
    pmSearchText->addAction(ui->actSearchTextPaste);
    pmSearchText->addAction(ui->actSearchTextClear);
    // The actions are updated first, so that the visibility read next is the current one.
    connect(pmSearchText, &QMenu::aboutToShow, this, [this, pickerSeparator] {
        UpdateActions();
        pickerSeparator->setVisible(ui->actToolsCharInput->isVisible());
    });
    // The signal gives the point in the widget's own coordinates, while the menu opens at a screen
    // position.
    const auto popup = [this](QWidget* widget) {
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, widget](const QPoint& at) { pmSearchText->popup(widget->mapToGlobal(at)); });
    };
    popup(edtSearchText);
    popup(btnSearch);

    RegisterLookupActions();
    RegisterDisplayActions();
    RegisterInsertActions();
    RegisterClipboardActions();
}

TIndexListModel* TMainForm::IndexModel(QListView* list) const
{
    // The cast is not checked at run time, so this may be called only for the lists that were
    // given a TIndexListModel in SetUpLookup. A null list gives null, and so does a list that has
    // no model yet.
    return list ? static_cast<TIndexListModel*>(list->model()) : nullptr;
}
