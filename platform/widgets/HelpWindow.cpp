/*
 * Shows local HTML help pages in one shared window and hands other addresses to the desktop.
 * ShowHelpWindowPage checks the file, gets the window from g_window, loads the page, then places
 * and shows it. From there the browser's history drives the Back and Forward buttons, while each
 * clicked link passes through FollowLink. The free functions at the end all work on the same
 * g_window holder.
 */
#include "platform/widgets/HelpWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/desktop/DesktopOpener.h"
#include "platform/text/Translation.h"
#include "platform/widgets/SingleForm.h"

namespace {

TSingleForm<THelpWindow> g_window;

}  // namespace

THelpWindow::THelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this)), m_back(new QToolButton(this)),
      m_forward(new QToolButton(this))
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(_("Brushwell Help"));
    m_back->setText(_("Back"));
    m_forward->setText(_("Forward"));
    // There is no history yet; the browser's availability signals connected below switch these
    // buttons from here on.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    // Links are followed here, so that pages outside the help go to the
    // desktop instead of into this window.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &THelpWindow::FollowLink);
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    resize(720, 560);
}

void THelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void THelpWindow::FitToScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame the window manager adds (known once shown; a title bar's
    // worth before).
    const QRect frame = frameGeometry();
    const QMargins margins = isVisible() && frame != geometry()
                                 ? QMargins(geometry().left() - frame.left(), geometry().top() - frame.top(),
                                            frame.right() - geometry().right(), frame.bottom() - geometry().bottom())
                                 : QMargins(0, 32, 0, 0);
    // On a 1920x1080 area not yet shown, room starts at top 32 and is 1048 high, so a 720x560
    // window is centred at 600, 276.
    const QRect room = area.marginsRemoved(margins);
    const QSize size = this->size().boundedTo(room.size());
    QRect placed(geometry().topLeft(), size);
    if (!isVisible())
        placed.moveCenter(room.center());
    // QRect::right() is left + width - 1, hence the + 1: with room 0 to 1919 and a width of 720,
    // the largest left is 1200. Bounding the size to the room first keeps the upper limit from
    // falling below the lower one.
    placed.moveLeft(std::clamp(placed.left(), room.left(), room.right() + 1 - size.width()));
    placed.moveTop(std::clamp(placed.top(), room.top(), room.bottom() + 1 - size.height()));
    setGeometry(placed);
}

void THelpWindow::ShowPage(const QUrl& page)
{
    m_browser->setSource(page);
}

void THelpWindow::FollowLink(const QUrl& link)
{
    // A relative link counts from the page now shown. A local target that is not an existing file
    // matches neither branch, so the current page stays.
    const QUrl target = m_browser->source().resolved(link);
    if (target.isLocalFile() && QFileInfo(target.toLocalFile()).isFile())
        m_browser->setSource(target);
    else if (!target.isLocalFile())
        OpenDesktopUrl(target);
}

bool ShowHelpWindowPage(const QUrl& Page)
{
    if (!Page.isLocalFile() || !QFileInfo(Page.toLocalFile()).isFile())
        return false;
    THelpWindow* window = g_window.Get();
    window->ShowPage(Page);
    // Placed before show(), while isVisible() is still false on first use, so that the window gets
    // centred.
    window->FitToScreen();
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

THelpWindow* ExistingHelpWindow()
{
    return g_window.Existing();
}

void FreeHelpWindow()
{
    g_window.Free();
}
