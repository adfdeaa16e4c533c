#include "platform/Rounding.h"

#include <cfenv>
#include <cmath>

long long RoundHalfEven64(double value)
{
    // nearbyint follows the current rounding mode; make sure it is the
    // default "to nearest, ties to even" whatever a library may have set.
    const int saved = std::fegetround();
    if (saved != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    if (saved != FE_TONEAREST)
        std::fesetround(saved);
    return static_cast<long long>(r);
}

int RoundHalfEven(double value)
{
    return static_cast<int>(RoundHalfEven64(value));
}
