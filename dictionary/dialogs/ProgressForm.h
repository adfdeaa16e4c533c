#pragma once
// The shared progress window of long operations: a percentage, a bar and a
// Cancel button that sets ProgressCancelled. One window at a time, created
// on first use and released after each operation. It is the engine's
// progress display (dictionary/progress/ProgressDisplay.h) once
// InstallDictionaryUi has installed it.
#include <QWidget>

#include <memory>

#include "dictionary/progress/ProgressDisplay.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace Ui {
class TfrmProgress;
}

class TfrmProgress : public QWidget, public TProgressDisplay {
    Q_OBJECT
public:
    explicit TfrmProgress(QWidget* parent = nullptr);
    ~TfrmProgress() override;

    void setWindowTitle(const QString& Caption) override { QWidget::setWindowTitle(Caption); }
    // Shows Value (1..100) as the bar position and "Value%"; other values
    // and a repeated value change nothing. With ProcessMessages, pending
    // events run afterwards (so Cancel can be pressed).
    void SetProgress(int Value, bool ProcessMessages) override;
    void ClearProgress() override;
    void SetLabel(const QString& Text) override;
    // Centres the window's frame over the rectangle (never at a negative
    // position) and shows it modeless.
    void ShowProgressCentered(int Left, int Top, int Width, int Height) override;
    void ShowProgress() override { show(); }
    void HideProgress() override { hide(); }
    QObject* DisplayObject() override { return this; }

    QLabel* lblProgress = nullptr;
    QProgressBar* prbProgress = nullptr;
    QPushButton* btnCancel = nullptr;

public Q_SLOTS:
    void btnCancelClick();

protected:
    void showEvent(QShowEvent* event) override;
    // A longer title (a page count) widens the window, so that the window
    // manager shows the title whole.
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void EnsureSized();
    void DrawWhenShown();

    std::unique_ptr<Ui::TfrmProgress> m_ui;
    bool m_sized = false;
};

// The window, created (hidden) on first call.
TfrmProgress* GetProgressForm();
// Releases the window, if any, once the current event is handled, and
// forgets it: the next GetProgressForm creates a new one.
void FreeProgressForm();
// Shutdown: destroys a window that still exists, at once.
void FinalizeProgressForm();
