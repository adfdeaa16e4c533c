/*
 * Asks for one line of text, starting from Value, which is overwritten only after OK.
 */
#include "platform/widgets/InputDialog.h"

#include <QInputDialog>

bool ShowInputDialog(QWidget* owner, const QString& Caption, const QString& Prompt, QString& Value)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(owner, Caption, Prompt, QLineEdit::Normal, Value, &ok);
    if (ok)
        Value = answer;
    return ok;
}
