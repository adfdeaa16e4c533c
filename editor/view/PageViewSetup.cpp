// The page view joined to the window: its row painter, its mouse, resize
// and scroll hooks, its context menu, the zoom button's popup, and the
// "View" page's commands with their update rules.
#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QMenu>
#include <functional>
#include <tuple>

#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/view/PageView.h"
#include "editor/view/ViewPaint.h"
#include "editor/window/WindowParts.h"
#include "foundation/desktop/MainFormServices.h"
#include "platform/widgets/ActionList.h"
#include "ui_TfrmDocViewer.h"

namespace {

void SetIcon(QAction* Action, const char* Name)
{
    // The name is the bare file name within the resources: "zoom-in" gives
    // ":/editor/icons/zoom-in.svg".
    Action->setIcon(QIcon(QStringLiteral(":/editor/icons/%1.svg").arg(QLatin1String(Name))));
}

}  // namespace

// Has to run before RegisterPageViewActions, which reads the action pointers set here and walks
// the entries of pmZoom.
void TfrmDocViewer::SetUpPageView()
{
    actViewPrintView = m_ui->actViewPrintView;
    actViewDraftView = m_ui->actViewDraftView;
    pmiZoomWidth = m_ui->pmiZoomWidth;
    pmiZoomPage = m_ui->pmiZoomPage;
    SetIcon(actViewPrintView, "print-view");
    SetIcon(actViewDraftView, "simple-view");
    SetIcon(m_ui->actZoom, "zoom");
    SetIcon(m_ui->actZoomPageWidth, "page-width");
    SetIcon(m_ui->actZoomIn, "zoom-in");
    SetIcon(m_ui->actZoomOut, "zoom-out");
    pmPreview = NewMenu(this, "pmPreview");
    pmZoom = NewMenu(this, "pmZoom");
    // The percentages show as a choice of one, or of none at a zoom
    // between them.
    auto* percentages = new QActionGroup(pmZoom);
    percentages->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* item : {m_ui->pmiZoom50, m_ui->pmiZoom75, m_ui->pmiZoom100, m_ui->pmiZoom125, m_ui->pmiZoom150,
                          m_ui->pmiZoom200, m_ui->pmiZoom400}) {
        // The group makes the items exclude each other, the menu shows them; the order of the list
        // is their order in the menu.
        percentages->addAction(item);
        pmZoom->addAction(item);
    }
    pmZoom->addSeparator();
    // The two fit entries stay outside the group, so checking a percentage does not uncheck them
    // by itself.
    pmZoom->addAction(pmiZoomWidth);
    pmZoom->addAction(pmiZoomPage);
    connect(pmZoom, &QMenu::aboutToShow, this, [this] { pmZoomPopup(); });

    // The painter hands back the caret's place as it paints the caret's
    // line, and the view's own bar follows it.
    lstPreview->SetRowPainter([this](TCanvas& Canvas, int Row, const QRect& Cell) {
        // Called for each row inside the view's paint. The document is fetched anew each time, so
        // the painter need not be set again when another becomes current.
        const TRowPaint painted = PaintViewRow(*GetCurrentDocument(), Canvas, SimpleView, Row, Cell,
                                               MainFormServices().MainFormActive());
        // Rows that hand back no caret leave CaretRect alone, or a later row of the same paint
        // would wipe the place just found.
        if (painted.Caret)
            CaretRect = *painted.Caret;
        if (painted.Line)
            UpdateCaret();
    });
    connect(lstPreview, &TPageView::MouseDown, this,
            [this](Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
                lstPreviewMouseDown(Button, Shift, X, Y);
            });
    connect(lstPreview, &TPageView::DoubleClicked, this, [this] { lstPreviewDblClick(); });
    connect(lstPreview, &TPageView::Resized, this, [this] {
        // ApplyPreviewFrame holds this flag while it switches scroll bars. Without the test, the
        // resize that causes would start a second refresh inside the running one.
        if (!m_previewRefreshing)
            ViewChanged();
    });
    // The bar's x is a viewport coordinate, so a sideways scroll leaves the stored one out of
    // date.
    connect(lstPreview, &TPageView::Scrolled, this, [this] { UpdateCaret(); });
    connect(lstPreview, &TPageView::ContextMenuKey, this, [this](const QPoint& Place) {
        if (!pmPreview->isEmpty())
            pmPreview->popup(lstPreview->viewport()->mapToGlobal(Place));
    });
}

void TfrmDocViewer::RegisterPageViewActions()
{
    // Builds the update rule of one view command. Simple is captured by value because the rule
    // outlives this call. With SimpleView true, checkedIn(true) checks its action and
    // checkedIn(false) unchecks its own.
    const auto checkedIn = [this](bool Simple) {
        return [this, Simple](QAction* Action) {
            Action->setEnabled(true);
            Action->setChecked(SimpleView == Simple);
        };
    };
    const std::tuple<QAction*, std::function<void()>, TActionList::TUpdate> commands[] = {
        {actViewPrintView, [this] { TogglePrintView(); }, checkedIn(false)},
        {actViewDraftView, [this] { TogglePrintView(); }, checkedIn(true)},
        {m_ui->actZoomPageWidth, [this] { ZoomToWidth(); }, AlwaysEnabled},
        {m_ui->actZoomIn, [this] { btnZoomInClick(); }, AlwaysEnabled},
        {m_ui->actZoomOut, [this] { btnZoomOutClick(); }, AlwaysEnabled},
        {pmiZoomWidth, [this] { ZoomToWidth(); }, nullptr},
        {pmiZoomPage, [this] { pmiZoomPageClick(); }, nullptr},
    };
    for (const auto& [action, handler, update] : commands)
        aclDocViewForm.Add(action, handler, update);
    // The percentages are told by a positive "Tag" property; an entry without one, such as the
    // separator, reads as 0 and is passed over. The item is captured by value, as the loop
    // variable is gone when the command runs.
    for (QAction* item : pmZoom->actions())
        if (item->property("Tag").toInt() > 0)
            aclDocViewForm.Add(item, [this, item] { ZoomClick(item); });
}
