// The full view of the main window and its stored geometry. The mini view
// joins later; until then the window is always in the full view.
#include <QGuiApplication>
#include <QFontMetrics>
#include <QScreen>
#include <algorithm>

#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "foundation/settings/SettingsAccess.h"
#include "shell/Main.h"
#include "ui_TMainForm.h"

namespace {

constexpr int kDefaultClientHeight = 369;

QRect VirtualDesktop()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect(0, 0, 1024, 768);
}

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

int TMainForm::SearchPanelWidth() const
{
    // The search box shows its prompt whole and grows with the window.
    const QFontMetrics metrics(ui->edtSearchText->font());
    const int prompt = metrics.horizontalAdvance(ui->edtSearchText->placeholderText()) + 24
                       + ui->btnSearch->sizeHint().width();
    return std::clamp(width() * 22 / 100, std::max(170, prompt), std::max(std::max(170, prompt), 420));
}

void TMainForm::LineUpSearchPanel()
{
    if (IsMiniView)
        return;
    const int panel = SearchPanelWidth();
    ui->pnlTopLeft->setFixedWidth(panel);
    // The index lists below line up with the search box.
    ui->splBottom->setSizes({panel, std::max(1, ui->splBottom->width() - panel)});
}

void TMainForm::SetMiniView(bool mini)
{
    if (mini)
        return;   // the mini view is not built yet
    ViewChanging = true;
    if (AppInitialized && !IsMiniView)
        SaveFullViewGeometry();
    IsMiniView = false;
    ui->stbMain->show();
    ui->pnlBottom->show();
    ui->pnlMoveBW->hide();
    ui->pnlResizeBW->hide();
    ui->splBottom->setStretchFactor(0, 0);
    ui->splBottom->setStretchFactor(1, 1);
    RestoreFullViewGeometry();
    LineUpSearchPanel();
    ViewChanging = false;
}

void TMainForm::SaveFullViewGeometry()
{
    if (IsMiniView || AppMinimized || windowState() != Qt::WindowNoState)
        return;
    StoreFullViewGeometry(geometry());
}

void TMainForm::StoreFullViewGeometry(const QRect& client)
{
    // Left and Top name the frame's corner, Width and Height the client
    // area, as the settings file has always stored them.
    const QPoint frameOffset = geometry().topLeft() - pos();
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
        height = kDefaultClientHeight;
    if (options->GetMainFormWidth() == SettingDefault<skMainFormWidth>()
        && options->GetMainFormHeight() == SettingDefault<skMainFormHeight>()) {
        const QSize first = FirstWindowSize();
        width = std::max(first.width(), minimumSizeHint().width());
        height = first.height();
    }
    resize(width, height);
    const QRect desktop = VirtualDesktop();
    const QSize frame = frameGeometry().size();
    const int top = std::clamp(options->GetMainFormTop(), desktop.top(),
                               desktop.top() + std::max(0, desktop.height() - frame.height()));
    const int left = std::clamp(options->GetMainFormLeft(), desktop.left(),
                                desktop.left() + std::max(0, desktop.width() - frame.width()));
    move(left, top);
    ui->pnlClient->setMinimumSize(285, 217);
}
