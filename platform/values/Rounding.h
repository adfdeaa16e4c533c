#pragma once

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4). Every place that rounds a measure uses this one helper, so
// that layout, exports and stored files agree.
int RoundHalfEven(double value);
long long RoundHalfEven64(double value);
