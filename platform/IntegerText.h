#pragma once
#include <QString>

// The integer syntax of the program's files: an optional sign, then decimal
// digits, or hexadecimal digits behind '$', '0x' or '0X'. Decimal values
// must fit a signed 32-bit integer; hexadecimal ones may use all 32 bits
// (so $FFFFFFFF reads as -1). Anything else, including blanks, fails.
bool TryStrToInt(const QString& text, int& value);
int StrToIntDef(const QString& text, int defaultValue);
