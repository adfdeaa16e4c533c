#pragma once
// Layout units are 96 per inch, as are screen pixels; page and style
// values are stored in points (72 per inch).

float ConvertLayoutToScreen(int X);
float ConvertPointsToLayout(int X);
float ConvertPointsToScreen(int X);
float ConvertScreenToLayout(int X);

// A stored point value as whole layout units: the value rounded to whole
// points, converted, and rounded again (halves to even both times).
int PointsToLayout(double Points);
