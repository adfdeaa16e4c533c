#pragma once
// Presses the progress window's Cancel button once its bar has moved, from
// a timer that runs while a long operation lets events through.
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "dictionary/dialogs/ProgressForm.h"

class TCancelOnProgress {
public:
    TCancelOnProgress()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            TfrmProgress* form = GetProgressForm();
            if (form->prbProgress->value() >= 1) {
                form->btnCancel->click();
                m_timer.stop();
            }
        });
        m_timer.start(0);
    }
    ~TCancelOnProgress() { m_timer.stop(); }
    TCancelOnProgress(const TCancelOnProgress&) = delete;
    TCancelOnProgress& operator=(const TCancelOnProgress&) = delete;

private:
    QTimer m_timer;
};
