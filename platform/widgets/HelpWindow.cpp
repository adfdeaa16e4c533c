#include "platform/widgets/HelpWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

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

void THelpWindow::ShowPage(const QUrl& page)
{
    m_browser->setSource(page);
}

void THelpWindow::FollowLink(const QUrl& link)
{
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
