#pragma once
// The punctuation that decides whether a word processor's insertion needs
// a space before it: none before a closing character, and none after an
// opening one (or at the start of the text).
#include <QChar>

// A text starting with Ch needs no space before it.
bool IsTargetClosingChar(QChar Ch);
// No space is inserted after Ch.
bool IsTargetOpeningChar(QChar Ch);
