#include "platform/desktop/InputBox.h"

namespace {

TInputBoxHandler g_default;   // empty: no windows, nothing confirmed
TInputBoxHandler g_handler;   // empty: the default

}  // namespace

bool InputQuery(QWidget* owner, const QString& Caption, const QString& Prompt, QString& Value)
{
    if (g_handler)
        return g_handler(owner, Caption, Prompt, Value);
    return g_default && g_default(owner, Caption, Prompt, Value);
}

void SetInputBoxHandler(TInputBoxHandler handler)
{
    g_handler = std::move(handler);
}

void SetDefaultInputBoxHandler(TInputBoxHandler handler)
{
    g_default = std::move(handler);
}
