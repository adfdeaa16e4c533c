#pragma once
// The program's own window for the local help pages, for a desktop that
// cannot open them (no browser): the HTML pages in a text browser, links
// between them followed, Back and Forward, one window reused for every
// page. Addresses outside the help pages go to the desktop.
#include <QUrl>
#include <QWidget>

class QKeyEvent;
class QTextBrowser;
class QToolButton;

class THelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* parent = nullptr);

    void ShowPage(const QUrl& page);
    // Within the available area of the screen it opens on, frame and all:
    // centred there before it first shows, moved only as far as needed
    // after.
    void FitToScreen();
    QTextBrowser* Browser() const { return m_browser; }
    QToolButton* BackButton() const { return m_back; }
    QToolButton* ForwardButton() const { return m_forward; }

protected:
    // Escape closes the window, as it does the program's other windows.
    void keyPressEvent(QKeyEvent* event) override;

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
