// The status bar: temporary messages and the cancel click.
#include "shell/window/StatusMessages.h"

#include <QLabel>
#include <QTimer>

#include "foundation/Global.h"
#include "shell/Main.h"

QString StatusBarText(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 32)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 32)
        --last;
    return QLatin1Char(' ') + text.mid(first, last - first);
}

void TMainForm::ShowStatusMessage(const QString& text, int timeout)
{
    tmStatBar->stop();
    lblStatus->setText(StatusBarText(text));
    tmStatBar->setInterval(timeout);
    if (timeout > 0 && !text.isEmpty())
        tmStatBar->start();
}

void TMainForm::tmStatBarTimer()
{
    lblStatus->setText(QStringLiteral(" "));
    tmStatBar->stop();
}

QString TMainForm::StatusText() const
{
    return lblStatus->text();
}

void TMainForm::UserCancelOnClick()
{
    ProgressCancelled = true;
}
