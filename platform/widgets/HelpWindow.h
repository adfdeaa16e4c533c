#pragma once
// The program's own window for the local help pages, for a desktop that
// cannot open them (no browser): the HTML pages in a text browser, links
// between them followed, Back and Forward, one window reused for every
// page. Addresses outside the help pages go to the desktop.
#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

class THelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* parent = nullptr);

    void ShowPage(const QUrl& page);
    QTextBrowser* Browser() const { return m_browser; }
    QToolButton* BackButton() const { return m_back; }
    QToolButton* ForwardButton() const { return m_forward; }

private:
    void FollowLink(const QUrl& link);

    QTextBrowser* m_browser;
    QToolButton* m_back;
    QToolButton* m_forward;
};

// The one help window, made on first use; shows Page and raises it. True
// when the page could be read.
bool ShowHelpWindowPage(const QUrl& Page);
// The window made so far, or nullptr; shutdown and tests free it.
THelpWindow* ExistingHelpWindow();
void FreeHelpWindow();
