#pragma once
// Answers the Customize Field Details dialog once it is open, so that a
// test goes through its exec() without waiting on the user.
#include <QTimer>
#include <functional>

#include "shell/insert/CustomizeFieldForm.h"

inline void WhenCustomizeFieldShown(std::function<void(TfrmCustomizeField*)> answer)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        TfrmCustomizeField* dialog = GetCustomizeFieldForm();
        if (!dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        answer(dialog);
    });
    timer->start(10);
}
