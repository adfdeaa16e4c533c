#pragma once
// The welcome window: links into the help pages, shown at the first
// activation of the main window (unless turned off) and from the Help menu.
// It comes up in front of the main window, its owner, with the focus, so
// that Escape closes it at once; the focus then goes back to the search
// box.
#include <QWidget>
#include <memory>

namespace Ui {
class TfrmWelcome;
}

class TfrmWelcome : public QWidget {
    Q_OBJECT
public:
    explicit TfrmWelcome(QWidget* parent = nullptr);
    ~TfrmWelcome() override;

    // The box says "do not show": the negation goes into the settings.
    void chkDontShowWelcomeHelpClick();
    // A link names a help topic.
    void lblWelcomeMainAnchorClick(const QString& anchor);

    std::unique_ptr<Ui::TfrmWelcome> ui;

protected:
    void showEvent(QShowEvent* event) override;
    // Escape closes the window; the focus goes back to the search box.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
};

// The welcome window, created on first call (and anew after a release).
TfrmWelcome* GetWelcomeForm();
// Shows the welcome window in front with the focus.
void ShowWelcomeForm();
// Frees the window once pending events are handled and forgets it.
void ReleaseWelcomeForm();
// Shutdown: destroys a window still held, at once.
void FreeWelcomeForm();
bool WelcomeFormExists();

// The welcome text, in the labels' small HTML.
extern const char* const WelcomeHtml;
