#include <gtest/gtest.h>

#include <cmath>

#include "math/geometry.h"

namespace {

const double kPi = 3.141592653589793;

// A floor triangle in the plane y = 0, wound so that its normal points up.
const Vec3 kFloor[3] = {Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(0, 0, 1)};

void ExpectVec(const Vec3& v, float x, float y, float z, float tol = 1e-6f) {
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

TEST(GeometryTest, PrimitivesKeepPrecision) {
    ExpectVec(GeomCross(Vec3(1, 2, 3), Vec3(4, 5, 6)), -3, 6, -3, 0);
    EXPECT_FLOAT_EQ(GeomLength(Vec3(2, -3, 6)), 7.0f);
    ExpectVec(GeomUnit(Vec3(0, -3, 4)), 0, -0.6f, 0.8f);
    EXPECT_DOUBLE_EQ(GeomPlaneOffset(Vec3(0, 1, 0), Vec3(5, -2, 9)), 2.0);
    // The dot product is a double: 1 + 1e-8 survives.
    EXPECT_GT(GeomDot(Vec3(1, 1e-4f, 0), Vec3(1, 1e-4f, 0)), 1.0);
}

TEST(GeometryTest, PlaneNormalFollowsWinding) {
    ExpectVec(GeomPlaneNormal(kFloor), 0, 1, 0);
    const Vec3 flipped[3] = {kFloor[0], kFloor[2], kFloor[1]};
    ExpectVec(GeomPlaneNormal(flipped), 0, -1, 0);
    const Vec3 wall[3] = {Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(1, 0, 0)};
    ExpectVec(GeomPlaneNormal(wall), 0, 0, 1);
}

// A sliver whose cross product cancels: (1+e)^2 - (1+2e) = e^2 with e = 2^-12. Formed in
// single precision the products round to the same value and the normal comes out NaN,
// which would make every segment "cross" it.
TEST(GeometryTest, SliverTriangleStillHasANormal) {
    const float e = 1.0f / 4096;
    const Vec3 sliver[3] = {Vec3(0, 0, 0), Vec3(1 + 2 * e, 1 + e, 0), Vec3(1 + e, 1, 0)};
    ExpectVec(GeomPlaneNormal(sliver), 0, 0, 1);

    const Vec3 segment[2] = {Vec3(5, 5, 1), Vec3(5, 5, 2)};
    Vec3 n;
    float d;
    EXPECT_FALSE(GeomSegmentCrossesPlane(sliver, segment, &n, &d));
}

struct HitCase {
    const char* what;
    Vec3 s0, s1;
    bool crosses, hits;
    Vec3 hit;  // expected crossing point when the plane is crossed
};

const HitCase kFloorCases[] = {
    {"straight down through the middle", Vec3(0, 1, 0), Vec3(0, -1, 0), true, true, Vec3(0, 0, 0)},
    {"straight up", Vec3(0, -1, 0), Vec3(0, 1, 0), true, true, Vec3(0, 0, 0)},
    {"slanted", Vec3(0, 1, 0), Vec3(0.5f, -1, 0), true, true, Vec3(0.25f, 0, 0)},
    {"beside the triangle", Vec3(5, 1, 0), Vec3(5, -1, 0), true, false, Vec3(5, 0, 0)},
    {"end on the plane", Vec3(0, 1, 0), Vec3(0, 0, 0), false, false, Vec3()},
    {"start on the plane", Vec3(0, 0, 0), Vec3(0, -1, 0), false, false, Vec3()},
    {"lying in the plane", Vec3(-0.5f, 0, 0), Vec3(0.5f, 0, 0), false, false, Vec3()},
    {"both ends above", Vec3(0, 1, 0), Vec3(0, 0.5f, 0), false, false, Vec3()},
    // The product of the two tiny distances underflows a float but is still negative.
    {"straddling by a hair", Vec3(0, 1e-30f, 0), Vec3(0, -1e-30f, 0), true, true, Vec3(0, 0, 0)},
    {"on the straight edge", Vec3(0, 1, -1), Vec3(0, -1, -1), true, true, Vec3(0, 0, -1)},
    {"on a slanted edge", Vec3(0.5f, 2, 0), Vec3(0.5f, -1, 0), true, true, Vec3(0.5f, 0, 0)},
    {"on a vertex", Vec3(1, 1, -1), Vec3(1, -1, -1), true, false, Vec3(1, 0, -1)},
    // The angle sum allows one percent: 0.01 outside an edge still counts, 0.02 does not.
    {"just outside an edge", Vec3(0, 1, -1.01f), Vec3(0, -1, -1.01f), true, true, Vec3(0, 0, -1.01f)},
    {"further outside an edge", Vec3(0, 1, -1.02f), Vec3(0, -1, -1.02f), true, false, Vec3(0, 0, -1.02f)},
};

TEST(GeometryTest, SegmentAgainstFloorTriangle) {
    for (const HitCase& c : kFloorCases) {
        SCOPED_TRACE(c.what);
        const Vec3 segment[2] = {c.s0, c.s1};

        Vec3 n(9, 9, 9);
        float d = 9;
        EXPECT_EQ(GeomSegmentCrossesPlane(kFloor, segment, &n, &d), c.crosses);
        ExpectVec(n, 0, 1, 0, 0);
        EXPECT_EQ(d, 0.0f);

        const Vec3 untouched(7, 7, 7);
        Vec3 hit = untouched;
        EXPECT_EQ(GeomSegmentHitsPolygon(kFloor, segment, 3, &hit), c.hits);
        // The crossing point is written whenever the plane is crossed, hit or miss.
        if (c.crosses)
            ExpectVec(hit, c.hit.x, c.hit.y, c.hit.z);
        else
            ExpectVec(hit, untouched.x, untouched.y, untouched.z, 0);
    }
}

// A triangle with two equal vertices has no plane: it always "crosses", its crossing point
// is the segment start, and it is hit only when that start lies almost on its one edge.
TEST(GeometryTest, DegenerateTriangle) {
    const Vec3 degenerate[3] = {Vec3(-1, 0, 0), Vec3(-1, 0, 0), Vec3(1, 0, 0)};
    struct Case {
        Vec3 start;
        bool hits;
    };
    const Case cases[] = {
        {Vec3(0, 0, 0), true},
        {Vec3(0, 0.01f, 0), true},
        {Vec3(0, 0.05f, 0), false},
        {Vec3(3, 0, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start (" << c.start.x << ", " << c.start.y << ", " << c.start.z << ")");
        const Vec3 segment[2] = {c.start, Vec3(0.3f, -5, 2)};
        Vec3 n;
        float d;
        EXPECT_TRUE(GeomSegmentCrossesPlane(degenerate, segment, &n, &d));
        EXPECT_TRUE(std::isnan(n.x) && std::isnan(n.y) && std::isnan(n.z));
        EXPECT_TRUE(std::isnan(d));

        Vec3 hit;
        EXPECT_EQ(GeomSegmentHitsPolygon(degenerate, segment, 3, &hit), c.hits);
        ExpectVec(hit, c.start.x, c.start.y, c.start.z, 0);
    }
}

TEST(GeometryTest, PlanePointOnTheSegmentsLine) {
    struct Case {
        const char* what;
        Vec3 n;
        double d;
        Vec3 s0, s1;
        Vec3 expected;
    };
    const Case cases[] = {
        {"plane y = 2", Vec3(0, 1, 0), -2, Vec3(1, 5, 1), Vec3(1, -5, 1), Vec3(1, 2, 1)},
        // The whole line is used: the plane lies beyond the segment's end.
        {"beyond the end", Vec3(0.6f, 0.8f, 0), -5, Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(8.333333f, 0, 0)},
        {"parallel", Vec3(0, 1, 0), -2, Vec3(1, 5, 1), Vec3(4, 5, -3), Vec3(1, 5, 1)},
        {"zero length", Vec3(0, 1, 0), -2, Vec3(1, 5, 1), Vec3(1, 5, 1), Vec3(1, 5, 1)},
        {"no normal", Vec3(NAN, NAN, NAN), 0, Vec3(1, 5, 1), Vec3(1, -5, 1), Vec3(1, 5, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec3 segment[2] = {c.s0, c.s1};
        ExpectVec(GeomSegmentPlanePoint(c.n, segment, c.d), c.expected.x, c.expected.y, c.expected.z, 2e-6f);
    }
}

TEST(GeometryTest, AngleBetween) {
    struct Case {
        Vec3 a, b;
        double angle;
    };
    const Case cases[] = {
        {Vec3(1, 0, 0), Vec3(0, 3, 0), kPi / 2},   {Vec3(2, 0, 0), Vec3(-5, 0, 0), kPi},
        {Vec3(1, 1, 1), Vec3(2, 2, 2), 0},         {Vec3(1, 0, 0), Vec3(1, 1, 0), kPi / 4},
        {Vec3(0, 0, 0), Vec3(1, 0, 0), 0},         {Vec3(1, 0, 0), Vec3(0, 0, 0), 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(GeomAngleBetween(c.a, c.b), c.angle, 1e-3);
}

// Polygons of any vertex count lie at a 12-byte stride; only the first count vertices are used.
TEST(GeometryTest, PointInSquare) {
    const Vec3 square[4] = {Vec3(0, 0, 0), Vec3(2, 0, 0), Vec3(2, 0, 2), Vec3(0, 0, 2)};
    EXPECT_TRUE(GeomPointInPolygon(Vec3(1, 0, 1), square, 4));
    EXPECT_TRUE(GeomPointInPolygon(Vec3(0.1f, 0, 1.9f), square, 4));
    EXPECT_TRUE(GeomPointInPolygon(Vec3(2, 0, 1), square, 4));
    EXPECT_FALSE(GeomPointInPolygon(Vec3(2, 0, 2), square, 4));
    EXPECT_FALSE(GeomPointInPolygon(Vec3(3, 0, 1), square, 4));
    // Above the middle, off the plane: the angles no longer close a full turn.
    EXPECT_FALSE(GeomPointInPolygon(Vec3(1, 1, 1), square, 4));
    // As a triangle of its first three vertices the far corner's half is outside.
    EXPECT_TRUE(GeomPointInPolygon(Vec3(1.5f, 0, 0.5f), square, 3));
    EXPECT_FALSE(GeomPointInPolygon(Vec3(0.5f, 0, 1.5f), square, 3));

    const Vec3 segment[2] = {Vec3(0.5f, 3, 1.5f), Vec3(0.5f, -3, 1.5f)};
    Vec3 hit;
    EXPECT_TRUE(GeomSegmentHitsPolygon(square, segment, 4, &hit));
    ExpectVec(hit, 0.5f, 0, 1.5f);
    EXPECT_FALSE(GeomSegmentHitsPolygon(square, segment, 3, &hit));
}

}  // namespace
