// Every baked map loaded through the level load in single-player and host mode: the arena, its lights,
// its spawn points and the bodies placed on them; and an overhead picture of each, checked for open floor
// under every start and saved for a person to look at.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dib.h"
#include "platform/random.h"
#include "render/ms3d_model.h"
#include "tests/support/level_game_dir.h"
#include "tests/support/ms3d_checks.h"
#include "tests/support/png_writer.h"
#include "world/collision_model.h"
#include "world/game_mode.h"
#include "world/level.h"
#include "world/level_physics.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"
#include "world/spawn_points.h"

namespace {

const float kStartX = -70, kStartY = 3, kStartZ = -107;
const float kRadius = 1.25f;

struct RayHit {
    bool hit = false;
    float point[3] = {0, 0, 0};
    float normal[3] = {0, 0, 0};  // of the hit triangle, from its winding
};

RayHit CastMapRay(float x, float y, float z, float dx, float dy, float dz, float maxDistance) {
    RayHit r;
    const float origin[3] = {x, y, z}, direction[3] = {dx, dy, dz};
    if (!g_mapCollision->CastRay(origin, direction, 0.0f, maxDistance)) return r;
    float c[9];
    r.hit = g_mapCollision->ReadHitPoint(r.point) && g_mapCollision->ReadHitTriangles(c);
    const float u[3] = {c[3] - c[0], c[4] - c[1], c[5] - c[2]}, v[3] = {c[6] - c[0], c[7] - c[1], c[8] - c[2]};
    float n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (int k = 0; k < 3; ++k) r.normal[k] = len > 0 ? n[k] / len : 0;
    return r;
}

// The floor a body at (x, y, z) would stand on: the first upward face below.
RayHit FloorBelow(float x, float y, float z, float maxDistance) {
    RayHit r = CastMapRay(x, y, z, 0, -1, 0, maxDistance);
    if (r.hit && r.normal[1] < 0.7f) r.hit = false;
    return r;
}

// A spot where a body can stand: an upward face at most 4.5 high below, and not inside a solid (from
// inside a box the level rays meet the backs of its faces; a face against the perimeter may hide one).
bool Walkable(float x, float z) {
    RayHit down = FloorBelow(x, 6, z, 7);
    if (!down.hit || down.point[1] > 4.5f) return false;
    const float directions[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& d : directions) {
        RayHit side = CastMapRay(x, down.point[1] + 1, z, d[0], 0, d[1], 1000);
        if (!side.hit || side.normal[0] * d[0] + side.normal[2] * d[1] >= 0) return false;
    }
    return true;
}

void StartPose() {
    g_playerStartPos = Vector3(kStartX, kStartY, kStartZ);
    g_playerStartDir = Vector3(1, 0, 0);
}

class BakedMapTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        g_careerMode = 0;
        g_gameMode = GameMode::SinglePlayer;
        GameSrand(unsigned(GetParam()));
        StartPose();
    }
    void TearDown() override {
        if (g_simulator) UnloadLevel();
        g_gameMode = GameMode::SinglePlayer;
    }
    LevelGameDir dir_;
};

TEST_P(BakedMapTest, ArenaIsClosedCentredAndWellFormed) {
    LoadLevel(GetParam());
    const MeshModel& map = *g_mapModel;
    ExpectWellFormed(map);
    for (int g = 0; g < map.groupCount; ++g) {
        ASSERT_GE(map.groups[g].materialIndex, 0) << "group " << g;
        EXPECT_GT(std::string(map.materials[map.groups[g].materialIndex].textureFile).size(), 0u);
    }
    // Nothing that faces up is steeper than 30 degrees.
    for (int i = 0; i < map.triangleCount; ++i) {
        float n[3];
        FaceNormal(map, map.triangles[i], n);
        float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        if (n[1] > 1e-3f * len) {
            EXPECT_GT(n[1] / len, 0.866f) << "triangle " << i;
        }
    }
    float lo[3], hi[3];
    Bounds(map, lo, hi);
    for (int c : {0, 2}) {
        EXPECT_GE(hi[c] - lo[c], 250.0f) << "axis " << c;
        EXPECT_LE(hi[c] - lo[c], 310.0f) << "axis " << c;
        EXPECT_NEAR(lo[c] + hi[c], 0.0f, 1.0f) << "axis " << c;
    }
    EXPECT_FLOAT_EQ(lo[1], 0.0f);
    EXPECT_GE(hi[1], 8.0f);

    // The start pose stands on open ground floor.
    RayHit floor = FloorBelow(kStartX, kStartY, kStartZ, 11);
    ASSERT_TRUE(floor.hit);
    EXPECT_FLOAT_EQ(floor.point[1], 0.0f);
    for (int a = 0; a < 16; ++a) {
        float dx = std::cos(a * 0.3927f), dz = std::sin(a * 0.3927f);
        EXPECT_FALSE(CastMapRay(kStartX, kRadius, kStartZ, dx, 0, dz, 6).hit) << "direction " << a;
    }

    // Closed: from every spawn point every level ray meets a wall that faces it.
    for (int k = 0; k <= g_lastSpawnPoint; ++k) {
        const float* p = g_spawnPoints[k].position;
        for (int a = 0; a < 32; ++a) {  // off the round angles, so no ray grazes a box's corner
            float dx = std::cos(a * 0.19635f + 0.05f), dz = std::sin(a * 0.19635f + 0.05f);
            RayHit wall = CastMapRay(p[0], p[1], p[2], dx, 0, dz, 1000);
            ASSERT_TRUE(wall.hit) << "point " << k << " direction " << a;
            EXPECT_LT(wall.normal[0] * dx + wall.normal[2] * dz, 0.0f) << "point " << k << " direction " << a;
        }
    }
}

TEST_P(BakedMapTest, LightsHangOverTheFloorAndReachEverySpot) {
    LoadLevel(GetParam());
    const MeshModel& lights = *g_lightModel;
    ASSERT_GE(lights.triangleCount, 4);
    ASSERT_LE(lights.triangleCount, 200);
    ASSERT_EQ(lights.groupCount, 1);
    EXPECT_EQ(lights.materialCount, 0);
    ASSERT_EQ(lights.faceCount, lights.triangleCount);
    std::vector<std::array<float, 3>> centres;
    for (int i = 0; i < lights.faceCount; ++i) {
        const MeshFace& f = lights.faces[i];
        std::array<float, 3> c;
        for (int k = 0; k < 3; ++k) c[k] = (f.cornerPositions[0][k] + f.cornerPositions[1][k] + f.cornerPositions[2][k]) / 3;
        centres.push_back(c);
        // 12 to 20 over the floor, with no ceiling or solid in between.
        RayHit below = CastMapRay(c[0], c[1], c[2], 0, -1, 0, 25);
        ASSERT_TRUE(below.hit) << "light " << i;
        EXPECT_GT(below.normal[1], 0.7f) << "light " << i;
        EXPECT_GE(c[1] - below.point[1], 12.0f - 1e-3f) << "light " << i;
        EXPECT_LE(c[1] - below.point[1], 20.0f + 1e-3f) << "light " << i;
        RayHit above = CastMapRay(c[0], c[1], c[2], 0, 1, 0, 1000);
        if (above.hit) {
            EXPECT_LT(above.normal[1], -0.7f) << "light " << i << " is above a ceiling";
        }
    }
    int spots = 0;
    for (float x = -148; x <= 148; x += 4)
        for (float z = -148; z <= 148; z += 4) {
            if (!Walkable(x, z)) continue;
            ++spots;
            int near = 0;
            for (const auto& c : centres) near += std::hypot(c[0] - x, c[2] - z) <= 41.0f;
            EXPECT_GE(near, 4) << "spot (" << x << ", " << z << ")";
        }
    EXPECT_GT(spots, 2000);
}

// Every player and monster sphere of the level, set down on every spawn point in turn, comes to rest on
// the floor there; then the level goes and comes back.
void ExpectSpawnPointsHoldBodies(int level) {
    LoadLevel(level);
    ASSERT_NE(g_simulator, nullptr);
    ASSERT_GE(g_lastSpawnPoint, 9);
    ASSERT_LE(g_lastSpawnPoint, 29);
    const int points = g_lastSpawnPoint + 1;
    std::vector<float> floorY(points);
    for (int k = 0; k < points; ++k) {
        const float* p = g_spawnPoints[k].position;
        EXPECT_FALSE(p[0] == 0 && p[2] == 0) << "point " << k;
        EXPECT_LT(std::fabs(p[0]), 145.0f) << "point " << k;
        EXPECT_LT(std::fabs(p[2]), 145.0f) << "point " << k;
        RayHit floor = FloorBelow(p[0], p[1], p[2], 11);
        ASSERT_TRUE(floor.hit) << "point " << k;
        floorY[k] = floor.point[1];
        // Monsters steer straight at the player: from each point a clear run toward the middle, 40 units
        // long or reaching to 40 units from the origin.
        const float toMiddle = std::hypot(p[0], p[2]);
        const float run = std::min(40.0f, toMiddle - 40.0f);
        if (run > 0) {
            EXPECT_FALSE(CastMapRay(p[0], floorY[k] + kRadius, p[2], -p[0] / toMiddle, 0, -p[2] / toMiddle, run).hit)
                << "point " << k;
        }
    }

    std::vector<RigidBody*> bodies;
    for (Player& p : g_players)
        if (p.body) bodies.push_back(p.body);
    for (int i = 0; i <= g_lastMonsterIndex; ++i)
        if (g_monsters[i].body) bodies.push_back(g_monsters[i].body);
    ASSERT_EQ(bodies.size(), g_gameMode == GameMode::Host ? 2u : 9u);
    for (int round = 0; round < points; ++round) {
        std::vector<int> at(bodies.size(), -1);
        for (size_t b = 0; b < bodies.size(); ++b) {
            bodies[b]->SetActive(b < size_t(points));
            if (b >= size_t(points)) continue;
            at[b] = int(b + round) % points;
            const float* p = g_spawnPoints[at[b]].position;
            bodies[b]->SetPosition(Vector3(p[0], p[1], p[2]));
            bodies[b]->SetForce(Vector3(0, 0, 0));
        }
        for (int frame = 0; frame < 150; ++frame) g_simulator->Advance(0.028f, 3);  // 4.2 s
        for (size_t b = 0; b < bodies.size(); ++b) {
            if (at[b] < 0) continue;
            const float* p = g_spawnPoints[at[b]].position;
            Vector3 rest = bodies[b]->GetPosition(), v = bodies[b]->GetVelocity();
            EXPECT_NEAR(rest.y, floorY[at[b]] + kRadius, 0.05f) << "body " << b << " point " << at[b];
            EXPECT_LT(std::hypot(rest.x - p[0], rest.z - p[2]), 0.5f) << "body " << b << " point " << at[b];
            EXPECT_LT(v.Length(), 0.05f) << "body " << b << " point " << at[b];
        }
    }

    UnloadLevel();
    EXPECT_EQ(g_simulator, nullptr);
    for (const Player& p : g_players) EXPECT_EQ(p.body, nullptr);
    for (const Monster& m : g_monsters) {
        EXPECT_EQ(m.body, nullptr);
        EXPECT_EQ(m.team, 0);
    }
    // A second load of the same level builds it again from nothing.
    LoadLevel(level);
    ASSERT_NE(g_simulator, nullptr);
    EXPECT_EQ(g_lastSpawnPoint + 1, points);
    ASSERT_NE(g_players[0].body, nullptr);
    Vector3 p0 = g_players[0].body->GetPosition();
    g_simulator->Advance(2.0f, 60);
    EXPECT_LT(std::fabs(g_players[0].body->GetPosition().y - p0.y), 1.0f);
    UnloadLevel();
}

TEST_P(BakedMapTest, SpawnPointsHoldEveryBodyInSinglePlayer) { ExpectSpawnPointsHoldBodies(GetParam()); }

TEST_P(BakedMapTest, SpawnPointsHoldEveryBodyAsHost) {
    g_gameMode = GameMode::Host;
    ExpectSpawnPointsHoldBodies(GetParam());
}

// The map seen from straight above: the topmost face at each pixel, textured where the picture is baked,
// darker the lower it lies; walls as dark outlines. Lights yellow, spawn points red (0-9) or magenta, the
// start pose blue.
class OverheadPicture {
public:
    static const int kSize = 600;
    OverheadPicture() : rgba_(size_t(kSize) * kSize * 4, 0), top_(size_t(kSize) * kSize, -1e9f) {
        for (size_t i = 3; i < rgba_.size(); i += 4) rgba_[i] = 255;
    }

    void DrawMap(const MeshModel& map) {
        std::vector<BmpImage*> pictures(size_t(map.materialCount), nullptr);
        for (int i = 0; i < map.materialCount; ++i)
            pictures[i] = LoadDibImage((std::string(MORVALEN_GAME_DIR) + "/" + map.materials[i].textureFile).c_str());
        for (int g = 0; g < map.groupCount; ++g) {
            const BmpImage* picture = map.groups[g].materialIndex >= 0 ? pictures[map.groups[g].materialIndex] : nullptr;
            for (int i = 0; i < map.groups[g].triangleCount; ++i) {
                const MeshTriangle& t = map.triangles[map.groups[g].triangleIndices[i]];
                float n[3];
                FaceNormal(map, t, n);
                if (n[1] > 1e-3f) Fill(map, t, picture);
            }
        }
        for (int i = 0; i < map.triangleCount; ++i) {
            float n[3];
            FaceNormal(map, map.triangles[i], n);
            if (std::fabs(n[1]) < 1e-3f) Outline(map, map.triangles[i]);
        }
        for (BmpImage* p : pictures)
            if (p) {
                free(p->pixels);
                free(p);
            }
    }

    void Dot(float x, float z, int radius, uint8_t r, uint8_t g, uint8_t b) {
        int cx = Px(x), cy = Py(z);
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (dx * dx + dy * dy <= radius * radius) Put(cx + dx, cy + dy, r, g, b);
    }

    // Height of the topmost upward face at the spot, as the picture shows it; -1e9 where there is none.
    float TopAt(float x, float z) const {
        const int px = Px(x), py = Py(z);
        if (px < 0 || py < 0 || px >= kSize || py >= kSize) return -1e9f;
        return top_[size_t(py) * kSize + px];
    }

    void Save(const std::string& name) {
        std::string dir = std::string(MORVALEN_BINARY_DIR) + "/test-pictures";
        mkdir(dir.c_str(), 0755);
        EXPECT_TRUE(WritePng(dir + "/" + name + ".png", kSize, kSize, rgba_));
    }

private:
    static constexpr float kScale = kSize / 300.0f;  // pixels a unit; the view spans -150..150
    static int Px(float x) { return int(std::floor((x + 150) * kScale)); }
    static int Py(float z) { return int(std::floor((150 - z) * kScale)); }  // +z up the picture

    void Put(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
        if (x < 0 || y < 0 || x >= kSize || y >= kSize) return;
        uint8_t* p = &rgba_[(size_t(y) * kSize + x) * 4];
        p[0] = r;
        p[1] = g;
        p[2] = b;
    }

    void Fill(const MeshModel& map, const MeshTriangle& t, const BmpImage* picture) {
        float px[3], py[3], h[3];
        for (int k = 0; k < 3; ++k) {
            const float* p = Corner(map, t, k);
            px[k] = (p[0] + 150) * kScale;
            py[k] = (150 - p[2]) * kScale;
            h[k] = p[1];
        }
        float area = (px[1] - px[0]) * (py[2] - py[0]) - (px[2] - px[0]) * (py[1] - py[0]);
        if (std::fabs(area) < 1e-6f) return;
        int x0 = std::max(0, int(std::floor(std::min({px[0], px[1], px[2]}))));
        int x1 = std::min(kSize - 1, int(std::ceil(std::max({px[0], px[1], px[2]}))));
        int y0 = std::max(0, int(std::floor(std::min({py[0], py[1], py[2]}))));
        int y1 = std::min(kSize - 1, int(std::ceil(std::max({py[0], py[1], py[2]}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                float cx = x + 0.5f, cy = y + 0.5f;
                float w0 = ((px[1] - cx) * (py[2] - cy) - (px[2] - cx) * (py[1] - cy)) / area;
                float w1 = ((px[2] - cx) * (py[0] - cy) - (px[0] - cx) * (py[2] - cy)) / area;
                float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                float height = w0 * h[0] + w1 * h[1] + w2 * h[2];
                float& top = top_[size_t(y) * kSize + x];
                if (height < top) continue;
                top = height;
                uint8_t c[3] = {160, 160, 160};
                if (picture) {
                    float s = w0 * t.s[0] + w1 * t.s[1] + w2 * t.s[2], tt = w0 * t.t[0] + w1 * t.t[1] + w2 * t.t[2];
                    int col = int((s - std::floor(s)) * picture->width) % picture->width;
                    int row = int((tt - std::floor(tt)) * picture->height) % picture->height;  // from the bottom
                    const uint8_t* p = &picture->pixels[(size_t(row) * picture->width + col) * 3];
                    c[0] = p[0];
                    c[1] = p[1];
                    c[2] = p[2];
                }
                float shade = 0.55f + 0.45f * std::min(1.0f, std::max(0.0f, height / 12.0f));
                Put(x, y, uint8_t(c[0] * shade), uint8_t(c[1] * shade), uint8_t(c[2] * shade));
            }
    }

    void Outline(const MeshModel& map, const MeshTriangle& t) {
        for (int k = 0; k < 3; ++k) {
            const float *a = Corner(map, t, k), *b = Corner(map, t, (k + 1) % 3);
            if (std::fabs(a[1] - b[1]) > 1e-3f) continue;  // only the level edges: the wall's foot and top
            float len = std::hypot(b[0] - a[0], b[2] - a[2]);
            int steps = std::max(1, int(len * kScale * 2));
            for (int i = 0; i <= steps; ++i) {
                float x = a[0] + (b[0] - a[0]) * i / steps, z = a[2] + (b[2] - a[2]) * i / steps;
                int X = Px(x), Y = Py(z);
                if (X < 0 || Y < 0 || X >= kSize || Y >= kSize || top_[size_t(Y) * kSize + X] > a[1] + 1e-3f) continue;
                Put(X, Y, 25, 25, 25);
            }
        }
    }

    std::vector<uint8_t> rgba_;
    std::vector<float> top_;
};

// Seen from above, the player's start and every spawn point lie on floor inside the walls with nothing
// over them: the topmost face there is the floor a body stands on (spawn points are 2 above it).
TEST_P(BakedMapTest, SeenFromAboveEveryStartLiesOnOpenFloor) {
    LoadLevel(GetParam());
    OverheadPicture picture;
    picture.DrawMap(*g_mapModel);
    EXPECT_NEAR(picture.TopAt(kStartX, kStartZ), 0, 0.25f) << "start pose";
    for (int k = 0; k <= g_lastSpawnPoint; ++k) {
        const float* p = g_spawnPoints[k].position;
        EXPECT_NEAR(picture.TopAt(p[0], p[2]), p[1] - 2, 0.25f) << "point " << k;
    }
    for (int i = 0; i < g_lightModel->faceCount; ++i) {
        const MeshFace& f = g_lightModel->faces[i];
        picture.Dot((f.cornerPositions[0][0] + f.cornerPositions[1][0] + f.cornerPositions[2][0]) / 3,
                    (f.cornerPositions[0][2] + f.cornerPositions[1][2] + f.cornerPositions[2][2]) / 3, 1, 255, 240, 0);
    }
    for (int k = 0; k <= g_lastSpawnPoint; ++k)
        picture.Dot(g_spawnPoints[k].position[0], g_spawnPoints[k].position[2], 3, 230, 0, k < 10 ? 0 : 230);
    picture.Dot(kStartX, kStartZ, 3, 0, 120, 255);
    picture.Save("map_" + std::to_string(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Maps, BakedMapTest, ::testing::Range(1, 11));

}  // namespace
