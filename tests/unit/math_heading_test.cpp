#include <gtest/gtest.h>

#include <cmath>

#include "math/heading.h"

namespace {

const double kPi = 3.141592653589793;

struct HeadingCase {
    const char* what;
    Vector3 a, b;
    double delta, wrapped, folded;
    double tol;
};

// The wrap bounds are the five-decimal 3.14159, 6.28318 and 1.570795,
// and the wrapped results go through a float.
const HeadingCase kCases[] = {
    {"quarter turn left", Vector3(1, 0, 0), Vector3(0, 0, -1), kPi / 2, kPi / 2, 3.14159 - kPi / 2, 1e-9},
    {"quarter turn right", Vector3(1, 0, 0), Vector3(0, 0, 1), -kPi / 2, -kPi / 2, -3.14159 + kPi / 2, 1e-9},
    {"same direction", Vector3(0, 0, -2), Vector3(0, 0, -5), 0, 0, 0, 1e-9},
    // The heading uses the full 3D length, so a rise shrinks the x share.
    {"rising direction", Vector3(1, 0, 0), Vector3(1, 1, 0), kPi / 4, kPi / 4, kPi / 4, 1e-9},
    // Nearly a full turn: only the wrapped forms bring it back near zero.
    {"across the seam", Vector3(-1, 0, 0.001f), Vector3(-1, 0, -0.001f), 6.2812321828, -0.0019478172, -0.0019478172,
     1e-9},
    // Nearly behind: the folded form mirrors it to the front on the same side.
    {"nearly behind", Vector3(1, 0, 0), Vector3(-1, 0, -0.1f), 3.0419240483, 3.0419240483, 0.0996659517, 1e-9},
    // z = 0 keeps the positive heading pi.
    {"straight behind", Vector3(1, 0, 0), Vector3(-1, 0, 0), kPi, -3.1415872574, -0.0000027426, 1e-9},
    // d = -pi + 1e-6: beyond -3.14159 though not beyond -pi, so it wraps.
    {"just past the short pi", Vector3(0, 0, -1), Vector3(1e-6f, 0, 1), 3.1415883464, 3.1415884495, 0.0000015505,
     1e-9},
    {"zero first vector", Vector3(0, 0, 0), Vector3(0, 0, -1), 0, 0, 0, 0},
    {"zero second vector", Vector3(1, 0, 0), Vector3(0, 0, 0), 0, 0, 0, 0},
    // x * x rounds down as a float, so x / length is just above 1 and acos fails.
    {"cosine rounded above one", Vector3(1.00000012f, 0, 0), Vector3(0, 0, -1), 0, 0, 0, 0},
};

TEST(HeadingTest, DeltaWrappedFolded) {
    for (const HeadingCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(HeadingDelta(c.a, c.b), c.delta, c.tol);
        EXPECT_NEAR(HeadingDeltaWrapped(c.a, c.b), c.wrapped, c.tol);
        EXPECT_NEAR(HeadingDeltaFolded(c.a, c.b), c.folded, c.tol);
    }
}

// The folded form never leaves the front half, and the wrapped one stays within a half turn,
// for directions all around (including the seam behind at +-pi).
TEST(HeadingTest, RangesAllAround) {
    for (int i = 0; i < 72; ++i) {
        for (int j = 0; j < 72; ++j) {
            double ha = i * kPi / 36 + 0.001, hb = j * kPi / 36 + 0.002;
            Vector3 a(float(std::cos(ha)), 0.25f, float(-std::sin(ha)));
            Vector3 b(float(std::cos(hb)), -0.5f, float(-std::sin(hb)));
            double folded = HeadingDeltaFolded(a, b);
            double wrapped = HeadingDeltaWrapped(a, b);
            EXPECT_LE(std::fabs(folded), 1.570795) << i << " " << j;
            EXPECT_LE(std::fabs(wrapped), 3.14159 + 1e-6) << i << " " << j;
        }
    }
}

}  // namespace
