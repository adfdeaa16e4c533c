#pragma once
// Single characters of romanized text: the plain letter under a tone mark,
// and the maps between display characters and the 8-bit repertoire of
// stored readings ('|' for the middle dot, '~' for the ellipsis).
#include <QString>

#include "foundation/romanization/RomanizationSchemes.h"

// The ellipsis of displayed readings, stored as '~'.
constexpr char16_t Ellipsis = 0x2026;

QChar StripToneMark(QChar ch, bool lower, bool keepU, bool vAsU);
// Leaves a null pointer and a #0 character alone.
void StripToneMarkInPlace(QChar* ch, bool keepU, bool vAsU);
// Whether Pinyin joins Syllable to the syllable before it with an
// apostrophe: it begins with a, e or o (tone mark and case aside).
bool TakesPinyinApostrophe(const QString& Syllable);

QChar RomCharToAnsi(QChar ch);
QChar AnsiCharToRom(QChar ch);
void RomToAnsiText(const QString& text, TRomanizationScheme code, QString& result);
