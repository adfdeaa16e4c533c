/*
 * Passes each query to the installed handler or else to the default one; with neither, the query
 * returns false and Value stays as the caller set it.
 */
#include "platform/desktop/InputBox.h"

namespace {

TInputBoxHandler g_defaultInputBox;   // empty: no windows, nothing confirmed
TInputBoxHandler g_inputBoxHandler;   // empty: the default

}  // namespace

bool InputQuery(QWidget* owner, const QString& Caption, const QString& Prompt, QString& Value)
{
    // An installed handler's refusal is final: the default is not asked after it.
    if (g_inputBoxHandler)
        return g_inputBoxHandler(owner, Caption, Prompt, Value);
    return g_defaultInputBox && g_defaultInputBox(owner, Caption, Prompt, Value);
}

void SetInputBoxHandler(TInputBoxHandler handler)
{
    g_inputBoxHandler = std::move(handler);
}

void SetDefaultInputBoxHandler(TInputBoxHandler handler)
{
    g_defaultInputBox = std::move(handler);
}
