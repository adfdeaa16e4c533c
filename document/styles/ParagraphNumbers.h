#pragma once
// Paragraph numbers at the start of a text.
#include <QString>

// The number a numbered paragraph starts with: a text of one or two
// characters read whole, else the number of its first two characters or
// of its first character; -1 for an empty text, for no number and for a
// text that starts with a number of three digits or more.
int LeadingParagraphNumber(const QString& Text);
