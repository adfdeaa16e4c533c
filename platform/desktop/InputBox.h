#pragma once
// A one-line input box: a caption, a prompt and a value the user may change.
// The default shows QInputDialog; tests install their own handler so that
// no test waits on a modal box.
#include <QString>

#include <functional>

class QWidget;

// True when the user confirmed the box; Value then holds the answer (it is
// left alone otherwise).
bool InputQuery(QWidget* owner, const QString& Caption, const QString& Prompt, QString& Value);

using TInputBoxHandler =
    std::function<bool(QWidget* owner, const QString& Caption, const QString& Prompt, QString& Value)>;
// An empty handler restores the QInputDialog one.
void SetInputBoxHandler(TInputBoxHandler handler);
