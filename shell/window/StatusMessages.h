#pragma once
// The status bar's text for a message.
#include <QString>

// " " + text without its leading and trailing characters of code 32 or
// less. Only ASCII blanks and controls go: other spaces (U+3000, U+00A0)
// stay, so this is not QString::trimmed.
QString StatusBarText(const QString& text);
