#pragma once
// Guessing the romanization scheme of a text whose scheme is not declared.
#include <QString>

#include "foundation/vocabulary/DocFormat.h"

// Sets format.Romanization and answers true when the text decides it: tone
// marks, tell-tale Pinyin letters, or a vote of the syllable tables that
// one table wins alone. Otherwise false, the format unchanged.
bool GuessRomanizationScheme(const QString& text, TBWDocFormat& format);
