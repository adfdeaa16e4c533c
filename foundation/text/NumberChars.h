#pragma once
// Number characters: what '#' of a segmentation pattern stands for, and what
// the document model treats as part of a number.
#include <QChar>
#include <QString>

// '0'-'9', '０'-'９' and the Chinese numerals 一二三四五六七八九十百千万萬亿億两兩
// (not 〇 or 零).
bool IsNumberChar(QChar ch);
// Every character is a number character; true for an empty text.
bool AllNumberChars(const QString& text);
// Not empty and every character is a number character.
bool IsNumberCharText(const QString& text);
// '0'-'9' or the full-width '０'-'９'.
bool IsHalfOrFullWidthDigit(QChar ch);
