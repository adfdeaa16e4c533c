#pragma once
// Matching the beginning of a text against a segmentation or romanization
// pattern: '#' stands for one number character, '^' for any one character,
// '*' for a run of zero or more characters, anything else for itself.
#include <QString>

#include "foundation/Global.h"

// True when the text begins with a match of the whole pattern. On success
// matchedLength is the number of text characters the match covers and runs
// holds the length of each '*' run in pattern order. Text long enough is
// first tried with every '*' taking exactly one character; otherwise the
// runs are the first assignment, counting with the last '*' fastest, that
// matches (at most five '*'). The pattern "*" alone matches the whole text
// and reports no runs.
bool MatchPattern(const QString& text, const QString& pattern, int& matchedLength, TIntegerArray& runs);

bool IsPatternMatch(const QString& text, const QString& pattern);

// Lays the matched text into the pattern: the k-th '*' becomes runs[k]
// times '^' (a missing run counts 0), then each '#' and '^' takes the next
// character of the matched text, '/' takes none and any other pattern
// character passes over one. Placeholders beyond the end of the matched
// text stay as they are.
void ExpandPattern(const QString& pattern, const QString& matchedText, const TIntegerArray& runs, QString& result);
