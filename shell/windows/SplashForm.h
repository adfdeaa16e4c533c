#pragma once
// The splash window: the logo on a plain frame, shown while the main window
// is created and released by its first show or activation.
#include <QWidget>
#include <memory>

namespace Ui {
class TfrmSplash;
}

class TfrmSplash : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent = nullptr);
    ~TfrmSplash() override;

    std::unique_ptr<Ui::TfrmSplash> ui;
};

// The splash window, created (hidden, centred on the screen) on first call.
TfrmSplash* GetSplashForm();
// Frees the window once pending events are handled and forgets it.
void ReleaseSplashForm();
// Shutdown: destroys a window still held, at once.
void FreeSplashForm();
// Whether a window is held.
bool SplashFormExists();
