/*
 * Converts between points, layout units and screen pixels by their counts per inch: 10 points
 * become 13.33, which PointsToLayout rounds to 13.
 */
#include "document/layout/LayoutUnits.h"

#include "platform/values/Rounding.h"

float ConvertLayoutToScreen(int X)
{
    return float(X) * 96.0f / 96.0f;
}

float ConvertPointsToLayout(int X)
{
    return float(X) * 96.0f / 72.0f;
}

float ConvertPointsToScreen(int X)
{
    return float(X) * 96.0f / 72.0f;
}

float ConvertScreenToLayout(int X)
{
    return float(X) * 96.0f / 96.0f;
}

int PointsToLayout(double Points)
{
    return RoundHalfEven(ConvertPointsToLayout(RoundHalfEven(Points)));
}
