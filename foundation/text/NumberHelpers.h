#pragma once
// Number parsing that accepts full-width digits, and percentages.
#include <QString>

// TryStrToInt, the program's integer syntax, lives with the ini layer.
#include "platform/values/IntegerText.h"

int FoldedStrToIntDef(const QString& text, int defaultValue);
int StrToIntFullWidth(const QString& text, int defaultValue);
int StrToByteDef(const QString& text);
// Floats in the user's locale (its decimal separator, no group separators).
double StrToDoubleDef(const QString& text, double defaultValue);
float StrToSingleDef(const QString& text, float defaultValue);
int FirstNumberIn(const QString& text);
int LastNumberIn(const QString& text);
int LeadingInteger(const QString& text);
// part / total as a whole percentage, truncated and kept within 0..100;
// 0 when total is 0.
int PercentOf(qint64 part, qint64 total);
