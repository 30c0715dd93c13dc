// The level's lights from its light model, and the move of the light slots into an object's space.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "render/lights.h"
#include "render/ms3d_model.h"
#include "state/camera_state.h"
#include "tests/support/level_game_dir.h"
#include "tests/support/ms3d_fixture.h"
#include "world/game_mode.h"
#include "world/level.h"

namespace {
// A light model of `count` small triangles, triangle i around (i, 10 + i, -i); the first `grouped` of
// them listed in its one group, the others in none.
std::unique_ptr<Ms3dModel> LightModel(int count, int grouped) {
    Ms3dFixture f;
    Ms3dFixtureGroup group{{}, 0xFF};
    for (int i = 0; i < count; ++i) {
        const float x = float(i), y = 10.0f + float(i), z = -float(i);
        f.vertices.push_back({x - 1, y, z});
        f.vertices.push_back({x + 2, y + 3, z});
        f.vertices.push_back({x - 1, y - 3, z + 6});
        f.triangles.push_back({uint16_t(3 * i), uint16_t(3 * i + 1), uint16_t(3 * i + 2)});
        if (i < grouped) group.triangles.push_back(uint16_t(i));
    }
    f.groups = {group};
    const std::vector<uint8_t> bytes = f.Bytes();
    std::unique_ptr<Ms3dModel> model(new Ms3dModel);
    EXPECT_TRUE(model->Parse(bytes.data(), bytes.size()));
    return model;
}
}  // namespace

TEST(LightList, OneWhiteDownwardLightAtTheCentreOfEachFilledFace) {
    const struct {
        int triangles, grouped, lights;
    } cases[] = {
        {0, 0, 0},
        {3, 3, 3},
        {4, 2, 2},      // triangles in no group have no face: stale entries of the face list are not lights
        {250, 250, 200},  // the list holds 200
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.triangles << " triangles, " << c.grouped << " grouped");
        std::unique_ptr<Ms3dModel> model = LightModel(c.triangles, c.grouped);
        for (MeshFace& face : model->faces)  // what an earlier use of the object left there
            for (auto& corner : face.cornerPositions) corner[0] = corner[1] = corner[2] = 1e9f;
        model->BuildFaceList();
        g_dynamicLightCount = -1;
        model->BuildLightList();
        ASSERT_EQ(g_dynamicLightCount, c.lights);
        for (int i = 0; i < c.lights; ++i) {
            const DynamicLight& l = g_dynamicLights[i];
            // The centre is the corners' sum times 0.33333, a hundred-thousandth short of a third.
            const float expected[3] = {float(i), 10.0f + i, 2.0f - i};
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(l.position[k], expected[k], 1.5e-5f * std::fabs(expected[k]) + 1e-5f);
            EXPECT_EQ(l.color[0] + l.color[1] + l.color[2], 3.0f);
            EXPECT_EQ(l.direction[1], -1.0f);
            EXPECT_EQ(l.direction[0] + l.direction[2], 0.0f);
            EXPECT_EQ(l.focus, 5);
        }
    }
}

TEST(LightList, TheLevelLoadMakesTheLightsOfItsLightModel) {
    LevelGameDir dir;
    g_gameMode = GameMode::SinglePlayer;
    for (int level : {1, 5, 8}) {
        SCOPED_TRACE(level);
        LoadLevel(level);
        EXPECT_GE(g_lightModel->triangleCount, 4);
        EXPECT_EQ(g_dynamicLightCount, g_lightModel->triangleCount);
        UnloadLevel();
    }
}

namespace {
// The monster transform: translate to (x, y, z), turn by -heading - 90 about y, tip by -89 about x, step
// -1 along x. Column-major, in double.
void MonsterMatrix(double heading, double x, double y, double z, double out[16]) {
    const double kDeg = 3.14159265358979323846 / 180.0;
    const double a = (-heading - 90) * kDeg, b = -89 * kDeg;
    const double ry[3][3] = {{std::cos(a), 0, std::sin(a)}, {0, 1, 0}, {-std::sin(a), 0, std::cos(a)}};
    const double rx[3][3] = {{1, 0, 0}, {0, std::cos(b), -std::sin(b)}, {0, std::sin(b), std::cos(b)}};
    double r[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[i][j] = ry[i][0] * rx[0][j] + ry[i][1] * rx[1][j] + ry[i][2] * rx[2][j];
    const double t[3] = {x - r[0][0], y - 2.26 - r[1][0], z - r[2][0]};  // the step of -1 along the turned x
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row)
            out[c * 4 + row] = c < 3 ? (row < 3 ? r[row][c] : 0) : (row < 3 ? t[row] : 1);
}

// The exact inverse of a turn and a shift: the turn transposed, applied to the point minus the shift.
void ExactToObject(const double m[16], const float p[3], bool point, double out[3]) {
    const double d[3] = {p[0] - (point ? m[12] : 0), p[1] - (point ? m[13] : 0), p[2] - (point ? m[14] : 0)};
    for (int i = 0; i < 3; ++i) out[i] = m[i * 4 + 0] * d[0] + m[i * 4 + 1] * d[1] + m[i * 4 + 2] * d[2];
}
}  // namespace

TEST(LightTransform, MatchesTheExactInverseAtEveryMonsterHeading) {
    const float positions[kLightSlotCount][3] = {
        {-150, 16, 120}, {90, 14, -130}, {3, 18, 2}, {0, -10000, 0}, {600, 600, 0}};
    for (int k = 0; k < kLightSlotCount; ++k)
        for (int c = 0; c < 3; ++c) g_lightSlotPositions[k][c] = positions[k][c];
    const float directions[kSpotSlotCount][3] = {{0, -1, 0}, {0.6f, -0.8f, 0}, {0, 0, 1}, {0, -1, 0}};
    for (int k = 0; k < kSpotSlotCount; ++k)
        for (int c = 0; c < 3; ++c) g_lightSlotDirections[k][c] = directions[k][c];
    g_cameraPos = Vector3(-70, 3, -107);
    const float eye[3] = {g_cameraPos.x, g_cameraPos.y, g_cameraPos.z};

    double worst = 0;
    for (int heading = 0; heading < 360; ++heading) {
        double m[16];
        MonsterMatrix(heading, 40.5, 2.0, -77.25, m);
        for (int i = 0; i < 16; ++i) g_inverseModelview[i] = float(m[i]);
        TransformLightsToObjectSpace();
        double exact[3];
        for (int k = 0; k < kLightSlotCount; ++k) {
            ExactToObject(m, g_lightSlotPositions[k], true, exact);
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::fabs(g_transformedLights.positions[k][c] - exact[c]));
        }
        for (int k = 0; k < kSpotSlotCount; ++k) {
            ExactToObject(m, g_lightSlotDirections[k], false, exact);
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::fabs(g_transformedLights.directions[k][c] - exact[c]));
        }
        ExactToObject(m, eye, true, exact);
        for (int c = 0; c < 3; ++c) worst = std::max(worst, std::fabs(g_transformedLights.eye[c] - exact[c]));
        // The stored matrix is now the inverse: its product with the model matrix is the identity.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                double sum = 0;
                for (int k = 0; k < 4; ++k) sum += g_inverseModelview[k * 4 + r] * m[c * 4 + k];
                ASSERT_NEAR(sum, r == c ? 1.0 : 0.0, 1e-4) << "heading " << heading;
            }
    }
    // Float input, float output: a few thousandths of a unit even for the light 10000 units away.
    EXPECT_LT(worst, 5e-3);
}

TEST(LightTransform, InvertsAMatrixIntoTheGlobalAlsoFromItself) {
    // Scale, shear and shift: a general matrix with a zero in the first pivot place.
    const float m[16] = {0, 2, 0, 0, 1, 0, 0, 0, 0, 1, 4, 0, 5, -3, 2, 1};
    InvertMatrixToGlobal(m);
    float fromCopy[16];
    for (int i = 0; i < 16; ++i) fromCopy[i] = g_inverseModelview[i];
    for (int i = 0; i < 16; ++i) g_inverseModelview[i] = m[i];
    InvertMatrixToGlobal(g_inverseModelview);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += double(fromCopy[k * 4 + r]) * m[c * 4 + k];
            EXPECT_NEAR(sum, r == c ? 1.0 : 0.0, 1e-6) << r << "," << c;
            EXPECT_EQ(g_inverseModelview[c * 4 + r], fromCopy[c * 4 + r]);
        }
}
