#pragma once
// Captions carry their Alt+letter mnemonic as a "&" before the letter, and
// a "&" of the text as "&&". Where a caption is shown as plain text (a
// message, a list), the marks go.
#include <QString>

// The caption as read: "Save &As..." gives "Save As...", "R&&D" gives "R&D".
QString WithoutMnemonic(const QString& Caption);
