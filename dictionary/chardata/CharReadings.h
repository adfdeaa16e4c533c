#pragma once
// Readings built from the character tables: the readings of one character
// as text, and the stored Cantonese reading of a traditional word derived
// from its Mandarin syllables.
#include <QChar>
#include <QString>

#include "dictionary/chardata/ParsedSyllables.h"
#include "foundation/romanization/RomanizationSchemes.h"

// The character's distinct syllables in the scheme's language (CharSet 2:
// as a traditional character), each spelled in the scheme, joined by "; ";
// empty when it has none or the scheme is of neither language.
void CharReadingsText(QChar Char, TRomanizationScheme Scheme, quint8 CharSet, QString& Text);

// The stored Cantonese reading of a traditional word (at most ten
// characters are read): each character's Cantonese reading linked to its
// Mandarin syllable, else its first one ("?" without any), with the
// capitals and separators of the Mandarin syllables. Ambiguous when a
// character has several readings and none is linked to its syllable.
void CantoneseReadingFromMandarin(const QString& TradText, const TParsedSyllables& MandarinSyllables,
                                  bool& Ambiguous, QString& Reading);
