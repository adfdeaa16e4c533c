#pragma once
// The reading of annotated words merged in Word.
#include <QString>

#include "foundation/romanization/RomanizationSchemes.h"

// Appends the reading of the next word to the merged reading, lower-cased:
// in Pinyin with tone marks (scheme 1) after an apostrophe (U+2019) when
// it starts with a, e or o (tone marks aside), else after Word's optional
// hyphen U+001F; in every other scheme after "-". An empty next reading
// appends nothing.
void AppendMergedReading(QString& merged, const QString& next, TRomanizationScheme scheme);
