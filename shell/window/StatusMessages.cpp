// The status bar: temporary messages and the cancel click.
#include "shell/window/StatusMessages.h"

#include <QLabel>
#include <QTimer>

#include "foundation/Global.h"
#include "foundation/text/TextConvert.h"
#include "shell/Main.h"

QString StatusBarText(const QString& text)
{
    return QLatin1Char(' ') + TrimBlanksAndControls(text);
}

void TMainForm::ShowStatusMessage(const QString& text, int timeout)
{
    // Stopped first, so that an earlier message's timeout cannot wipe the new text.
    tmStatBar->stop();
    lblStatus->setText(StatusBarText(text));
    tmStatBar->setInterval(timeout);
    // With a timeout of 0 or less the message stays until another replaces it.
    if (timeout > 0 && !text.isEmpty())
        tmStatBar->start();
}

void TMainForm::tmStatBarTimer()
{
    // The same single blank that StatusBarText gives for an empty text.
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
