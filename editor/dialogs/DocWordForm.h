#pragma once
// The "Word Formatting" dialog over some words of the current document.
#include <QList>

// Word indexes of the current document.
using TBWWordIDArray = QList<int>;

// True when the user pressed OK and at least one word was updated; false
// when no index is a word of the current document, or on Cancel. Indexes
// outside the words are skipped.
bool EditWordFormatDialog(const TBWWordIDArray& Words);
