// The double-precision helpers of the camera-facing quads.
#include <gtest/gtest.h>

#include <cmath>

#include "render/vec3d.h"

TEST(Vec3d, SubtractLengthNormalizeAndCross) {
    const Vec3d d = Vec3dSubtract({4, 6, 3}, {1, 2, 3});
    EXPECT_DOUBLE_EQ(d.x, 3);
    EXPECT_DOUBLE_EQ(d.y, 4);
    EXPECT_DOUBLE_EQ(d.z, 0);
    EXPECT_DOUBLE_EQ(Vec3dLength(d), 5);
    const Vec3d n = Vec3dNormalize(d);
    EXPECT_DOUBLE_EQ(n.x, 0.6);
    EXPECT_DOUBLE_EQ(n.y, 0.8);
    // Right-handed: x cross y is z, and the order matters.
    const Vec3d z = Vec3dCross({1, 0, 0}, {0, 1, 0});
    EXPECT_DOUBLE_EQ(z.z, 1);
    const Vec3d minusZ = Vec3dCross({0, 1, 0}, {1, 0, 0});
    EXPECT_DOUBLE_EQ(minusZ.z, -1);
    // Seen along +z, look x (1, 1, 1) is (-1, 1, 0): the billboards' right vector.
    const Vec3d right = Vec3dCross({0, 0, 1}, {1, 1, 1});
    EXPECT_DOUBLE_EQ(right.x, -1);
    EXPECT_DOUBLE_EQ(right.y, 1);
    EXPECT_DOUBLE_EQ(right.z, 0);
}

TEST(Vec3d, ZeroVectorNormalizesToNotANumber) {
    const Vec3d n = Vec3dNormalize({0, 0, 0});
    EXPECT_TRUE(std::isnan(n.x) && std::isnan(n.y) && std::isnan(n.z));
}
