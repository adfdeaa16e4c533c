/*
 * Unreadable text raises no error: the result is the caller's default, or a fixed 0 or -1 where
 * the function takes none.
 */
#pragma once
// Number parsing that accepts full-width digits, and percentages.
#include <QString>

int FoldedStrToIntDef(const QString& text, int defaultValue);
// Takes an optional sign and digits only, no '$' hexadecimal.
int StrToIntFullWidth(const QString& text, int defaultValue);
int StrToByteDef(const QString& text);
double StrToDoubleDef(const QString& text, double defaultValue);
float StrToSingleDef(const QString& text, float defaultValue);
int FirstNumberIn(const QString& text);
int LastNumberIn(const QString& text);
int LeadingInteger(const QString& text);
int PercentOf(qint64 part, qint64 total);
