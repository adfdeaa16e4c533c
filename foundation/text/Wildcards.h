#pragma once
// Matching of whole texts against the search patterns users type: '?'
// stands for any one character, '*' for any run of characters.
#include <QString>

// True when the whole text matches the pattern (case-sensitive). An empty
// text or pattern never matches, nor does a pattern with more than five
// '*'. Full-width '＊' and '？' are literal here.
bool MatchWildcard(const QString& text, const QString& pattern);

// The form callers hand to MatchWildcard: within each run of wildcards the
// '?' come first and the '*' shrink to one ("a**?b" -> "a?*b").
void NormalizeWildcards(QString& pattern);
