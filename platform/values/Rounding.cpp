#include "platform/values/Rounding.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace {

// Rounds half to even, then keeps the result within [lowest, highest]: a
// value beyond the range gives its nearer end instead of wrapping round to
// the other sign, and NaN gives 0.
template <typename T>
T RoundClamped(double value)
{
    if (std::isnan(value))
        return 0;
    // nearbyint follows the current rounding mode; make sure it is the
    // default "to nearest, ties to even" whatever a library may have set.
    const int saved = std::fegetround();
    if (saved != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    if (saved != FE_TONEAREST)
        std::fesetround(saved);
    // 2^63 and -2^63 are exact doubles; every double in between converts.
    constexpr double kLowest = double(std::numeric_limits<T>::lowest());
    constexpr double kAboveHighest = -kLowest;
    if (r < kLowest)
        return std::numeric_limits<T>::lowest();
    if (r >= kAboveHighest)
        return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}

} // namespace

long long RoundHalfEven64(double value)
{
    return RoundClamped<long long>(value);
}

int RoundHalfEven(double value)
{
    return RoundClamped<int>(value);
}
