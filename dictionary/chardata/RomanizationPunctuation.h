#pragma once
// Tidying the hyphens, dots, tildes and bars of an imported reading.
#include <QString>

// Runs of hyphens and dots collapse ("- -" to '-', ". . ." to '~'); a
// single letter joined by a space to a longer token gets a hyphen; '~' and
// '|' stand between word breaks ("a . . b" gives "a_~_b").
void NormalizeRomanizationPunctuation(QString& Text);
