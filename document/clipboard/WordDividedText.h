#pragma once
// Whether a Chinese text arrives already divided into words (blanks or
// tabs between its words), so that a paste keeps the divisions.
#include <QString>

// Over the characters from the second to the last but one: tabs, and
// division blanks (a space-like character other than U+200B between two
// CJK ideographs). A text of 1 to 10 characters is divided when it has a
// division blank; a longer one when its tabs outnumber its division blanks
// or the blanks number at least a tenth of its length.
bool IsWordDividedText(const QString& Text);
// The same test under the name the editor's services use.
inline bool IsSegmentedText(const QString& Text) { return IsWordDividedText(Text); }
