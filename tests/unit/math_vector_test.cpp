#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <new>

#include "math/matrix4.h"
#include "math/vec3.h"
#include "math/vector3.h"

namespace {

const float kHalfPi = 1.5707963f;

Vector3 WithW(float x, float y, float z, float w) {
    Vector3 v(x, y, z);
    v.w = w;
    return v;
}

void ExpectVec(const Vector3& v, float x, float y, float z, float tol = 1e-6f) {
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

void ExpectVec(const Vec3& v, float x, float y, float z, float tol = 1e-6f) {
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

// Records and LAN packets hold these types as raw memory, so their layout is part of the contract.
TEST(MathLayout, SizesAndFieldOrder) {
    EXPECT_EQ(sizeof(Vector3), 16u);
    EXPECT_EQ(offsetof(Vector3, x), 0u);
    EXPECT_EQ(offsetof(Vector3, y), 4u);
    EXPECT_EQ(offsetof(Vector3, z), 8u);
    EXPECT_EQ(offsetof(Vector3, w), 12u);

    EXPECT_EQ(sizeof(Vec3), 12u);
    Vec3 polygon[3];
    EXPECT_EQ(reinterpret_cast<char*>(&polygon[1]) - reinterpret_cast<char*>(&polygon[0]), 12);
    EXPECT_EQ(offsetof(Vec3, z), 8u);

    EXPECT_EQ(sizeof(Matrix4), 64u);
    EXPECT_EQ(offsetof(Matrix4, m), 0u);
}

// Garbage written, and the padding read back, past the optimiser, so that a w left unset
// shows as garbage (reliably so in the unoptimised sanitizer build).
void Scribble(unsigned char* storage, size_t size) {
    std::memset(storage, 0xAB, size);
    asm volatile("" : : "r"(storage) : "memory");
}

float StoredPadding(const unsigned char* storage) {
    asm volatile("" : : "r"(storage) : "memory");
    float w;
    std::memcpy(&w, storage + offsetof(Vector3, w), sizeof w);
    return w;
}

TEST(Vector3Test, BothConstructorsClearPadding) {
    alignas(Vector3) unsigned char storage[sizeof(Vector3)];

    Scribble(storage, sizeof storage);
    Vector3* a = new (storage) Vector3();
    EXPECT_EQ(a->x, 0.0f);
    EXPECT_EQ(a->y, 0.0f);
    EXPECT_EQ(a->z, 0.0f);
    EXPECT_EQ(StoredPadding(storage), 0.0f);

    Scribble(storage, sizeof storage);
    Vector3* b = new (storage) Vector3(1.5f, -2.0f, 3.25f);
    EXPECT_EQ(b->x, 1.5f);
    EXPECT_EQ(b->y, -2.0f);
    EXPECT_EQ(b->z, 3.25f);
    EXPECT_EQ(StoredPadding(storage), 0.0f);
}

TEST(Vector3Test, IndexReachesComponents) {
    Vector3 v(1, 2, 3);
    EXPECT_EQ(v[0], 1.0f);
    EXPECT_EQ(v[1], 2.0f);
    EXPECT_EQ(v[2], 3.0f);
    v[1] = 9;
    EXPECT_EQ(v.y, 9.0f);
    const Vector3& c = v;
    EXPECT_EQ(c[2], 3.0f);
}

TEST(Vector3Test, NearZeroIsStrictBelowOneMillionth) {
    EXPECT_TRUE(IsNearZero(0.0f));
    EXPECT_TRUE(IsNearZero(9.9e-7f));
    EXPECT_TRUE(IsNearZero(-9.9e-7f));
    EXPECT_FALSE(IsNearZero(1e-6f));
    EXPECT_FALSE(IsNearZero(-1e-6f));
    EXPECT_FALSE(IsNearZero(NAN));
}

// The near-zero rule applies to the squared length, so about 0.001 is the cut-off.
TEST(Vector3Test, LengthAndNormalizeNearZero) {
    struct Case {
        Vector3 v;
        float length;
        float nx, ny, nz;  // after Normalize
    };
    const Case cases[] = {
        {Vector3(0.0005f, 0, 0), 0.0f, 0, 0, 0},
        {Vector3(0, -0.0009f, 0), 0.0f, 0, 0, 0},
        {Vector3(0, 0, 0), 0.0f, 0, 0, 0},
        {Vector3(0.002f, 0, 0), 0.002f, 1, 0, 0},
        // Each square is below the cut-off but their sum is not.
        {Vector3(0.0007f, 0.0007f, -0.0007f), 0.0012124f, 0.5773503f, 0.5773503f, -0.5773503f},
        {Vector3(3, 0, -4), 5.0f, 0.6f, 0, -0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "v = (" << c.v.x << ", " << c.v.y << ", " << c.v.z << ")");
        EXPECT_NEAR(c.v.Length(), c.length, 1e-7f);
        Vector3 n = c.v;
        n.w = 42;
        n.Normalize();
        ExpectVec(n, c.nx, c.ny, c.nz);
        EXPECT_EQ(n.w, 42.0f);
    }
}

TEST(Vector3Test, DotScaleAndSetZero) {
    Vector3 a(1, 2, 3), b(-4, 5, 0.5f);
    EXPECT_FLOAT_EQ(a.Dot(b), 7.5f);
    Vector3 s = WithW(1, -2, 3, 5);
    Vector3& r = (s *= -2);
    EXPECT_EQ(&r, &s);
    ExpectVec(s, -2, 4, -6);
    EXPECT_EQ(s.w, 5.0f);
    s.SetZero();
    ExpectVec(s, 0, 0, 0, 0);
    EXPECT_EQ(s.w, 5.0f);
}

TEST(Vector3Test, RotateYQuarterTurns) {
    struct Case {
        Vector3 v;
        float angle;
        float x, y, z;
    };
    const Case cases[] = {
        {Vector3(1, 0, 0), kHalfPi, 0, 0, -1},
        {Vector3(0, 0, 1), kHalfPi, 1, 0, 0},
        {Vector3(1, 7, 0), -kHalfPi, 0, 7, 1},
        {Vector3(2, 1, 3), 3.1415927f, -2, 1, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle);
        Vector3 v = c.v;
        v.w = 3;
        v.RotateY(c.angle);
        ExpectVec(v, c.x, c.y, c.z);
        EXPECT_EQ(v.w, 3.0f);
    }
}

TEST(Vector3Test, CrossProducts) {
    struct Case {
        Vector3 a, b;
        float x, y, z;
    };
    const Case cases[] = {
        {Vector3(1, 0, 0), Vector3(0, 1, 0), 0, 0, 1},
        {Vector3(0, 1, 0), Vector3(1, 0, 0), 0, 0, -1},
        {Vector3(0, 1, 0), Vector3(0, 0, 1), 1, 0, 0},
        {Vector3(1, 2, 3), Vector3(4, 5, 6), -3, 6, -3},
        {Vector3(2, 2, 2), Vector3(-1, -1, -1), 0, 0, 0},
    };
    for (const Case& c : cases) {
        ExpectVec(c.a.Cross(c.b), c.x, c.y, c.z, 0);
        ExpectVec(CrossProduct(c.a, c.b), c.x, c.y, c.z, 0);
    }
}

TEST(Vector3Test, Operators) {
    Vector3 a(1, 2, 3), b(0.5f, -4, 10);
    ExpectVec(a - b, 0.5f, 6, -7, 0);
    ExpectVec(a + b, 1.5f, -2, 13, 0);
    ExpectVec(a * 2.0f, 2, 4, 6, 0);
    ExpectVec(-0.5f * a, -0.5f, -1, -1.5f, 0);
    ExpectVec(-a, -1, -2, -3, 0);
}

// The padding rides along with every by-value result; a packet copied through
// these helpers must carry exactly what its source held.
TEST(Vector3Test, ByValueResultsCarryPadding) {
    const float w = 123.5f;
    Vector3 a = WithW(1, 2, 3, w);
    Vector3 b = WithW(4, -1, 0.5f, -8.0f);
    EXPECT_EQ((a - b).w, w);
    EXPECT_EQ((a + b).w, w);
    EXPECT_EQ((a * 3.0f).w, w);
    EXPECT_EQ((3.0f * a).w, w);
    EXPECT_EQ((-a).w, w);
    EXPECT_EQ(a.Cross(b).w, w);
    EXPECT_EQ(CrossProduct(a, b).w, w);
    EXPECT_EQ(UnitVector(a).w, w);
    EXPECT_EQ(RotateAboutAxis(a, 0.3f, 0, 1, 0).w, w);
}

TEST(Vector3Test, VectorLengthHasNoNearZeroTestAndFloatPartialSums) {
    EXPECT_NEAR(VectorLength(Vector3(0.0005f, 0, 0)), 0.0005, 1e-10);
    EXPECT_DOUBLE_EQ(VectorLength(Vector3(3, 4, 12)), 13.0);
    // 1 + 1e-8 is not representable as a float: the sum rounds back to 1.
    EXPECT_EQ(VectorLength(Vector3(1, 1e-4f, 0)), 1.0);
    EXPECT_EQ(VectorLength(Vector3(0, 0, 0)), 0.0);
}

TEST(Vector3Test, UnitVectorAndTriangleNormal) {
    ExpectVec(UnitVector(Vector3(3, 0, -4)), 0.6f, 0, -0.8f);
    // Below the near-zero cut-off of Length, but still scaled to unit length.
    ExpectVec(UnitVector(Vector3(0.0005f, 0, 0)), 1, 0, 0);

    // (p2 - p0) x (p1 - p0): winding decides the side.
    Vector3 tri[3] = {Vector3(1, 5, 1), Vector3(3, 5, 1), Vector3(1, 5, 4)};
    ExpectVec(TriangleNormal(tri), 0, 1, 0);
    Vector3 flipped[3] = {tri[0], tri[2], tri[1]};
    ExpectVec(TriangleNormal(flipped), 0, -1, 0);
    Vector3 slanted[3] = {Vector3(0, 0, 0), Vector3(0, 0, 2), Vector3(2, 2, 0)};
    ExpectVec(TriangleNormal(slanted), 0.7071068f, -0.7071068f, 0);
}

TEST(Vector3Test, RotateAboutAxis) {
    struct Case {
        Vector3 v;
        float angle, ax, ay, az;
        float x, y, z;
    };
    const Case cases[] = {
        {Vector3(1, 0, 0), kHalfPi, 0, 1, 0, 0, 0, -1},
        {Vector3(1, 0, 0), kHalfPi, 0, 0, 1, 0, 1, 0},
        {Vector3(0, 1, 0), kHalfPi, 1, 0, 0, 0, 0, 1},
        {Vector3(1, 2, 3), 0, 0.6f, 0, 0.8f, 1, 2, 3},
        // A third of a turn about the diagonal cycles the axes.
        {Vector3(1, 0, 0), 2.0943951f, 0.5773503f, 0.5773503f, 0.5773503f, 0, 1, 0},
        // The axis is used as passed, not normalised.
        {Vector3(1, 1, 0), kHalfPi, 0, 2, 0, 0, 4, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << " axis (" << c.ax << ", " << c.ay << ", " << c.az
                                        << ")");
        ExpectVec(RotateAboutAxis(c.v, c.angle, c.ax, c.ay, c.az), c.x, c.y, c.z, 2e-6f);
    }

    // About the y axis it agrees with the in-place rotation.
    for (float angle : {-2.5f, -0.4f, 0.7f, 1.9f, 3.0f}) {
        Vector3 v(0.3f, -1.2f, 2.1f);
        Vector3 r = RotateAboutAxis(v, angle, 0, 1, 0);
        v.RotateY(angle);
        ExpectVec(r, v.x, v.y, v.z, 1e-6f);
    }
}

// GL hands matrices over column-major: translation in elements 12..14.
TEST(Matrix4Test, ColumnMajorTransforms) {
    Matrix4 identity;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(identity.m[i], (i == 0 || i == 5 || i == 10 || i == 15) ? 1.0f : 0.0f);

    Matrix4 m;
    // A quarter turn about z, then a move by (10, 20, 30), as glGetFloatv lays it out.
    const float gl[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1};
    std::memcpy(m.m, gl, sizeof gl);

    ExpectVec(m.TransformPoint(0, 0, 0), 10, 20, 30, 0);
    ExpectVec(m.TransformPoint(1, 0, 0), 10, 21, 30, 0);
    ExpectVec(m.TransformPoint(0, 2, 0), 8, 20, 30, 0);
    ExpectVec(m.TransformPoint(1, 2, 3), 8, 21, 33, 0);
    ExpectVec(m.TransformDirection(1, 2, 3), -2, 1, 3, 0);
    ExpectVec(m.TransformDirection(0, 0, 0), 0, 0, 0, 0);

    // Every element lands where the column-major rule puts it.
    float seq[16];
    for (int i = 0; i < 16; ++i) seq[i] = float(i + 1);
    std::memcpy(m.m, seq, sizeof seq);
    ExpectVec(m.TransformPoint(1, 10, 100), 1 + 50 + 900 + 13, 2 + 60 + 1000 + 14, 3 + 70 + 1100 + 15, 0);
    ExpectVec(m.TransformDirection(1, 10, 100), 1 + 50 + 900, 2 + 60 + 1000, 3 + 70 + 1100, 0);

    m.SetIdentity();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m.m[i], identity.m[i]);
}

TEST(Vec3Test, SubtractAndCopy) {
    Vec3 a(1, 2, 3), b(0.5f, 4, -1);
    ExpectVec(a - b, 0.5f, -2, 4, 0);
    Vec3 c;
    ExpectVec(c, 0, 0, 0, 0);
    c = a;
    ExpectVec(c, 1, 2, 3, 0);
}

}  // namespace
