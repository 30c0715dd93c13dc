// The level load's own rules on hand-made input: spawn-point files, level numbers, what each game mode
// sets up, the respawn's choice of point, the collision builders, the segment test and the shared assets.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "audio/menu_music.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/win32.h"
#include "render/effects.h"
#include "render/mdl_model.h"
#include "render/ms3d_model.h"
#include "tests/support/level_game_dir.h"
#include "world/collision_model.h"
#include "world/game_mode.h"
#include "world/level.h"
#include "world/level_physics.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"
#include "world/prizes.h"
#include "world/shared_assets.h"
#include "world/spawn_points.h"

namespace {

const Vector3 kStart(-70, 3, -107);

void WriteSpawnFile(const LevelGameDir& dir, int level, const std::vector<int32_t>& words) {
    mkdir(dir.Path("base/maps").c_str(), 0755);
    std::string folder = dir.Path("base/maps/" + std::to_string(level));
    mkdir(folder.c_str(), 0755);
    mkdir((folder + "/points").c_str(), 0755);
    FILE* f = std::fopen((folder + "/points/mon.ai").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    for (int32_t w : words) WriteFileInt(w, f);
    std::fclose(f);
}

// Records of (x, y, z, unused) for points 0..count-1, after the first word.
std::vector<int32_t> SpawnWords(int32_t first, int count) {
    std::vector<int32_t> w{first};
    for (int k = 0; k < count; ++k) w.insert(w.end(), {10 * k + 1, 2, -(10 * k + 1), 99});
    return w;
}

void MarkSpawnTable() {
    for (SpawnPoint& p : g_spawnPoints) p = {{777, 777, 777}, 3};
}

void Prepare(int32_t mode) {
    g_gameMode = mode;
    g_careerMode = 0;
    g_playerStartPos = kStart;
    g_playerStartDir = Vector3(1, 0, 0);
    GameSrand(5);
}

bool SameXZ(Vector3 a, const float* p) { return std::fabs(a.x - p[0]) < 1e-3f && std::fabs(a.z - p[2]) < 1e-3f; }

TEST(SpawnPointFile, ReadsTheRecordsAndKeepsTheTableInBounds) {
    struct Case {
        const char* name;
        bool exists;
        std::vector<int32_t> words;
        int32_t last;
    } cases[] = {
        {"ten points", true, SpawnWords(9, 10), 9},
        {"fewer records than the count", true, SpawnWords(9, 3), 9},
        {"count above the table", true, SpawnWords(100, 40), 29},
        {"count far above the table", true, SpawnWords(INT_MAX, 31), 29},
        {"negative count", true, SpawnWords(-5, 2), -1},
        {"empty file", true, {}, -1},
        {"missing file", false, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelGameDir dir(false);
        if (c.exists) WriteSpawnFile(dir, 4, c.words);
        MarkSpawnTable();
        GameSrand(1);
        LoadSpawnPoints(4);
        ASSERT_EQ(g_lastSpawnPoint, c.last);
        const int records = int(c.words.size() > 0 ? (c.words.size() - 1) / 4 : 0);
        for (int k = 0; k < kSpawnPointCapacity; ++k) {
            const SpawnPoint& p = g_spawnPoints[k];
            if (k > c.last) {  // above the count: as an earlier level left it
                EXPECT_EQ(p.position[0], 777) << k;
                EXPECT_EQ(p.readyTimer, 3) << k;
            } else if (k < records) {
                EXPECT_EQ(p.position[0], 10 * k + 1) << k;
                EXPECT_EQ(p.position[1], 2) << k;
                EXPECT_EQ(p.position[2], -(10 * k + 1)) << k;
            } else {  // past the end of the file every value reads -1
                for (float v : p.position) EXPECT_EQ(v, -1) << k;
            }
            if (k <= c.last) {
                EXPECT_GE(p.readyTimer, 6) << k;
                EXPECT_LE(p.readyTimer, 20) << k;
                EXPECT_EQ(p.readyTimer, std::floor(p.readyTimer)) << k;
            }
        }
    }
}

TEST(SpawnPointFile, LevelNumbersOutsideTheMapsOpenNoFile) {
    LevelGameDir dir(false);
    WriteSpawnFile(dir, 20, SpawnWords(9, 10));
    char path[64];
    EXPECT_TRUE(LevelFilePath(20, "points/mon.ai", path, sizeof path));
    EXPECT_STREQ(path, "base/maps/20/points/mon.ai");
    for (int32_t level : {0, -1, 21, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(level);
        EXPECT_FALSE(LevelFilePath(level, "points/mon.ai", path, sizeof path));
        EXPECT_STREQ(path, "");
        g_lastSpawnPoint = 9;
        LoadSpawnPoints(level);
        EXPECT_EQ(g_lastSpawnPoint, -1);
    }
    LoadSpawnPoints(20);
    EXPECT_EQ(g_lastSpawnPoint, 9);
}

// A level that is not there (a number outside 1..20, or no files) is an empty level: the players stand at
// the start, nothing breaks, and it unloads like any other.
TEST(LevelLoad, AMissingOrRefusedLevelIsEmptyAndSafe) {
    LevelGameDir dir;
    for (int32_t level : {0, 21, -3, INT_MIN, INT_MAX, 15}) {
        for (int32_t mode : {int32_t(GameMode::SinglePlayer), int32_t(GameMode::Host), int32_t(GameMode::Client)}) {
            SCOPED_TRACE(testing::Message() << "level " << level << " mode " << mode);
            Prepare(mode);
            g_careerMode = 1;
            LoadLevel(level);
            EXPECT_EQ(g_mapModel->triangleCount, 0);
            EXPECT_EQ(g_lightModel->triangleCount, 0);
            EXPECT_EQ(g_lastSpawnPoint, -1);
            EXPECT_EQ(g_killTarget, level == 15 ? 85 : 500);
            if (mode == GameMode::Client) {
                EXPECT_EQ(g_simulator, nullptr);
            } else {
                ASSERT_NE(g_simulator, nullptr);
                ASSERT_NE(g_players[0].body, nullptr);
                Vector3 p = g_players[0].body->GetPosition();
                EXPECT_FLOAT_EQ(p.x, kStart.x);
                EXPECT_FLOAT_EQ(p.z, kStart.z);
                g_simulator->Advance(0.5f, 10);
            }
            UnloadLevel();
        }
    }
    Prepare(GameMode::SinglePlayer);
}

TEST(LevelLoad, SinglePlayerSetsUpThePlayerAndParksTheMonsters) {
    LevelGameDir dir;
    Prepare(GameMode::SinglePlayer);
    g_careerMode = 1;
    g_levelKills = 7;
    g_levelEndTimer = 2;
    g_players[0].weapon = 3;
    // Leftovers of a previous level: a bullet mark, a blood pool, a prize and a pick-up message.
    g_impactMarks[0].life = 5;
    g_bloodDecals[0].life = 5;
    g_prizes[2].kind = PrizeKind::Ammo;
    g_healthMessageTimer = 1;
    LoadLevel(3);
    EXPECT_LE(g_impactMarks[0].life, 0);
    EXPECT_LE(g_bloodDecals[0].life, 0);
    for (const Prize& prize : g_prizes) EXPECT_EQ(prize.kind, PrizeKind::None);
    EXPECT_EQ(g_healthMessageTimer, 0);
    EXPECT_EQ(g_killTarget, 25);
    EXPECT_EQ(g_levelKills, 0);
    EXPECT_EQ(g_levelEndTimer, 0);
    POINT cursor;
    ASSERT_TRUE(GetCursorPos(&cursor));
    EXPECT_EQ(cursor.x, 320);
    EXPECT_EQ(cursor.y, 240);

    const Player& p = g_players[0];
    EXPECT_EQ(p.team, 1);
    EXPECT_EQ(p.weapon, 0);
    EXPECT_EQ(p.health, 100);
    EXPECT_EQ(p.alive, 1);
    ASSERT_NE(p.body, nullptr);
    // On one of the first ten points, which is no longer ready, looking level at the origin.
    Vector3 at = p.body->GetPosition();
    int used = -1;
    for (int k = 0; k < 10; ++k)
        if (SameXZ(at, g_spawnPoints[k].position)) used = k;
    ASSERT_GE(used, 0);
    EXPECT_EQ(g_spawnPoints[used].readyTimer, 0);
    Vector3 toOrigin(-at.x, 0, -at.z);
    toOrigin.Normalize();
    EXPECT_NEAR(p.viewDir.x, toOrigin.x, 1e-5f);
    EXPECT_EQ(p.viewDir.y, 0);
    EXPECT_NEAR(p.viewDir.z, toOrigin.z, 1e-5f);
    // Story level 1 hands out only the first gun.
    const int32_t ammo[10] = {400, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(p.ammo[i], ammo[i]) << i;

    for (int i = 0; i <= g_lastMonsterIndex; ++i) {
        const Monster& m = g_monsters[i];
        SCOPED_TRACE(i);
        ASSERT_NE(m.body, nullptr);
        Vector3 park = m.body->GetPosition();
        EXPECT_EQ(park.x, 10000);
        EXPECT_EQ(park.y, -1000.0f * i);
        EXPECT_EQ(park.z, 10000);
        EXPECT_EQ(m.team, 2);
        EXPECT_EQ(m.slot, i);
        EXPECT_EQ(m.health, -100);
        EXPECT_EQ(m.deathTimer, 8.0f);
        EXPECT_EQ(m.state, MonsterState::Spawned);
    }
    g_musicFade = 1;
    UnloadLevel();
    EXPECT_EQ(g_musicFade, -1.5f);  // the menu music fades in again from silence
    g_careerMode = 0;
}

TEST(LevelLoad, HostStartsBothPlayersWithTheThirdGun) {
    LevelGameDir dir;
    Prepare(GameMode::Host);
    LoadLevel(2);
    EXPECT_EQ(g_killTarget, 500);
    const Player &p0 = g_players[0], &p1 = g_players[1];
    EXPECT_EQ(p0.team, 1);
    EXPECT_EQ(p1.team, 2);
    for (const Player* p : {&p0, &p1}) {
        EXPECT_EQ(p->weapon, 2);
        EXPECT_EQ(p->shownWeapon, 2);
    }
    const int32_t ammo[4] = {0, 0, 20, 70};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p0.ammo[i], ammo[i]) << i;
    // The client's player waits out of the world beside the start until it joins.
    EXPECT_EQ(p1.health, -100);
    EXPECT_EQ(p1.deathTimer, 20);
    ASSERT_NE(p1.body, nullptr);
    g_simulator->Advance(1.0f, 30);
    Vector3 waiting = p1.body->GetPosition();
    EXPECT_EQ(waiting.x, kStart.x + 5);
    EXPECT_EQ(waiting.y, kStart.y);
    // The host respawned twice: two points used, and no monster was made.
    int used = 0;
    for (int k = 0; k < 10; ++k) used += g_spawnPoints[k].readyTimer == 0;
    EXPECT_EQ(used, 2);
    for (const Monster& m : g_monsters) EXPECT_EQ(m.body, nullptr);
    UnloadLevel();
}

TEST(LevelLoad, ClientSetsUpBothPlayersWithoutBodies) {
    LevelGameDir dir;
    Prepare(GameMode::Client);
    g_playerStartDir = Vector3(0, 0, 1);
    LoadLevel(1);
    EXPECT_EQ(g_simulator, nullptr);
    EXPECT_GT(g_mapModel->triangleCount, 0);
    const Player &p0 = g_players[0], &p1 = g_players[1];
    EXPECT_EQ(p0.position.x, kStart.x + 5);
    EXPECT_EQ(p1.position.x, kStart.x);
    for (const Player* p : {&p0, &p1}) {
        EXPECT_EQ(p->body, nullptr);
        EXPECT_EQ(p->viewDir.x, 1);
        EXPECT_EQ(p->viewDir.z, 0);
        EXPECT_EQ(p->alive, 1);
        EXPECT_EQ(p->ammo[1], 100);
        EXPECT_EQ(p->weapon, 0);
    }
    EXPECT_EQ(p0.team, 2);
    EXPECT_EQ(p1.team, 1);
    UnloadLevel();
    Prepare(GameMode::SinglePlayer);
}

namespace {
std::vector<std::string> s_lanCalls;
void RecordStartLanHost(uint16_t port) {
    // The host's level is complete when its socket opens.
    s_lanCalls.push_back("start " + std::to_string(port) + (g_killTarget == 500 ? " after the counters" : ""));
}
void RecordStopLan() { s_lanCalls.push_back("stop"); }
}  // namespace

TEST(LevelLoad, ALanGameOpensItsSocketAtTheEndOfTheLoadAndClosesItWithTheUnload) {
    struct Case {
        int32_t mode;
        std::vector<std::string> calls;
    } cases[] = {
        {GameMode::SinglePlayer, {}},
        {GameMode::Host, {"start 2000 after the counters", "stop"}},
        {GameMode::Client, {"stop"}},
    };
    g_startLanHostHook = RecordStartLanHost;
    g_stopLanHook = RecordStopLan;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        LevelGameDir dir;
        Prepare(c.mode);
        s_lanCalls.clear();
        LoadLevel(3);
        UnloadLevel();
        EXPECT_EQ(s_lanCalls, c.calls);
    }
    g_startLanHostHook = nullptr;
    g_stopLanHook = nullptr;
    Prepare(GameMode::SinglePlayer);
}

// Respawns draw only among the points the level gave and, with none ready, take the one that waited longest.
TEST(LevelLoad, RespawnUsesOnlyReadyPointsOfTheLevel) {
    LevelGameDir dir(false);
    WriteSpawnFile(dir, 6, SpawnWords(2, 3));
    Prepare(GameMode::SinglePlayer);
    for (SpawnPoint& p : g_spawnPoints) p = {{500, 500, 500}, 19};  // ready leftovers of another level
    LoadLevel(6);
    ASSERT_EQ(g_lastSpawnPoint, 2);
    std::vector<int> seen;
    for (int round = 0; round < 4; ++round) {
        if (round > 0) RespawnPlayer(0);
        Vector3 at = g_players[0].body->GetPosition();
        int k = -1;
        for (int i = 0; i <= g_lastSpawnPoint; ++i)
            if (SameXZ(at, g_spawnPoints[i].position)) k = i;
        seen.push_back(k);
        if (round < 3) {
            ASSERT_GE(k, 0) << "round " << round;
        } else {
            EXPECT_EQ(k, 0) << "with no point ready, the longest waiting one (all equal: the first)";
        }
    }
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
    EXPECT_NE(seen[0], seen[2]);
    EXPECT_EQ(g_players[0].health, 100);
    UnloadLevel();
}

// A model whose arrays a test fills by hand; the model's destructor frees them.
class HandMesh : public MeshModel {
public:
    bool Load(const char*) override { return false; }
    // Triangles from corner triples; one group lists them in the given order.
    HandMesh(const std::vector<std::array<float, 9>>& corners, const std::vector<int>& order) {
        vertexCount = int32_t(corners.size() * 3);
        vertices = new MeshVertex[vertexCount];
        triangleCount = int32_t(corners.size());
        triangles = new MeshTriangle[triangleCount]();
        for (int32_t i = 0; i < triangleCount; ++i)
            for (int k = 0; k < 3; ++k) {
                for (int c = 0; c < 3; ++c) vertices[3 * i + k].position[c] = corners[i][3 * k + c];
                triangles[i].vertexIndices[k] = 3 * i + k;
            }
        if (order.empty()) return;
        groupCount = 1;
        groups = new MeshGroup[1];
        groups[0].materialIndex = -1;
        groups[0].triangleCount = int32_t(order.size());
        groups[0].triangleIndices = new int32_t[order.size()];
        for (size_t i = 0; i < order.size(); ++i) groups[0].triangleIndices[i] = order[i];
    }
};

// A triangle across the x axis standing in the plane x = at.
std::array<float, 9> WallAt(float at) { return {at, -5, -5, at, 5, -5, at, 0, 5}; }

TEST(SegmentTest, NearestCrossingWithinRangeWins) {
    struct Case {
        const char* name;
        std::vector<std::array<float, 9>> triangles;
        std::vector<int> order;
        float endX;
        bool hit;
        float hitX;
    } cases[] = {
        {"near one listed after far one", {WallAt(200), WallAt(50)}, {0, 1}, 400, true, 50},
        {"only the far one in reach", {WallAt(200), WallAt(50)}, {0}, 400, true, 200},
        {"crossing 320 units away", {WallAt(320)}, {0}, 400, false, 0},
        {"end touching the plane", {WallAt(50)}, {0}, 50, false, 0},
        {"segment short of the wall", {WallAt(50)}, {0}, 40, false, 0},
        {"triangle in no group", {WallAt(50)}, {}, 400, false, 0},
        {"no triangles", {}, {}, 400, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandMesh mesh(c.triangles, c.order);
        const float start[3] = {0, 0, 0}, end[3] = {c.endX, 0, 0};
        float point[3] = {7, 7, 7}, normal[3] = {7, 7, 7};
        ASSERT_EQ(mesh.IntersectSegment(start, end, point, normal), c.hit);
        if (!c.hit) {
            for (int k = 0; k < 3; ++k) EXPECT_EQ(point[k], 7);
            for (int k = 0; k < 3; ++k) EXPECT_EQ(normal[k], 7);
            continue;
        }
        EXPECT_NEAR(point[0], c.hitX, 1e-3f);
        EXPECT_NEAR(point[1], 0, 1e-3f);
        EXPECT_NEAR(point[2], 0, 1e-3f);
        // The unit vector of (p2 - p0) x (p1 - p0): for these walls, toward -x.
        EXPECT_NEAR(normal[0], -1, 1e-5f);
        EXPECT_NEAR(normal[1], 0, 1e-5f);
        EXPECT_NEAR(normal[2], 0, 1e-5f);
    }
}

TEST(SegmentTest, OfTwoCrossingsAtOneDistanceTheFirstInGroupOrderStays) {
    std::array<float, 9> facingBack = {50, 5, -5, 50, -5, -5, 50, 0, 5};  // the same wall, wound the other way
    HandMesh mesh({WallAt(50), facingBack}, {1, 0});
    const float start[3] = {0, 0, 0}, end[3] = {100, 0, 0};
    float point[3], normal[3];
    ASSERT_TRUE(mesh.IntersectSegment(start, end, point, normal));
    EXPECT_NEAR(normal[0], 1, 1e-5f);
}

TEST(CollisionBuilders, EachFillsItsModelWithTheGroupTrianglesInOrder) {
    struct Builder {
        const char* name;
        void (MeshModel::*build)();
        CollisionModel3D** target;
    } builders[] = {
        {"map", &MeshModel::BuildMapCollision, &g_mapCollision},
        {"monster hitbox 1", &MeshModel::BuildMonsterHitbox1, &g_monsterHitbox1},
        {"monster hitbox 2", &MeshModel::BuildMonsterHitbox2, &g_monsterHitbox2},
        {"player hitbox", &MeshModel::BuildPlayerHitbox, &g_playerHitbox},
    };
    std::array<float, 9> floor = {-10, 0, -10, 10, 0, -10, 0, 0, 10};
    HandMesh mesh({WallAt(30), floor}, {1, 0});
    for (const Builder& b : builders) {
        SCOPED_TRACE(b.name);
        std::unique_ptr<CollisionModel3D> saved[4];
        for (int i = 0; i < 4; ++i) {
            saved[i].reset(*builders[i].target);
            *builders[i].target = newCollisionModel3D();
        }
        (mesh.*b.build)();
        for (const Builder& other : builders) {
            const float origin[3] = {0, 1, 0}, down[3] = {0, -1, 0}, along[3] = {1, 0, 0};
            const bool filled = &other == &b;
            EXPECT_EQ((*other.target)->CastRay(origin, down, 0, 10), filled) << other.name;
            if (!filled) continue;
            float corners[9];
            ASSERT_TRUE((*other.target)->ReadHitTriangles(corners));
            for (int k = 0; k < 9; ++k) EXPECT_EQ(corners[k], floor[k]) << k;
            ASSERT_TRUE((*other.target)->CastRay(origin, along, 0, 100));
            ASSERT_TRUE((*other.target)->ReadHitTriangles(corners));
            for (int k = 0; k < 9; ++k) EXPECT_EQ(corners[k], WallAt(30)[k]) << k;
        }
        for (int i = 0; i < 4; ++i) {
            delete *builders[i].target;
            *builders[i].target = saved[i].release();
        }
    }
}

TEST(SharedAssets, LoadersBuildTheHitboxesAndPrizesAgainEachTime) {
    LevelGameDir dir;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        LoadPrizeModels();
        LoadMonsterAssets();
        LoadPlayerHitbox();
        for (Ms3dModel* prize : g_prizeModels) {
            ASSERT_NE(prize, nullptr);
            EXPECT_GT(prize->triangleCount, 0);
        }
        const int32_t families[8] = {0, 0, 0, 1, 2, 3, 4, 5};
        for (int i = 0; i < 8; ++i) {
            ASSERT_NE(g_monsterModels[i].mainImage, nullptr) << i;
            EXPECT_EQ(g_monsterModels[i].CurrentSequence(), 3) << i;
            EXPECT_EQ(g_monsterModels[i].skin, families[i]) << i;
        }
        for (Ms3dModel* model : {g_monsterHitboxModel1, g_monsterHitboxModel2, g_playerHitboxModel}) {
            ASSERT_NE(model, nullptr);
            EXPECT_GT(model->triangleCount, 0);
        }
        // A shot through the body's middle meets each hitbox, from the front.
        for (CollisionModel3D* hitbox : {g_monsterHitbox1, g_monsterHitbox2, g_playerHitbox}) {
            ASSERT_NE(hitbox, nullptr);
            const float origin[3] = {0, 0.5f, -20}, along[3] = {0, 0, 1};
            ASSERT_TRUE(hitbox->CastRay(origin, along, 0, 150));
            float point[3];
            ASSERT_TRUE(hitbox->ReadHitPoint(point));
            EXPECT_LT(point[2], -0.3f);
            EXPECT_GT(point[2], -1.0f);
        }
    }
}

}  // namespace
