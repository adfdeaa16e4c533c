#pragma once
// The sources a paste may take its words from, as the "Paste Special"
// dialog offers them under "Clipboard Source".
#include <QtGlobal>

enum : quint8 {
    poAutomatic = 0,             // the internal words while the clipboard holds their text, else the text
    poInternal = 1,              // "Brushwell clipboard": the internal words only
    poPlainAuto = 2,             // the text, its divisions judged by IsWordDividedText
    poPlainSegmented = 3,        // the text, its blanks kept as word divisions
    poPlainUnsegmented = 4,      // the text, divided by the dictionary
    poPlainIgnoreSegments = 5,   // the text without its blanks, divided by the dictionary
};
