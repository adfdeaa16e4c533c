/*
 * Builds a frameless, stay-on-top logo window, sized and centred once in its constructor. The
 * functions below reach the single instance in g_splash, which is dropped either by Release or by
 * Free.
 */
#include "shell/windows/SplashForm.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/values/Color.h"
#include "platform/widgets/SingleForm.h"
#include "shell/startup/MainWindowIcon.h"
#include "ui_TfrmSplash.h"

namespace {

// The frame around the logo: red 236, green 233, blue 216.
constexpr TColor kSplashFrameColor = 14215660;

TSingleForm<TfrmSplash> g_splash;

}  // namespace

TfrmSplash::TfrmSplash(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), ui(std::make_unique<Ui::TfrmSplash>())
{
    ui->setupUi(this);
    QPalette palette = ui->pnlSplash->palette();
    palette.setColor(QPalette::Window, TColorToQColor(kSplashFrameColor));
    ui->pnlSplash->setPalette(palette);
    ui->imgLogo->setPixmap(BrushwellPicture(QStringLiteral("brushwell-logo"), QSize(200, 175), devicePixelRatioF()));
    // Has to come before the centring, which reads the final size from rect().
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centred in the area left free by panels: a 200 wide window on an area 1000 wide starts
        // 400 from its left.
        QRect frame = rect();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

// Defined where Ui::TfrmSplash is complete, as unique_ptr needs for deleting it.
TfrmSplash::~TfrmSplash() = default;

TfrmSplash* GetSplashForm()
{
    return g_splash.Get();
}

void ReleaseSplashForm()
{
    g_splash.Release();
}

void FreeSplashForm()
{
    g_splash.Free();
}

bool SplashFormExists()
{
    return g_splash.Exists();
}
