// Switching between the full and the mini view, and the full view's stored
// geometry. The mini view's geometry and its folding are in MiniView.cpp.
#include <QApplication>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "foundation/settings/SettingsAccess.h"
#include "shell/Main.h"
#include "shell/lookup/IndexFonts.h"
#include "shell/views/FirstViewSize.h"
#include "shell/views/FramePlace.h"
#include "shell/views/ViewGeometry.h"
#include "shell/windows/WelcomeForm.h"
#include "ui_TMainForm.h"

namespace {

QRect AvailableScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The first window (no size stored but the table's defaults) fits the
// screen: the three lists and a few result rows with their definitions.
QSize FirstWindowSize()
{
    const QRect screen = AvailableScreen();
    return {std::clamp(screen.width() * 6 / 10, std::min(900, screen.width() - 40), screen.width() - 40),
            std::clamp(screen.height() * 6 / 10, std::min(560, screen.height() - 80), screen.height() - 80)};
}

}  // namespace

QSize FirstFullViewSize(const QWidget& Window)
{
    const QSize first = FirstWindowSize();
    return {std::max(first.width(), Window.minimumSizeHint().width()), first.height()};
}

QRect VirtualDesktop()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect(0, 0, 1024, 768);
}

int TMainForm::SearchPromptWidth() const
{
    // The box takes the font of the page it searches: the prompt gets the
    // room of the wider, so that the panels keep their widths whichever
    // page a search turned to.
    const QString text = ui->edtSearchText->placeholderText();
    const int widest = std::max(QFontMetrics(IndexTextFont(true)).horizontalAdvance(text),
                                QFontMetrics(IndexTextFont(false)).horizontalAdvance(text));
    const int prompt = widest + 24 + ui->btnSearch->sizeHint().width();
    return std::clamp(prompt, ui->pnlTopLeft->minimumWidth(), ui->pnlTopLeft->maximumWidth());
}

int TMainForm::ListTabsWidth() const
{
    // The tabs at their own width leave their captions no room to breathe:
    // half a line more on either side of each.
    const QTabBar* tabs = ui->pgcWordLists->tabBar();
    const QMargins margins = ui->pnlBottomLeft->layout()->contentsMargins();
    return tabs->sizeHint().width() + tabs->count() * tabs->fontMetrics().height() + margins.left()
           + margins.right() + 2 * ui->pgcWordLists->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

int TMainForm::SearchPanelWidth() const
{
    // The search box shows its prompt whole, within the panel's limits.
    return std::clamp(std::max(FullSearchPanelWidth, SearchPromptWidth()), ui->pnlTopLeft->minimumWidth(),
                      ui->pnlTopLeft->maximumWidth());
}

// The search box's width, in the top row's splitter.
void TMainForm::SetSearchPanelWidth(int width)
{
    // The splitter divides its own laid-out width, not the last view's.
    layout()->activate();
    ui->splTop->setSizes({width, std::max(1, ui->splTop->width() - width)});
}

void TMainForm::LineUpSearchPanel()
{
    // The index lists below start where the search box starts and end
    // where it ends.
    layout()->activate();
    const int grip = IsMiniView ? ui->pnlMoveBW->width() + ui->layTop->spacing() : 0;
    const int topBorder = ui->pnlTop->frameWidth() + ui->layTop->contentsMargins().left();
    const int lists = LinedUpListsWidth(ui->splTop->sizes().value(0), topBorder, grip,
                                        ui->layBottom->contentsMargins().left());
    ui->splBottom->setSizes({lists, std::max(1, ui->splBottom->width() - lists)});
}

void TMainForm::SetMiniView(bool mini)
{
    if (mini == IsMiniView && AppInitialized)
        return;
    ViewChanging = true;
    if (IsMiniView) {
        if (MiniViewExpanded)
            CollapseMiniView();
        SaveMiniViewGeometry();
    } else if (AppInitialized) {
        LeaveFullView();
    }
    ui->pnlClient->setMinimumSize(0, 0);
    setMinimumSize(0, 0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    IsMiniView = mini;
    MiniViewExpanded = false;
    if (mini)
        EnterMiniView();
    else
        EnterFullView();
    IgnoreNextTabChange = true;
    // Only a page change the switch itself makes is passed over: a flag
    // left standing swallowed the user's next one (Chinese typed over a
    // Pinyin search kept the Latin font and no search ran).
    QTimer::singleShot(0, this, [this] { IgnoreNextTabChange = false; });
    ViewChanging = false;
}

// The full view stores its normal geometry; a maximized window leaves its
// state first, or the strip would be maximized too.
void TMainForm::LeaveFullView()
{
    FullViewMaximized = isMaximized();
    if (!FullViewMaximized) {
        SaveFullViewGeometry();
        return;
    }
    if (!AppMinimized && normalGeometry().isValid())
        StoreFullViewGeometry(normalGeometry());
    setWindowState(windowState() & ~Qt::WindowMaximized);
}

void TMainForm::EnterMiniView()
{
    ReleaseWelcomeForm();
    hide();
    // A search in view stays in view: the strip comes unfolded.
    MiniViewExpanded = SearchShowing();
    ui->pnlBottom->setHidden(!MiniViewExpanded);
    menuBar()->hide();
    ui->stbMain->hide();
    ui->pnlMoveBW->show();
    ui->pnlResizeBW->show();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    ApplyViewToolbar(true);
    RestoreMiniViewGeometry();
    LineUpSearchPanel();
    show();
    TakeFocusAfterSwitch();
}

// The switched window is where the user types next.
void TMainForm::TakeFocusAfterSwitch()
{
    activateWindow();
    ui->edtSearchText->setFocus();
    // The window manager may give the focus back before Qt has taken it
    // away for the hiding: Qt's window then keeps the focus throughout,
    // and its widgets, deactivated by the hiding, would never hear of
    // their window's activation, with no widget focused. They hear of it
    // here.
    if (QGuiApplication::focusWindow() == windowHandle() && QApplication::activeWindow() != this) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(this);
        QT_WARNING_POP
    }
}

void TMainForm::EnterFullView()
{
    if (FirstActivationDone)
        hide();
    ui->pnlBottom->show();
    ui->stbMain->show();
    ui->pnlMoveBW->hide();
    ui->pnlResizeBW->hide();
    menuBar()->show();
    setWindowFlags(Qt::Window | (GetOptions()->GetAlwaysOnTop() ? Qt::WindowStaysOnTopHint : Qt::Widget));
    ui->splBottom->setStretchFactor(0, 0);
    ui->splBottom->setStretchFactor(1, 1);
    ui->splTop->setStretchFactor(0, 0);
    ui->splTop->setStretchFactor(1, 1);
    ApplyViewToolbar(false);
    RestoreFullViewGeometry();
    if (FullViewMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    FullViewMaximized = false;
    SetSearchPanelWidth(SearchPanelWidth());
    LineUpSearchPanel();
    if (FirstActivationDone) {
        show();
        TakeFocusAfterSwitch();
    }
}

void TMainForm::SaveFullViewGeometry()
{
    if (IsMiniView || AppMinimized || windowState() != Qt::WindowNoState)
        return;
    StoreFullViewGeometry(QRect(FramePosition(*this) + FrameCornerToClient(*this), size()));
}

void TMainForm::StoreFullViewGeometry(const QRect& client)
{
    // Left and Top name the frame's corner, Width and Height the client
    // area, as the settings file has always stored them.
    const QPoint frameOffset = FrameCornerToClient(*this);
    TBWOptions* options = GetOptions();
    options->SetMainFormTop(client.top() - frameOffset.y());
    options->SetMainFormLeft(client.left() - frameOffset.x());
    options->SetMainFormWidth(client.width());
    options->SetMainFormHeight(client.height());
}

void TMainForm::RestoreFullViewGeometry()
{
    if (IsMiniView || windowState() != Qt::WindowNoState)
        return;
    TBWOptions* options = GetOptions();
    ui->pnlClient->setMaximumHeight(QWIDGETSIZE_MAX);
    int width = std::max(options->GetMainFormWidth(), minimumSizeHint().width());
    int height = options->GetMainFormHeight();
    if (height <= 0)
        height = DefaultFullClientHeight;
    // At the first start (nothing stored but the defaults) the window fits
    // the screen instead.
    if (!AppInitialized && options->GetMainFormWidth() == SettingDefault<skMainFormWidth>()
        && options->GetMainFormHeight() == SettingDefault<skMainFormHeight>()) {
        const QSize first = FirstFullViewSize(*this);
        width = first.width();
        height = first.height();
    }
    resize(width, height);
    const QSize frame = frameGeometry().size();
    MoveFrameTo(*this, ClampIntoDesktop({options->GetMainFormLeft(), options->GetMainFormTop()}, frame, VirtualDesktop()));
    ui->pnlClient->setMinimumSize(285, 217);
}
