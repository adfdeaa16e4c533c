#pragma once
#include <QString>

// The program's integer syntax: an optional sign, then decimal digits, or
// '$' and hexadecimal digits. Decimal values must fit a signed 32-bit
// integer; hexadecimal ones may use all 32 bits (so $FFFFFFFF reads as -1).
// Anything else, blanks included, fails.
bool TryStrToInt(const QString& text, int& value);
// The same syntax, also taking "0x" or "0X" in place of '$' (ini values).
bool TryStrToIntC(const QString& text, int& value);
int StrToIntDef(const QString& text, int defaultValue);
