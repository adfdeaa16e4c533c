#include "platform/desktop/InputBox.h"

#include <QInputDialog>

namespace {

bool ShowInputDialog(QWidget* owner, const QString& Caption, const QString& Prompt, QString& Value)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(owner, Caption, Prompt, QLineEdit::Normal, Value, &ok);
    if (ok)
        Value = answer;
    return ok;
}

TInputBoxHandler g_handler = ShowInputDialog;

}  // namespace

bool InputQuery(QWidget* owner, const QString& Caption, const QString& Prompt, QString& Value)
{
    return g_handler(owner, Caption, Prompt, Value);
}

void SetInputBoxHandler(TInputBoxHandler handler)
{
    g_handler = handler ? std::move(handler) : TInputBoxHandler(ShowInputDialog);
}
