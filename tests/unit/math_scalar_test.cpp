#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "math/scalar.h"

namespace {

TEST(FloatToIntTest, TruncatesTowardZeroAndClamps) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        int expected;
    };
    const Case cases[] = {
        {2.7f, 2},
        {-2.7f, -2},
        {0.999f, 0},
        {-0.999f, 0},
        {0.0f, 0},
        {-0.0f, 0},
        {100.0f, 100},
        {-100.0f, -100},
        // The products the game prints: float arithmetic keeps them whole.
        {1.4f * 1000.0f, 1400},
        {0.23f * 1000.0f, 230},
        // Largest float below 2^31 still converts exactly.
        {2147483520.0f, 2147483520},
        {-2147483648.0f, INT_MIN},
        {2147483648.0f, INT_MAX},
        {3e9f, INT_MAX},
        {-3e9f, INT_MIN},
        {1e30f, INT_MAX},
        {inf, INT_MAX},
        {-inf, INT_MIN},
        {std::nanf(""), 0},
        {-std::nanf(""), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        EXPECT_EQ(FloatToInt(c.value), c.expected);
    }
}

TEST(AbsFloatTest, NegatesOnlyBelowZero) {
    EXPECT_EQ(AbsFloat(-3.5f), 3.5f);
    EXPECT_EQ(AbsFloat(3.5f), 3.5f);
    EXPECT_EQ(AbsFloat(-std::numeric_limits<float>::infinity()), std::numeric_limits<float>::infinity());
    // -0 is not below 0 and keeps its sign.
    EXPECT_EQ(AbsFloat(-0.0f), 0.0f);
    EXPECT_TRUE(std::signbit(AbsFloat(-0.0f)));
    EXPECT_TRUE(std::isnan(AbsFloat(std::nanf(""))));
}

}  // namespace
