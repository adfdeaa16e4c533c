#pragma once
// The input box as a QInputDialog with one line of text.
#include <QString>

class QWidget;

// True when the user pressed OK; Value then holds the text.
bool ShowInputDialog(QWidget* owner, const QString& Caption, const QString& Prompt, QString& Value);
