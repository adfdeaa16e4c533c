#pragma once
// Small tests and extractions on romanized text.
#include <QString>
#include <QStringList>

// Some character other than '-' carries a tone mark, is ü, or is a
// spacing tone mark.
bool HasToneMarkedChar(const QString& text);
// q, r, x, z, ü, a caron letter or ǖ ǘ ǚ ǜ: letters Yale never uses.
bool HasPinyinOnlyLetter(const QString& text);
bool HasToneDigit(const QString& text);
bool AllCharsEqual(const QString& text);
// One character per syllable: its tone digit, or '0'.
void ExtractToneDigits(const QString& text, bool mandarin, QString& result);
void JoinStringArray(const QStringList& strings, const QString& separator, QString& result);
