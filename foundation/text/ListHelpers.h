#pragma once
// Sort comparisons and name-suffix operations on string lists whose items
// carry an integer.
#include "platform/text/StringList.h"

int CompareByObjectThenText(const TStringList& list, int i, int j);
int CompareImportRows(const TStringList& list, int i, int j, QChar separator);
// The first fields (up to separator) by code unit; a field that ends first
// sorts first.
int CompareUpToSeparator(const QString& a, const QString& b, QChar separator);
// A row whose first ASCII letter is lower case (or that has none) sorts
// before one whose first ASCII letter is upper case.
int CompareFirstLetterCase(const QString& a, const QString& b);

// Writes each item's positive integer into its text as prefix + number +
// suffix. An item whose own text already ends in suffix always gets one
// (even for 0), so that StripIndexSuffixes, which cuts exactly one, gives
// back the text as it was.
void AppendIndexSuffixes(TStringList& list, const QString& prefix, const QString& suffix);
// Cuts one trailing "(number)" off each item and makes the number its
// integer (0 when it is not a number).
void StripIndexSuffixes(TStringList& list);
