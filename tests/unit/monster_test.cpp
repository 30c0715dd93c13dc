// The monsters: the chase, the bite by difficulty, the speed caps, and the group's respawns and deaths.
#include <gtest/gtest.h>

#include <string>

#include "platform/random.h"
#include "render/mdl_model.h"
#include "state/campaign_state.h"
#include "state/frame_state.h"
#include "tests/support/world_fixture.h"
#include "world/camera.h"
#include "world/level_physics.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"
#include "world/prizes.h"
#include "world/shared_assets.h"
#include "world/spawn_points.h"

namespace {
// The velocity a body shows after a tenth of a second under the force it was left with (mass 1, no gravity).
Vector3 VelocityAfterTenth(RigidBody* body) {
    g_simulator->Advance(0.1f, 1);
    return body->GetVelocity();
}

// Ten points in a ring 100 units around the origin, far from a camera at the origin.
std::vector<Vector3> RingOfPoints() {
    std::vector<Vector3> points;
    for (int k = 0; k < 10; ++k) points.push_back(Vector3(100.0f + k, 0, 0));
    return points;
}
}  // namespace

TEST(MonsterAi, BiteInReachHurtsByDifficulty) {
    struct Case {
        int32_t difficulty;
        float perHundredth;
    } cases[] = {
        {0, 0.075f}, {Difficulty::Easy, 0.075f}, {Difficulty::Normal, 0.175f}, {Difficulty::Nightmare, 0.375f}};
    for (const Case& c : cases) {
        TestWorld world;
        g_difficulty = c.difficulty;
        g_frameTime = 2.0f;
        Monster& m = world.PlaceMonster(0, Vector3(4, 0, 0));
        m.UpdateAi();
        EXPECT_NEAR(g_players[0].health, 100 - 2 * c.perHundredth, 1e-4f) << c.difficulty;
        EXPECT_FLOAT_EQ(g_players[0].hurtFlash, 1.0f);
        EXPECT_EQ(m.hasTarget, 1);
    }
}

TEST(MonsterAi, NoBiteOutOfReachAfterTheWinOrOfTheDead) {
    TestWorld world;
    Player& p = g_players[0];
    Monster& far = world.PlaceMonster(0, Vector3(5.5f, 0, 0));
    far.UpdateAi();
    EXPECT_FLOAT_EQ(p.health, 100);

    Monster& near = world.PlaceMonster(1, Vector3(0, 0, 2));
    g_killTarget = 4;
    g_levelKills = 4;
    near.UpdateAi();
    EXPECT_FLOAT_EQ(p.health, 100);
    EXPECT_FLOAT_EQ(p.hurtFlash, 0);

    // A bite that leaves less than 1 kills outright.
    g_levelKills = 0;
    g_difficulty = Difficulty::Nightmare;
    p.health = 1.2f;
    near.UpdateAi();
    EXPECT_EQ(p.health, 0);
    near.UpdateAi();
    EXPECT_EQ(p.health, 0);
}

TEST(MonsterAi, ChasesAlongTheGroundWithinTheSpeedCap) {
    struct Case {
        int32_t difficulty;
        Vector3 monster;
        Vector3 velocity;
        Vector3 expected;  // a tenth of a second later
    } cases[] = {
        {Difficulty::Normal, Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0)},         // driven at 10 toward the player
        {Difficulty::Normal, Vector3(0, 0, 0), Vector3(3, 1, 0), Vector3(2.4f, 1, 0)},      // above 2.1: braked by -2v, level
        {Difficulty::Easy, Vector3(0, 0, 0), Vector3(1.95f, 0, 0), Vector3(1.56f, 0, 0)},   // cap 1.9
        {0, Vector3(0, 0, 0), Vector3(1.85f, 0, 0), Vector3(1.48f, 0, 0)},      // no campaign yet: cap 1.8
        {Difficulty::Nightmare, Vector3(0, 0, 0), Vector3(2.4f, 0, 0), Vector3(3.4f, 0, 0)},  // cap 2.5
        {Difficulty::Normal, Vector3(97.4f, 0, 0), Vector3(-1, 0, 0), Vector3(-0.6f, 0, 0)},  // within 3 units: -4v
        {Difficulty::Normal, Vector3(100, 20, 0), Vector3(0, 0, 1), Vector3(0, 0, 0.6f)},   // straight below: no drive
    };
    for (const Case& c : cases) {
        TestWorld world;
        g_difficulty = c.difficulty;
        world.PlacePlayer(Vector3(100, 0, 0), Vector3(1, 0, 0));
        Monster& m = world.PlaceMonster(0, c.monster);
        m.body->ApplyImpulse(c.velocity);
        m.UpdateAi();
        const Vector3 v = VelocityAfterTenth(m.body);
        SCOPED_TRACE(c.difficulty);
        EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(v.z, c.expected.z, 1e-4f);
    }
}

TEST(MonsterAi, ChaseDirectionIsTheUnitGroundDirectionToThePlayer) {
    TestWorld world;
    world.PlacePlayer(Vector3(3, 50, 4), Vector3(1, 0, 0));
    Monster& m = world.PlaceMonster(0, Vector3(0, 0, 0));
    m.UpdateAi();
    EXPECT_NEAR(m.chaseDir.x, 0.6f, 1e-5f);
    EXPECT_EQ(m.chaseDir.y, 0);
    EXPECT_NEAR(m.chaseDir.z, 0.8f, 1e-5f);
}

TEST(MonsterAi, CryClockRollsAfterFifteen) {
    TestWorld world;
    Monster& m = world.PlaceMonster(0, Vector3(50, 0, 0));
    m.UpdateAi();
    EXPECT_GE(m.growlTimer, 0.025f);
    EXPECT_LE(m.growlTimer, 0.035f);
    m.growlTimer = 14.99f;
    m.UpdateAi();
    EXPECT_EQ(m.growlTimer, 0);
}

namespace {
class MonsterGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(g_monsterModels[0].Parse(MORVALEN_GAME_DIR "/base/monsters/monster0.mdl", &error)) << error;
    }
    void TearDown() override { g_monsterModels[0].Release(); }

    // All eight parked the way a level starts them.
    static void ParkAll(TestWorld& world) {
        for (int i = 0; i <= g_lastMonsterIndex; ++i) {
            Monster& m = world.PlaceMonster(i, Vector3(10000, -1000.0f * i, 10000));
            m.health = -100;
            m.deathTimer = 8.0f;
        }
    }

    static int LiveMonsters() {
        int n = 0;
        for (const Monster& m : g_monsters) n += m.team != 0 && m.health > 0;
        return n;
    }
};
}  // namespace

TEST_F(MonsterGroupTest, FirstTickBringsInTheFirstMonsterAndHandlesTheOthersDeaths) {
    TestWorld world;
    ParkAll(world);
    world.SetSpawnPoints(RingOfPoints(), 10);
    UpdateMonsters();
    const Monster& first = g_monsters[0];
    EXPECT_EQ(first.health, 100);
    EXPECT_EQ(first.state, MonsterState::Spawned);
    EXPECT_EQ(first.deathTimer, 0);
    EXPECT_EQ(g_monsterModels[0].CurrentSequence(), MonsterSequence::Alive);
    int used = -1;
    for (int k = 0; k < 10; ++k)
        if (g_spawnPoints[k].readyTimer == 0) used = k;
    ASSERT_GE(used, 0);
    EXPECT_NEAR(first.body->GetPosition().x, g_spawnPoints[used].position[0], 1e-3f);
    for (int i = 1; i <= g_lastMonsterIndex; ++i) {
        EXPECT_EQ(g_monsters[i].state, MonsterState::DeathHandled) << i;
        // Out of the world: an advance does not move it.
        const Vector3 before = g_monsters[i].body->GetPosition();
        g_monsters[i].body->ApplyImpulse(Vector3(5, 0, 0));
        g_simulator->Advance(0.1f, 1);
        EXPECT_EQ(g_monsters[i].body->GetPosition().x, before.x) << i;
    }
    EXPECT_EQ(LiveMonsters(), 1);
}

TEST_F(MonsterGroupTest, AtMostOnePerTickAndOnlyAfterTheRespawnDelay) {
    TestWorld world;
    ParkAll(world);
    world.SetSpawnPoints(RingOfPoints(), 10);
    for (int tick = 1; tick <= 30; ++tick) {
        for (SpawnPoint& point : g_spawnPoints) point.readyTimer = 10;
        UpdateMonsters();
        EXPECT_LE(LiveMonsters(), tick);
    }
    EXPECT_EQ(LiveMonsters(), 8);

    // A dead monster comes back only once its timer is past 4.5.
    Monster& m = g_monsters[3];
    m.health = 0;
    UpdateMonsters();
    EXPECT_EQ(m.state, MonsterState::DeathHandled);
    m.deathTimer = 4.5f;
    for (int tick = 0; tick < 50; ++tick) UpdateMonsters();
    EXPECT_LE(m.health, 0);
    m.deathTimer = 4.51f;
    for (int tick = 0; tick < 50 && m.health <= 0; ++tick) UpdateMonsters();
    EXPECT_EQ(m.health, 100);
}

TEST_F(MonsterGroupTest, SpawnPointMustBeLoadedReadyAndAwayFromTheCamera) {
    struct Case {
        const char* name;
        int lastLoaded;
        float readyTimer;
        Vector3 camera;
        bool enters;
    } cases[] = {
        {"ready and far", 9, 10, Vector3(0, 0, 0), true},
        {"not ready", 9, 5.0f, Vector3(0, 0, 0), false},
        {"too near the camera", 9, 10, Vector3(100, 0, 30), false},
        // Records above the level's last point are another map's leftovers, ready as they may look.
        {"only the unready first point is loaded", 0, 10, Vector3(0, 0, 0), false},
        {"no point loaded", -1, 10, Vector3(0, 0, 0), false},
    };
    for (const Case& c : cases) {
        TestWorld world;
        ParkAll(world);
        world.SetSpawnPoints(RingOfPoints(), c.readyTimer);
        if (c.lastLoaded == 0) g_spawnPoints[0].readyTimer = 1;
        g_lastSpawnPoint = c.lastLoaded;
        g_cameraPos = c.camera;
        for (int tick = 0; tick < 100; ++tick) UpdateMonsters();
        EXPECT_EQ(LiveMonsters() > 0, c.enters) << c.name;
    }
}

TEST_F(MonsterGroupTest, NewDeathRollsAPrizeAndADeathSequenceInThatOrder) {
    for (unsigned seed : {1u, 7u, 21u, 300u, 4000u}) {
        TestWorld world;
        Monster& m = world.PlaceMonster(0, Vector3(5, 1, 2), 0);
        GameSrand(seed);
        GameRand();  // the spawn point draw of the tick
        const int prize = GameRand() % 10;
        const int death = GameRand() % 2;
        GameSrand(seed);
        UpdateMonsters();
        EXPECT_EQ(m.state, MonsterState::DeathHandled);
        EXPECT_EQ(g_monsterModels[0].CurrentSequence(),
                  death == 0 ? MonsterSequence::DeathA : MonsterSequence::DeathB);
        if (prize <= 3) {
            EXPECT_EQ(g_prizes[0].kind, prize);
            EXPECT_FLOAT_EQ(g_prizes[0].lifetime, 15.0f);
            EXPECT_FLOAT_EQ(g_prizes[0].position[0], 5);
            EXPECT_FLOAT_EQ(g_prizes[0].position[2], 2);
        } else {
            EXPECT_EQ(g_prizes[0].kind, PrizeKind::None);
        }
        // Handled once only.
        const int32_t kind = g_prizes[0].kind;
        UpdateMonsters();
        EXPECT_EQ(g_prizes[0].kind, kind);
        EXPECT_EQ(g_prizes[1].kind, PrizeKind::None);
    }
}

TEST_F(MonsterGroupTest, PrizeTakesTheFirstFreeSlotAndNoneWhenAllAreTaken) {
    int dropped = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        TestWorld world;
        for (Prize& prize : g_prizes) prize = Prize{{0, 0, 0}, PrizeKind::Ammo, 3};
        g_prizes[4].kind = PrizeKind::None;
        world.PlaceMonster(0, Vector3(5, 1, 2), 0);
        GameSrand(seed);
        UpdateMonsters();
        EXPECT_EQ(g_prizes[5].lifetime, 3);
        if (g_prizes[4].kind != PrizeKind::None) {
            EXPECT_EQ(g_prizes[4].lifetime, 15.0f);
            ++dropped;
        }
        g_prizes[4].kind = PrizeKind::Ammo;
        g_prizes[4].lifetime = 3;
        Monster& second = world.PlaceMonster(1, Vector3(5, 1, 2), 0);
        UpdateMonsters();
        EXPECT_EQ(second.state, MonsterState::DeathHandled);
        for (const Prize& prize : g_prizes) EXPECT_EQ(prize.lifetime, 3);
    }
    EXPECT_GT(dropped, 0);
    EXPECT_LT(dropped, 40);
}
