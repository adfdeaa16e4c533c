/*
 * Edits a toolbar layout as lists of integer ids and turns it back into item names once the dialog
 * is accepted. CustomizeToolbar takes the shared form, Prepare loads it from the caller's lists,
 * and exec runs it. Each editing command builds a new list of ids and hands it to ChangeCurrent,
 * which rebuilds both lists. The right-hand rows are the only record of the layout being edited;
 * the left-hand list is derived from them. Ids of buttons are indexes into m_available, so they
 * hold only until the next Prepare.
 */
#include "shell/toolbar/CustomizeTlbForm.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include "foundation/ui/FormTranslation.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/text/Mnemonics.h"
#include "platform/text/Translation.h"
#include "platform/widgets/SingleForm.h"
#include "shell/Main.h"
#include "shell/toolbar/ToolbarButton.h"
#include "shell/toolbar/ToolbarButtons.h"
#include "ui_TfrmCustomizeTlb.h"

namespace {

// The form keeps its rows and boxes from one call to the next, so Prepare has to set them all
// afresh.
TSingleForm<TfrmCustomizeTlb> g_customizeTlb;

constexpr int IdRole = Qt::UserRole;
// Room beside the widest row for the list's frame and margins (the
// scroll bar comes on top).
constexpr int ListMargin = 24;
// The rows each list shows without scrolling: most of a view's buttons.
constexpr int VisibleRows = 18;

// The caption the main window's button shows for a layout name; the name
// without "btn" when there is no such button.
QString ButtonCaption(const QString& name)
{
    if (MainForm)
        if (auto* button = qobject_cast<TToolbarButton*>(MainForm->FindToolbarButton(name)))
            return button->Caption();
    // Also reached when there is no main window yet: "btnBold" then gives "Bold".
    return name.startsWith(QLatin1String("btn")) ? name.mid(3) : name;
}

int SelectedRow(const QListWidget* list)
{
    // An item can stay current after it has been deselected, so both are checked; -1 means no
    // selection.
    const QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? list->row(item) : -1;
}

void SelectRow(QListWidget* list, int row)
{
    // A negative row leaves the list without a selection, which is what callers passing -1 want.
    if (row < 0 || list->count() == 0)
        return;
    // Keeps a selection when the last row has gone: row 4 in a list now holding 4 rows becomes row
    // 3.
    row = std::min(row, list->count() - 1);
    list->setCurrentRow(row);
    list->scrollToItem(list->item(row));
}

}  // namespace

TfrmCustomizeTlb::TfrmCustomizeTlb(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ui(std::make_unique<Ui::TfrmCustomizeTlb>())
{
    m_ui->setupUi(this);
    // The widgets are children of the dialog, not of m_ui. These plain pointers must be set before
    // FormCreate, which uses them.
    sgAvailableButtons = m_ui->sgAvailableButtons;
    sgCurrentButtons = m_ui->sgCurrentButtons;
    btnAddButtons = m_ui->btnAddButtons;
    btnAddAll = m_ui->btnAddAll;
    btnRemoveButtons = m_ui->btnRemoveButtons;
    btnRemoveAll = m_ui->btnRemoveAll;
    btnMoveUp = m_ui->btnMoveUp;
    btnMoveDown = m_ui->btnMoveDown;
    btnDefault = m_ui->btnDefault;
    btnHelp = m_ui->btnHelp;
    btnOK = m_ui->btnOK;
    btnCancel = m_ui->btnCancel;
    chkLargeIcons = m_ui->chkLargeIcons;
    chkShowCaptions = m_ui->chkShowCaptions;
    chkAutoWrap = m_ui->chkAutoWrap;
    FormCreate();
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
TfrmCustomizeTlb::~TfrmCustomizeTlb() = default;

void TfrmCustomizeTlb::FormCreate()
{
    TranslateForm(this);
    for (QListWidget* list : {sgAvailableButtons, sgCurrentButtons})
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    SetPictures();
    ConnectCommands();
}

void TfrmCustomizeTlb::SetPictures()
{
    // The adding buttons carry their arrow after the caption, pointing at
    // the toolbar's list; the removing ones before it.
    const QIcon right = style()->standardIcon(QStyle::SP_ArrowRight);
    const QIcon left = style()->standardIcon(QStyle::SP_ArrowLeft);
    for (QPushButton* add : {btnAddButtons, btnAddAll}) {
        add->setIcon(right);
        add->setLayoutDirection(Qt::RightToLeft);
    }
    for (QPushButton* remove : {btnRemoveButtons, btnRemoveAll})
        remove->setIcon(left);
    btnMoveUp->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    btnMoveDown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
}

void TfrmCustomizeTlb::ConnectCommands()
{
    connect(btnAddButtons, &QPushButton::clicked, this, &TfrmCustomizeTlb::AddSelected);
    connect(btnAddAll, &QPushButton::clicked, this, &TfrmCustomizeTlb::AddAll);
    connect(btnRemoveButtons, &QPushButton::clicked, this, &TfrmCustomizeTlb::RemoveSelected);
    connect(btnRemoveAll, &QPushButton::clicked, this, &TfrmCustomizeTlb::RemoveAll);
    connect(btnMoveUp, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(btnMoveDown, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    connect(btnDefault, &QPushButton::clicked, this, &TfrmCustomizeTlb::ResetToDefault);
    // AddSelected works from the selection, so the row is selected first. The refill deletes item,
    // which must not be used after that call.
    connect(sgAvailableButtons, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        sgAvailableButtons->setCurrentItem(item);
        AddSelected();
    });
    connect(sgCurrentButtons, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        sgCurrentButtons->setCurrentItem(item);
        RemoveSelected();
    });
    for (QListWidget* list : {sgAvailableButtons, sgCurrentButtons})
        connect(list, &QListWidget::itemSelectionChanged, this, &TfrmCustomizeTlb::UpdateButtons);
    // Unlike toggled, clicked is not emitted by setChecked, so Prepare can load the boxes without
    // enabling OK.
    for (QCheckBox* box : {chkLargeIcons, chkShowCaptions, chkAutoWrap})
        connect(box, &QCheckBox::clicked, btnOK, [this] { btnOK->setEnabled(true); });
    connect(btnHelp, &QPushButton::clicked, this,
            [this] { OpenHelpTopic(QStringLiteral("Customizing_the_Toolbar"), this); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmCustomizeTlb::Prepare(const QStringList& available, const QStringList& defaults, const QStringList& current,
                               bool mini, bool largeIcons, bool showCaptions, bool autoWrap)
{
    if (available.isEmpty())
        return false;
    // Set before the lists are filled: the conversions between names and ids look items up here.
    m_available = available;
    m_defaults = defaults;
    setWindowTitle(mini ? _("Customize Toolbar (Mini View)") : _("Customize Toolbar (Full View)"));
    chkLargeIcons->setChecked(largeIcons);
    chkShowCaptions->setChecked(showCaptions);
    chkAutoWrap->setChecked(autoWrap);
    // Captions never show in the mini view; Auto Wrap only passes through.
    chkShowCaptions->setEnabled(!mini);
    chkAutoWrap->setEnabled(!mini);
    // The right-hand list goes first, since FillAvailable leaves out the buttons it finds there.
    // Layout items the view does not offer are dropped here.
    FillCurrent(IdsOfItems(current), -1);
    FillAvailable(-1);
    btnOK->setEnabled(false);
    // Clearing a list resets its selection without a signal, so the button states are brought up
    // to date explicitly.
    UpdateButtons();
    FitToContents();
    return true;
}

// The reverse of IdsOfItems: with btnBold and btnItalic available, the rows 1, -2, 0 give
// btnItalic, Divider, btnBold.
QStringList TfrmCustomizeTlb::CurrentLayout() const
{
    QStringList layout;
    for (int id : RowIds(sgCurrentButtons)) {
        if (id == DividerId)
            layout.append(DividerItem());
        else if (id == SeparatorId)
            layout.append(SeparatorItem());
        else
            layout.append(m_available.value(id));
    }
    return layout;
}

QString TfrmCustomizeTlb::GetColCaption(int id) const
{
    if (id == DividerId)
        return _("Divider");
    if (id == SeparatorId)
        return _("Separator");
    return WithoutMnemonic(ButtonCaption(m_available.value(id)));
}

int TfrmCustomizeTlb::RowId(const QListWidgetItem* item)
{
    return item->data(IdRole).toInt();
}

QList<int> TfrmCustomizeTlb::RowIds(const QListWidget* list)
{
    QList<int> ids;
    for (int row = 0; row < list->count(); ++row)
        ids.append(RowId(list->item(row)));
    return ids;
}

int TfrmCustomizeTlb::IdOfItem(const QString& item) const
{
    // Gaps are matched before the lookup, so one that also stands in m_available still gets its
    // fixed id, not its index.
    if (item == DividerItem())
        return DividerId;
    if (item == SeparatorItem())
        return SeparatorId;
    const int index = int(m_available.indexOf(item));
    // An unknown item gives -3; the -1 of indexOf would be taken for a Separator.
    return index >= 0 ? index : DividerId - 1;
}

// Keeps the order and repeated gaps, and drops unknown items, so the result can be shorter than
// the input.
QList<int> TfrmCustomizeTlb::IdsOfItems(const QStringList& items) const
{
    QList<int> ids;
    for (const QString& item : items) {
        const int id = IdOfItem(item);
        if (id >= DividerId)
            ids.append(id);
    }
    return ids;
}

// The left-hand selection is read before that list is cleared and put back by row number. After a
// button is added, the one that followed it is therefore selected, ready for the next add.
void TfrmCustomizeTlb::ChangeCurrent(const QList<int>& ids, int selectedRow)
{
    FillCurrent(ids, selectedRow);
    // A button is never in both lists: the left one follows every change.
    FillAvailable(SelectedRow(sgAvailableButtons));
    // Stays enabled even if later edits lead back to the starting layout; only Prepare disables
    // it.
    btnOK->setEnabled(true);
    UpdateButtons();
}

void TfrmCustomizeTlb::FillCurrent(const QList<int>& ids, int selectedRow)
{
    sgCurrentButtons->clear();
    for (int id : ids)
        sgCurrentButtons->addItem(MakeRow(id));
    SelectRow(sgCurrentButtons, selectedRow);
}

void TfrmCustomizeTlb::FillAvailable(int selectedRow)
{
    // Holds gap ids too, but they are negative and so never hide a button.
    const QList<int> used = RowIds(sgCurrentButtons);
    sgAvailableButtons->clear();
    // The two gaps are offered at all times, as a layout may use them any number of times.
    sgAvailableButtons->addItem(MakeRow(DividerId));
    sgAvailableButtons->addItem(MakeRow(SeparatorId));
    for (int id = 0; id < m_available.size(); ++id)
        if (!IsGapItem(m_available[id]) && !used.contains(id))
            sgAvailableButtons->addItem(MakeRow(id));
    SelectRow(sgAvailableButtons, selectedRow);
}

// The new item has no owner until the caller adds it to a list, which then deletes it on clear.
QListWidgetItem* TfrmCustomizeTlb::MakeRow(int id) const
{
    auto* item = new QListWidgetItem(GetColCaption(id));
    item->setData(IdRole, id);
    QFont font = sgCurrentButtons->font();
    // Negative ids are the gaps: they show in italics, the buttons in bold.
    font.setItalic(id < 0);
    font.setBold(id >= 0);
    item->setFont(font);
    return item;
}

void TfrmCustomizeTlb::UpdateButtons()
{
    const int row = SelectedRow(sgCurrentButtons);
    btnAddButtons->setEnabled(SelectedRow(sgAvailableButtons) >= 0);
    btnRemoveButtons->setEnabled(row >= 0);
    // The first row cannot go up nor the last one down, matching the bounds MoveSelected checks.
    btnMoveUp->setEnabled(row > 0);
    btnMoveDown->setEnabled(row >= 0 && row < sgCurrentButtons->count() - 1);
}

void TfrmCustomizeTlb::AddSelected()
{
    const int from = SelectedRow(sgAvailableButtons);
    if (from < 0)
        return;
    QList<int> ids = RowIds(sgCurrentButtons);
    // Before the selected row; after the last one when that or none is
    // selected.
    int at = SelectedRow(sgCurrentButtons);
    if (at < 0 || at == ids.size() - 1)
        at = int(ids.size());
    // With 5 rows and row 2 selected the new one becomes row 2 and the old one row 3; with row 4
    // selected it becomes row 5.
    ids.insert(at, RowId(sgAvailableButtons->item(from)));
    // The new row is selected, so the next add goes in front of it, or after it when it is the
    // last; adds at the end thus keep their order.
    ChangeCurrent(ids, at);
}

void TfrmCustomizeTlb::AddAll()
{
    // Replaces the layout rather than completing it: the order becomes that of m_available, with
    // the gaps it contains.
    ChangeCurrent(IdsOfItems(m_available), -1);
}

void TfrmCustomizeTlb::RemoveSelected()
{
    const int row = SelectedRow(sgCurrentButtons);
    if (row < 0)
        return;
    QList<int> ids = RowIds(sgCurrentButtons);
    ids.removeAt(row);
    // The same row number now selects the row that followed, or the new last one, so repeated
    // clicks remove row after row.
    ChangeCurrent(ids, row);
}

void TfrmCustomizeTlb::RemoveAll()
{
    ChangeCurrent({}, -1);
}

void TfrmCustomizeTlb::MoveSelected(int step)
{
    const int row = SelectedRow(sgCurrentButtons);
    QList<int> ids = RowIds(sgCurrentButtons);
    // Covers no selection and both ends: with 5 rows, row 4 and step 1 give 5, which is out of
    // range.
    if (row < 0 || row + step < 0 || row + step >= ids.size())
        return;
    ids.swapItemsAt(row, row + step);
    // The selection moves with the row, so repeated clicks carry it further.
    ChangeCurrent(ids, row + step);
}

void TfrmCustomizeTlb::ResetToDefault()
{
    // setChecked does not enable OK; the ChangeCurrent call below does.
    chkLargeIcons->setChecked(false);
    chkShowCaptions->setChecked(false);
    chkAutoWrap->setChecked(true);
    ChangeCurrent(IdsOfItems(m_defaults), -1);
}

void TfrmCustomizeTlb::FitToContents()
{
    // Both lists as wide as the widest caption in bold, at least ListWidth,
    // and tall enough for most of the buttons.
    QFont bold = sgCurrentButtons->font();
    // Button rows are drawn in bold, so measuring the plain font would come out too narrow.
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = 0;
    for (int id = 0; id < m_available.size(); ++id)
        widest = std::max(widest, metrics.horizontalAdvance(GetColCaption(id)));
    // With a 16 pixel scroll bar, a widest caption of 150 gives 190, while one of 90 gives 130 and
    // is raised to 140.
    const int listWidth = std::max(ListWidth, widest + ListMargin + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    for (QListWidget* list : {sgAvailableButtons, sgCurrentButtons}) {
        list->setFixedWidth(listWidth);
        list->setMinimumHeight(VisibleRows * list->sizeHintForRow(0) + 2 * list->frameWidth());
    }
    setMinimumSize(MinimumClientWidth, MinimumClientHeight);
    // Comes after the list sizes are set and before the move, which needs the final size to centre
    // the dialog.
    adjustSize();
    if (MainForm)
        move(MainForm->geometry().center() - rect().center());
}

TfrmCustomizeTlb* GetCustomizeTlbForm()
{
    return g_customizeTlb.Get();
}

void FreeCustomizeTlbForm()
{
    g_customizeTlb.Free();
}

bool CustomizeToolbar(const QStringList& available, const QStringList& defaults, QStringList& current, bool mini,
                      bool& largeIcons, bool& showCaptions, bool& autoWrap)
{
    TfrmCustomizeTlb* form = GetCustomizeTlbForm();
    if (!form->Prepare(available, defaults, current, mini, largeIcons, showCaptions, autoWrap))
        return false;
    // The reference parameters are still untouched here, so cancelling leaves the caller's values
    // as they were.
    if (form->exec() != QDialog::Accepted)
        return false;
    // The hidden form still holds its rows and boxes. The layout can be empty, after Remove All
    // for instance, and the answer is still true.
    current = form->CurrentLayout();
    largeIcons = form->chkLargeIcons->isChecked();
    showCaptions = form->chkShowCaptions->isChecked();
    autoWrap = form->chkAutoWrap->isChecked();
    return true;
}
