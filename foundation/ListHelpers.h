#pragma once
// Sort comparisons and name-suffix operations on string lists whose items
// carry an integer.
#include "platform/StringList.h"

int CompareByObjectThenText(const TStringList& list, int i, int j);
int CompareImportRows(const TStringList& list, int i, int j, QChar separator);
int CompareUpToSeparator(const QString& a, const QString& b, QChar separator);
int CompareFirstLetterCase(const QString& a, const QString& b);
void AppendIndexSuffixes(TStringList& list, const QString& prefix, const QString& suffix);
void StripIndexSuffixes(TStringList& list);
