#pragma once
// Yale tone marks and the low-tone 'h', to and from tone digits 1-6.
// The syllable functions work on the characters of a text in place,
// given as the syllable's first character and its length.
#include <QString>

quint8 ToneOfSyllable(QChar* first, int count, bool strip, bool blankSpacing);
bool FindYaleToneH(QChar* first, int count, bool blank);
bool MarkFirstVowel(QChar* first, int count, quint8 tone);
// count includes the tone digit at the end, which the 'h' displaces.
void InsertToneH(QChar* first, int count);

void YaleMarksToDigits(QString& text);
void YaleDigitsToMarks(QString& text);
