#pragma once
// A one-line input box: a caption, a prompt and a value the user may change.
// The window library installs QInputDialog as the default
// (platform/widgets/InputDialog.h); without it no box can be answered and
// every query counts as not confirmed. Tests install their own handler so
// that no test waits on a modal box.
#include <QString>

#include <functional>

class QWidget;

// True when the user confirmed the box; Value then holds the answer (it is
// left alone otherwise).
bool InputQuery(QWidget* owner, const QString& Caption, const QString& Prompt, QString& Value);

using TInputBoxHandler =
    std::function<bool(QWidget* owner, const QString& Caption, const QString& Prompt, QString& Value)>;
// An empty handler restores the default one.
void SetInputBoxHandler(TInputBoxHandler handler);
// The handler that an empty one restores; empty: the windowless default,
// which confirms nothing.
void SetDefaultInputBoxHandler(TInputBoxHandler handler);
