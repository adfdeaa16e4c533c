#pragma once
// Counting the characters of a text by type.
#include <QString>

// Spaces (U+0020 only), Chinese characters (of which simplified-only and
// traditional-only are counted again), and others. Without Reset the
// counters accumulate.
void CountCharTypes(const QString& Text, int& Chinese, int& SimplifiedOnly, int& TraditionalOnly, int& Other,
                    int& Spaces, bool Reset);
// False for an empty text; else true when the text holds a simplified-only
// (traditional-only) character or no Chinese character at all.
bool HasSimplifiedOnlyChars(const QString& Text);
bool HasTraditionalOnlyChars(const QString& Text);
