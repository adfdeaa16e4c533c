#pragma once
// The order of the romanized headword indexes: letters first (u before v,
// shorter first), then tones, then case.
#include <QByteArray>

// -1, 0 or 1. Works on the stored bytes in place without allocating: the
// dictionary calls it some two million times when it sorts.
int CompareRomanized(const QByteArray& a, const QByteArray& b);
