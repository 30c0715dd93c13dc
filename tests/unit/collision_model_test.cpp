#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "world/collision_model.h"

namespace {

// Matrices as glGetFloatv(GL_MODELVIEW_MATRIX) returns them: column-major, translation in 12..14.
const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// glTranslatef(10, 0, 0)
const float kMoved[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 0, 0, 1};
// glTranslatef(10, 0, 0); glRotatef(90, 0, 1, 0): model z points along world x, model x along world -z.
const float kMovedTurned[16] = {0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 10, 0, 0, 1};
// glTranslatef(10, 0, 0); glScalef(2, 2, 2)
const float kMovedScaled[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 10, 0, 0, 1};

const float kOrigin[3] = {0, 0, 0};
const float kAlongX[3] = {1, 0, 0};

void AppendQuad(CollisionModel3D* model, const float a[3], const float b[3], const float c[3], const float d[3]) {
    model->AppendTriangle(a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2]);
    model->AppendTriangle(a[0], a[1], a[2], c[0], c[1], c[2], d[0], d[1], d[2]);
}

// A box 2 x 2 x 6, long along model z, centred on the model origin.
std::unique_ptr<CollisionModel3D> MakeBox() {
    std::unique_ptr<CollisionModel3D> box(newCollisionModel3D());
    float c[8][3];
    for (int i = 0; i < 8; ++i) {
        c[i][0] = (i & 1) ? 1.0f : -1.0f;
        c[i][1] = (i & 2) ? 1.0f : -1.0f;
        c[i][2] = (i & 4) ? 3.0f : -3.0f;
    }
    AppendQuad(box.get(), c[0], c[2], c[3], c[1]);  // z = -3
    AppendQuad(box.get(), c[4], c[5], c[7], c[6]);  // z = +3
    AppendQuad(box.get(), c[0], c[4], c[6], c[2]);  // x = -1
    AppendQuad(box.get(), c[1], c[3], c[7], c[5]);  // x = +1
    AppendQuad(box.get(), c[0], c[1], c[5], c[4]);  // y = -1
    AppendQuad(box.get(), c[2], c[6], c[7], c[3]);  // y = +1
    box->CloseMesh();
    return box;
}

void ExpectPoint(const float actual[3], float x, float y, float z) {
    EXPECT_NEAR(actual[0], x, 1e-4f);
    EXPECT_NEAR(actual[1], y, 1e-4f);
    EXPECT_NEAR(actual[2], z, 1e-4f);
}

TEST(CollisionModel, PlacedBoxIsHitOnItsNearFace) {
    struct Case {
        const char* name;
        const float* matrix;
        float nearX, farX;
    } cases[] = {
        {"moved", kMoved, 9, 11},
        {"moved and turned", kMovedTurned, 7, 13},
        {"moved and scaled", kMovedScaled, 8, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CollisionModel3D> box = MakeBox();
        box->SetWorldMatrix(c.matrix);
        float point[3];
        ASSERT_TRUE(box->CastRay(kOrigin, kAlongX, 0, 150));
        ASSERT_TRUE(box->ReadHitPoint(point));
        ExpectPoint(point, c.nearX, 0, 0);

        // Distances are world units along the direction, whatever its length.
        const float longAlongX[3] = {5, 0, 0};
        EXPECT_FALSE(box->CastRay(kOrigin, longAlongX, 0, c.nearX - 0.1f));
        EXPECT_TRUE(box->CastRay(kOrigin, longAlongX, 0, c.nearX + 0.1f));
        // Starting past the near face, the far face is the first met.
        ASSERT_TRUE(box->CastRay(kOrigin, kAlongX, c.nearX + 0.5f, 150));
        box->ReadHitPoint(point);
        ExpectPoint(point, c.farX, 0, 0);
        EXPECT_FALSE(box->CastRay(kOrigin, kAlongX, c.farX + 0.5f, 150));
        // Pointing away.
        const float back[3] = {-1, 0, 0};
        EXPECT_FALSE(box->CastRay(kOrigin, back, 0, 150));
    }
}

TEST(CollisionModel, NearestOfSeveralTrianglesWhateverTheirOrder) {
    std::unique_ptr<CollisionModel3D> model(newCollisionModel3D());
    for (float x : {40.0f, 10.0f, 25.0f}) model->AppendTriangle(x, -1, -1, x, 2, 0, x, -1, 1);
    model->CloseMesh();
    float point[3], triangle[9];
    ASSERT_TRUE(model->CastRay(kOrigin, kAlongX, 0, 150));
    model->ReadHitPoint(point);
    ExpectPoint(point, 10, 0, 0);
    model->ReadHitTriangles(triangle);
    EXPECT_FLOAT_EQ(triangle[0], 10);
    ASSERT_TRUE(model->CastRay(kOrigin, kAlongX, 12, 150));
    model->ReadHitPoint(point);
    ExpectPoint(point, 25, 0, 0);
}

TEST(CollisionModel, UnplacedModelStandsAtIdentity) {
    // A map floor in world coordinates, gently sloped, never given a matrix.
    std::unique_ptr<CollisionModel3D> map(newCollisionModel3D());
    map->AppendTriangle(-50, 0, -50, 50, 2, -50, 50, 2, 50);
    map->AppendTriangle(-50, 0, -50, 50, 2, 50, -50, 0, 50);
    map->CloseMesh();
    const float down[3] = {0, -1, 0};
    const float above[3] = {0, 6, 10};  // the floor is at y = 1 here
    float point[3], triangle[9];
    ASSERT_TRUE(map->CastRay(above, down, 0, 11));
    map->ReadHitPoint(point);
    ExpectPoint(point, 0, 1, 10);
    map->ReadHitTriangles(triangle);
    const float second[9] = {-50, 0, -50, 50, 2, 50, -50, 0, 50};
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(triangle[i], second[i]);

    const float tooHigh[3] = {0, 12.5f, 10};
    EXPECT_FALSE(map->CastRay(tooHigh, down, 0, 11));

    // An explicit identity changes nothing.
    map->SetWorldMatrix(kIdentity);
    ASSERT_TRUE(map->CastRay(above, down, 0, 11));
    map->ReadHitPoint(point);
    ExpectPoint(point, 0, 1, 10);
}

TEST(CollisionModel, HitTriangleComesBackInWorldSpaceInAppendOrder) {
    std::unique_ptr<CollisionModel3D> model(newCollisionModel3D());
    model->AppendTriangle(-30, -1, -1, -30, 2, 0, -30, -1, 1);  // world plane z = 30
    model->AppendTriangle(0, -1, -1, 0, 2, 0, 0, -1, 1);        // world plane z = 0
    model->CloseMesh();
    model->SetWorldMatrix(kMovedTurned);
    const float origin[3] = {10, 0, -20};
    const float alongZ[3] = {0, 0, 1};
    float point[3], triangle[9];
    ASSERT_TRUE(model->CastRay(origin, alongZ, 0, 150));
    model->ReadHitPoint(point);
    ExpectPoint(point, 10, 0, 0);
    ASSERT_TRUE(model->ReadHitTriangles(triangle));
    ExpectPoint(triangle, 9, -1, 0);
    ExpectPoint(triangle + 3, 10, 2, 0);
    ExpectPoint(triangle + 6, 11, -1, 0);
}

TEST(CollisionModel, RefusedQueries) {
    std::unique_ptr<CollisionModel3D> box = MakeBox();
    box->SetWorldMatrix(kMoved);
    const float zero[3] = {0, 0, 0};
    const float notANumber[3] = {NAN, 0, 0};
    EXPECT_FALSE(box->CastRay(kOrigin, zero, 0, 150));
    EXPECT_FALSE(box->CastRay(kOrigin, notANumber, 0, 150));
    EXPECT_FALSE(box->CastRay(kOrigin, kAlongX, 150, 0));

    // A miss after a hit reports nothing and leaves the outputs alone.
    ASSERT_TRUE(box->CastRay(kOrigin, kAlongX, 0, 150));
    const float up[3] = {0, 1, 0};
    EXPECT_FALSE(box->CastRay(kOrigin, up, 0, 150));
    float point[3] = {7, 7, 7}, triangle[9] = {};
    EXPECT_FALSE(box->ReadHitPoint(point));
    EXPECT_FALSE(box->ReadHitTriangles(triangle));
    ExpectPoint(point, 7, 7, 7);

    // A flattened placement cannot be undone: no answers until a sound one comes.
    const float flat[16] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 10, 0, 0, 1};
    box->SetWorldMatrix(flat);
    EXPECT_FALSE(box->CastRay(kOrigin, kAlongX, 0, 150));
    box->SetWorldMatrix(kMoved);
    EXPECT_TRUE(box->CastRay(kOrigin, kAlongX, 0, 150));

    std::unique_ptr<CollisionModel3D> empty(newCollisionModel3D());
    empty->CloseMesh();
    EXPECT_FALSE(empty->CastRay(kOrigin, kAlongX, 0, 150));

    std::unique_ptr<CollisionModel3D> open(newCollisionModel3D());
    open->AppendTriangle(5, -1, -1, 5, 2, 0, 5, -1, 1);
    EXPECT_FALSE(open->CastRay(kOrigin, kAlongX, 0, 150));
    open->CloseMesh();
    EXPECT_TRUE(open->CastRay(kOrigin, kAlongX, 0, 150));
    // The tree is built: later triangles are not part of it.
    open->AppendTriangle(3, -1, -1, 3, 2, 0, 3, -1, 1);
    open->CloseMesh();
    ASSERT_TRUE(open->CastRay(kOrigin, kAlongX, 0, 150));
    open->ReadHitPoint(point);
    ExpectPoint(point, 5, 0, 0);
}

}  // namespace
