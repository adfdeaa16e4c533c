#pragma once
// What the search box looks up of its text.
#include <QString>

// The box's text without the blanks and line ends around it, which a word
// pasted from a terminal's line or a word processor's paragraph brings
// along; the box itself keeps them, so that typing a blank still works.
QString SearchedText(const QString& boxText);
