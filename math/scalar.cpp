#include "math/scalar.h"

#include <climits>
#include <cmath>

float AbsFloat(float value) { return value < 0 ? -value : value; }

int FloatToInt(float value) {
    if (std::isnan(value)) return 0;
    // Converting a float outside the int range is undefined: clamp first.
    if (value >= 2147483648.0f) return INT_MAX;
    if (value <= -2147483648.0f) return INT_MIN;
    return int(value);
}
