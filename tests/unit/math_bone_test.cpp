#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "math/bone.h"

namespace {

const float kHalfPi = 1.5707963f;
const float kRootHalf = 0.7071068f;

void ExpectQuat(const Quaternion q, float x, float y, float z, float w, float tol = 1e-6f) {
    EXPECT_NEAR(q[0], x, tol);
    EXPECT_NEAR(q[1], y, tol);
    EXPECT_NEAR(q[2], z, tol);
    EXPECT_NEAR(q[3], w, tol);
}

void ExpectMatrix(const BoneMatrix m, const BoneMatrix expected, float tol = 1e-6f) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(m[i][j], expected[i][j], tol) << "row " << i << " column " << j;
}

void SetRows(BoneMatrix m, const float (&rows)[12]) { std::memcpy(m, rows, sizeof rows); }

TEST(BoneTest, ApproxEqual3Threshold) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float a[3], b[3];
        bool equal;
    };
    const Case cases[] = {
        // The threshold is the float 0.001, so a difference of exactly 0.001f is still equal.
        {{0, 0, 0}, {0.001f, 0, 0}, true},
        {{0, 0, 0}, {0.0011f, 0, 0}, false},
        {{0, 0, 0}, {0, 0, -0.001f}, true},
        {{5, -2, 1}, {5, -2, 1.0011f}, false},
        {{1, 2, 3}, {1.0005f, 1.9995f, 3.0009f}, true},
        // A difference that is not a number passes; the other elements still count.
        {{nan, 0, 0}, {0, 0, 0}, true},
        {{nan, 0, 0}, {0, 0.5f, 0}, false},
        {{inf, 0, 0}, {inf, 0, 0}, true},
        {{inf, 0, 0}, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.a[0] << ", " << c.a[1] << ", " << c.a[2] << ") vs (" << c.b[0]
                                        << ", " << c.b[1] << ", " << c.b[2] << ")");
        EXPECT_EQ(ApproxEqual3(c.a, c.b), c.equal);
        EXPECT_EQ(ApproxEqual3(c.b, c.a), c.equal);
    }
}

TEST(BoneTest, EulerToQuaternionHandValues) {
    struct Case {
        float angles[3];
        float x, y, z, w;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0, 0, 0, 1},
        {{kHalfPi, 0, 0}, kRootHalf, 0, 0, kRootHalf},
        {{0, kHalfPi, 0}, 0, kRootHalf, 0, kRootHalf},
        {{0, 0, kHalfPi}, 0, 0, kRootHalf, kRootHalf},
        {{0, 0, -kHalfPi}, 0, 0, -kRootHalf, kRootHalf},
        {{kHalfPi, kHalfPi, 0}, 0.5f, 0.5f, -0.5f, 0.5f},
        {{0, kHalfPi, kHalfPi}, -0.5f, 0.5f, 0.5f, 0.5f},
        {{3.1415927f, 0, 0}, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angles (" << c.angles[0] << ", " << c.angles[1] << ", " << c.angles[2]
                                        << ")");
        Quaternion q;
        EulerToQuaternion(c.angles, q);
        ExpectQuat(q, c.x, c.y, c.z, c.w);
    }
}

// The three angles turn about x first, then y, then z (fixed axes): the quaternion's
// matrix equals Rz * Ry * Rx built by hand.
TEST(BoneTest, EulerAnglesComposeXThenYThenZ) {
    const float ax = 0.3f, ay = -0.7f, az = 1.1f;
    BoneMatrix rx, ry, rz, zy, expected;
    SetRows(rx, {1, 0, 0, 0, 0, std::cos(ax), -std::sin(ax), 0, 0, std::sin(ax), std::cos(ax), 0});
    SetRows(ry, {std::cos(ay), 0, std::sin(ay), 0, 0, 1, 0, 0, -std::sin(ay), 0, std::cos(ay), 0});
    SetRows(rz, {std::cos(az), -std::sin(az), 0, 0, std::sin(az), std::cos(az), 0, 0, 0, 0, 1, 0});
    MultiplyBoneMatrices(rz, ry, zy);
    MultiplyBoneMatrices(zy, rx, expected);

    const float angles[3] = {ax, ay, az};
    Quaternion q;
    EulerToQuaternion(angles, q);
    BoneMatrix m;
    SetRows(m, {9, 9, 9, 0, 9, 9, 9, 0, 9, 9, 9, 0});
    BoneMatrixFromQuaternion(q, m);
    ExpectMatrix(m, expected, 2e-6f);
}

TEST(BoneTest, BoneMatrixFromQuaternionKeepsTranslation) {
    const Quaternion identity = {0, 0, 0, 1};
    BoneMatrix m;
    SetRows(m, {5, 5, 5, 7, 5, 5, 5, 8, 5, 5, 5, 9});
    BoneMatrixFromQuaternion(identity, m);
    BoneMatrix expected;
    SetRows(expected, {1, 0, 0, 7, 0, 1, 0, 8, 0, 0, 1, 9});
    ExpectMatrix(m, expected, 0);

    // A quarter turn about z takes x to y.
    const Quaternion turnZ = {0, 0, kRootHalf, kRootHalf};
    BoneMatrixFromQuaternion(turnZ, m);
    SetRows(expected, {0, -1, 0, 7, 1, 0, 0, 8, 0, 0, 1, 9});
    ExpectMatrix(m, expected);
}

TEST(BoneTest, SlerpWorkedExampleNegatesCallersQuaternion) {
    const Quaternion p = {0, 0, 0, 1};
    Quaternion q = {kRootHalf, 0, 0, -kRootHalf};
    Quaternion out;
    SlerpQuaternions(p, q, 0.5f, out);
    ExpectQuat(out, -0.3826834f, 0, 0, 0.9238795f);
    ExpectQuat(q, -kRootHalf, 0, 0, kRootHalf, 0);
}

// Interpolating toward its own negation: q is turned into p, and the nearly-equal
// branch gives p for every t.
TEST(BoneTest, SlerpTowardOwnNegation) {
    const Quaternion p = {0, 0.6f, 0, 0.8f};
    for (float t : {0.0f, 0.3f, 1.0f}) {
        SCOPED_TRACE(testing::Message() << "t " << t);
        Quaternion q = {-p[0], -p[1], -p[2], -p[3]};
        Quaternion out;
        SlerpQuaternions(p, q, t, out);
        ExpectQuat(q, p[0], p[1], p[2], p[3], 0);
        ExpectQuat(out, p[0], p[1], p[2], p[3]);
    }
}

TEST(BoneTest, SlerpMainBranch) {
    struct Case {
        const char* what;
        Quaternion p, q;
        float t;
        Quaternion out, qAfter;
    };
    const float r = kRootHalf;
    const Case cases[] = {
        {"t = 0 gives p", {0, 0, 0, 1}, {0, r, 0, r}, 0, {0, 0, 0, 1}, {0, r, 0, r}},
        {"t = 1 gives q", {0, 0, 0, 1}, {0, r, 0, r}, 1, {0, r, 0, r}, {0, r, 0, r}},
        {"t = 0 after negation", {0, 0, 0, 1}, {0, -r, 0, -r}, 0, {0, 0, 0, 1}, {0, r, 0, r}},
        {"t = 1 gives the negated q", {0, 0, 0, 1}, {0, -r, 0, -r}, 1, {0, r, 0, r}, {0, r, 0, r}},
        // A quarter of a quarter turn about z lies on the arc, not the chord.
        {"quarter way", {0, 0, 0, 1}, {0, 0, r, r}, 0.25f, {0, 0, 0.1950903f, 0.9807853f}, {0, 0, r, r}},
        // 1.15 degrees apart is still far from the nearly-equal cut-off.
        {"small angle", {0, 0, 0, 1}, {0, 0, 0.0199987f, 0.9998f}, 0.5f, {0, 0, 0.0099998f, 0.99995f},
         {0, 0, 0.0199987f, 0.9998f}},
        // At right angles both arcs are equally long: only a strictly longer one negates.
        {"tie keeps q", {0, 0, 0, 1}, {-1, 0, 0, 0}, 0.5f, {-r, 0, 0, r}, {-1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Quaternion q;
        std::memcpy(q, c.q, sizeof q);
        Quaternion out;
        SlerpQuaternions(c.p, q, c.t, out);
        ExpectQuat(out, c.out[0], c.out[1], c.out[2], c.out[3]);
        ExpectQuat(q, c.qAfter[0], c.qAfter[1], c.qAfter[2], c.qAfter[3], 0);
    }
}

// b is applied first, then a.
TEST(BoneTest, MultiplyTranslationAndRotation) {
    BoneMatrix move, turn, out, expected;
    SetRows(move, {1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3});
    SetRows(turn, {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0});

    MultiplyBoneMatrices(move, turn, out);
    SetRows(expected, {0, -1, 0, 1, 1, 0, 0, 2, 0, 0, 1, 3});
    ExpectMatrix(out, expected, 0);

    MultiplyBoneMatrices(turn, move, out);
    SetRows(expected, {0, -1, 0, -2, 1, 0, 0, 1, 0, 0, 1, 3});
    ExpectMatrix(out, expected, 0);
}

TEST(BoneTest, TransformAndRotatePoints) {
    BoneMatrix m;
    SetRows(m, {0, -1, 0, 10, 1, 0, 0, 20, 0, 0, 2, 30});
    const float v[3] = {1, 2, 3};
    float out[3];
    TransformByBoneMatrix(v, m, out);
    EXPECT_FLOAT_EQ(out[0], 8);
    EXPECT_FLOAT_EQ(out[1], 21);
    EXPECT_FLOAT_EQ(out[2], 36);
    RotateByBoneMatrix(v, m, out);
    EXPECT_FLOAT_EQ(out[0], -2);
    EXPECT_FLOAT_EQ(out[1], 1);
    EXPECT_FLOAT_EQ(out[2], 6);

    // Transforming by a product is transforming by b, then by a; directions ignore the moves.
    BoneMatrix a, b, ab;
    SetRows(a, {0.8f, 0, -0.6f, 4, 0, 1, 0, -5, 0.6f, 0, 0.8f, 6});
    SetRows(b, {1, 0, 0, -1, 0, 0, -1, 2, 0, 1, 0, 0.5f});
    MultiplyBoneMatrices(a, b, ab);
    const float p[3] = {0.25f, -3, 7};
    float viaB[3], twice[3], once[3];
    TransformByBoneMatrix(p, b, viaB);
    TransformByBoneMatrix(viaB, a, twice);
    TransformByBoneMatrix(p, ab, once);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(once[i], twice[i], 1e-5f) << i;
    RotateByBoneMatrix(p, b, viaB);
    RotateByBoneMatrix(viaB, a, twice);
    RotateByBoneMatrix(p, ab, once);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(once[i], twice[i], 1e-5f) << i;
}

}  // namespace
