#pragma once
// What the record store takes from the settings and from the romanization
// code, behind one small function each.
#include <QByteArrayView>
#include <QChar>

// The letter shown for user definition flag 1 or 2.
QChar UserFlagChar(int Which);

// Two stored readings are equal under the romanization sort comparison.
bool ReadingsCompareEqual(QByteArrayView A, QByteArrayView B);
