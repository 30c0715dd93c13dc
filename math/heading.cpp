#include "math/heading.h"

#include <cmath>

#include "math/scalar.h"

namespace {
const double kPi = 3.14159;
const double kTwoPi = 6.28318;
const double kHalfPi = 1.570795;

double Heading(Vector3 v) {
    double h = std::acos(v.x / VectorLength(v));
    return v.z > 0 ? -h : h;
}

double OrZero(double d) { return std::isnan(d) ? 0.0 : d; }
}  // namespace

double HeadingDelta(Vector3 a, Vector3 b) {
    double d = Heading(b) - Heading(a);
    if (d < -kPi) d += kTwoPi;
    return OrZero(d);
}

double HeadingDeltaWrapped(Vector3 a, Vector3 b) {
    double d = Heading(b) - Heading(a);
    if (d > kPi) d = -AbsFloat(float(kTwoPi - d));
    if (d < -kPi) d = AbsFloat(float(kTwoPi + d));
    return OrZero(d);
}

double HeadingDeltaFolded(Vector3 a, Vector3 b) {
    double d = Heading(b) - Heading(a);
    if (d >= kPi) d = -AbsFloat(float(kTwoPi - d));
    if (d <= -kPi) d = AbsFloat(float(kTwoPi + d));
    if (d >= kHalfPi) d = kPi - d;
    if (d <= -kHalfPi) d = -kPi - d;
    return OrZero(d);
}
