// The local player: respawns, mouse look, movement keys, speed limits and braking.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/seams.h"
#include "platform/win32.h"
#include "state/campaign_state.h"
#include "state/input_state.h"
#include "tests/support/world_fixture.h"
#include "world/camera.h"
#include "world/game_mode.h"
#include "world/level_physics.h"
#include "world/level_state.h"
#include "world/physics_kit.h"
#include "world/player.h"
#include "world/spawn_points.h"

namespace {
int PointUnder(const Player& p) {
    const Vector3 at = p.body->GetPosition();
    for (int k = 0; k < kSpawnPointCapacity; ++k)
        if (at.x == g_spawnPoints[k].position[0] && at.z == g_spawnPoints[k].position[2]) return k;
    return -1;
}
}  // namespace

TEST(PlayerRespawn, WithNoReadyPointTakesTheLoadedOneThatWaitedLongest) {
    TestWorld world;
    std::vector<Vector3> points;
    for (int k = 0; k < 10; ++k) points.push_back(Vector3(10.0f * (k + 1), 0, 5));
    world.SetSpawnPoints(points, 1);
    g_spawnPoints[6].readyTimer = 4.9f;
    g_spawnPoints[2].readyTimer = 4.0f;
    RespawnPlayer(0);
    EXPECT_EQ(PointUnder(g_players[0]), 6);
    EXPECT_EQ(g_spawnPoints[6].readyTimer, 0);

    // Only the level's own points count, however ready the records above them look.
    g_lastSpawnPoint = 2;
    for (int k = 3; k < 10; ++k) g_spawnPoints[k].readyTimer = 50;
    for (int round = 0; round < 5; ++round) {
        g_spawnPoints[1].readyTimer = 3;
        RespawnPlayer(0);
        EXPECT_EQ(PointUnder(g_players[0]), 2 - (round == 0 ? 0 : 1)) << round;
    }
}

TEST(PlayerRespawn, DrawsAReadyPointAndFacesTheMiddle) {
    TestWorld world;
    std::vector<Vector3> points;
    for (int k = 0; k < 10; ++k) points.push_back(Vector3(-30, 2, 40));
    points[4] = Vector3(0, 7, 0);  // right above the middle
    world.SetSpawnPoints(points, 1);
    g_spawnPoints[0].readyTimer = 6;
    Player& p = g_players[0];
    RespawnPlayer(0);
    EXPECT_EQ(PointUnder(p), 0);
    EXPECT_NEAR(p.viewDir.x, 0.6f, 1e-6f);
    EXPECT_EQ(p.viewDir.y, 0);
    EXPECT_NEAR(p.viewDir.z, -0.8f, 1e-6f);

    // From above the middle there is no direction toward it: the player looks along +x.
    g_spawnPoints[4].readyTimer = 6;
    RespawnPlayer(0);
    EXPECT_EQ(PointUnder(p), 4);
    EXPECT_EQ(p.viewDir.x, 1);
    EXPECT_EQ(p.viewDir.z, 0);
}

TEST(PlayerRespawn, RestoresThePlayerAndRestartsTheKillCount) {
    struct Case {
        int32_t career, level;
        int32_t ammo[4];
    } cases[] = {
        {0, 1, {400, 50, 30, 50}}, {1, 1, {400, 0, 0, 0}},  {1, 2, {400, 50, 0, 0}},  {1, 3, {400, 50, 0, 0}},
        {1, 4, {400, 50, 30, 0}},  {1, 5, {400, 50, 30, 0}}, {1, 6, {400, 50, 30, 50}}, {1, 8, {400, 50, 30, 50}},
    };
    for (const Case& c : cases) {
        TestWorld world;
        world.SetSpawnPoints({Vector3(5, 0, 5)}, 10);
        g_careerMode = c.career;
        g_levelNumber = c.level;
        Player& p = g_players[0];
        p.health = -1.5f;
        p.deadFlag = 2;
        p.moveState = PlayerMoveState::Dead;
        p.weapon = 3;
        p.ammo[5] = 9;
        p.team = 1;
        p.hurtFlash = 0.4f;
        g_levelKills = 9;
        g_levelEndTimer = 1;
        RespawnPlayer(0);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(p.ammo[i], c.ammo[i]) << c.career << "/" << c.level << " " << i;
        EXPECT_EQ(p.ammo[5], 0);
        EXPECT_EQ(p.health, 100);
        EXPECT_EQ(p.weapon, 0);
        EXPECT_EQ(p.deadFlag, 0);
        EXPECT_EQ(p.moveState, PlayerMoveState::Still);
        EXPECT_EQ(p.hurtFlash, 0.4f);
        EXPECT_EQ(g_levelKills, 0);
        EXPECT_EQ(g_levelEndTimer, 0);
    }
}

TEST(PlayerMouseLook, TurnsByTheCursorMotionAndRecentresIt) {
    TestWorld world;
    Player& p = g_players[0];
    SetVirtualCursor(true, 320 + 50, 240 - 25);
    p.MouseLook();
    POINT cursor;
    ASSERT_TRUE(GetCursorPos(&cursor));
    EXPECT_EQ(cursor.x, 320);
    EXPECT_EQ(cursor.y, 240);
    EXPECT_FLOAT_EQ(p.pitch, 0.05f);
    // 0.1 rad of yaw, then 0.05 rad of pitch; the flat axes come from the view between the two.
    EXPECT_NEAR(std::atan2(p.flatForward.z, p.flatForward.x), 0.1, 1e-5);
    EXPECT_EQ(p.flatForward.y, 0);
    EXPECT_NEAR(p.strafeAxis.Dot(p.flatForward), 0, 1e-3f);
    EXPECT_NEAR(p.viewDir.Length(), 1, 1e-5f);
    // The pitch axis comes from the view before the yaw, so only its share across the new view pitches.
    EXPECT_NEAR(std::asin(p.viewDir.y), 0.05 * std::cos(0.1), 1e-5);

    SetVirtualCursor(true, 320, 240);
    const Vector3 before = p.viewDir;
    p.MouseLook();
    EXPECT_EQ(p.viewDir.x, before.x);
    EXPECT_EQ(p.viewDir.y, before.y);
}

TEST(PlayerMouseLook, PitchIsClampedAndTheClampedStepDoesNotTurnTheView) {
    TestWorld world;
    Player& p = g_players[0];
    p.pitch = 1.0f;
    SetVirtualCursor(true, 320, 240 - 50);
    p.MouseLook();
    EXPECT_FLOAT_EQ(p.pitch, 1.1f);  // exactly the limit: the view pitches by the whole step
    EXPECT_NEAR(std::asin(p.viewDir.y), 0.1, 1e-5);
    const Vector3 before = p.viewDir;
    SetVirtualCursor(true, 320, 240 - 50);
    p.MouseLook();
    EXPECT_FLOAT_EQ(p.pitch, 1.1f);
    EXPECT_EQ(p.viewDir.y, before.y);

    p.pitch = -1.1f;
    SetVirtualCursor(true, 320, 240 + 50);
    p.MouseLook();
    EXPECT_FLOAT_EQ(p.pitch, -1.2f);
}

TEST(PlayerUpdate, KeysPushTheBodyAndTheSpeedIsKeptInBounds) {
    struct Case {
        const char* name;
        int key;
        Vector3 velocity;
        Vector3 expected;  // a tenth of a second later
        int32_t moveState;
    } cases[] = {
        {"no key: braked hard, level", 0, Vector3(1, 0.5f, 2), Vector3(0.6f, 0.5f, 1.2f), PlayerMoveState::Still},
        {"forward", 'W', Vector3(0, 0, 0), Vector3(1.25f, 0, 0), PlayerMoveState::Moving},
        {"forward at exactly 4: not braked", 'W', Vector3(4, 0, 0), Vector3(5.25f, 0, 0), PlayerMoveState::Moving},
        {"forward above 4: braked by -2v", VK_UP, Vector3(4.5f, 0, 0), Vector3(3.6f, 0, 0), PlayerMoveState::Moving},
        {"back", 'S', Vector3(0, 0, 0), Vector3(-1.25f, 0, 0), PlayerMoveState::Backing},
        {"strafe left", 'A', Vector3(0, 0, 0), Vector3(0, 0, -1.25f), PlayerMoveState::Moving},
        {"strafe right", VK_RIGHT, Vector3(0, 0, 0), Vector3(0, 0, 1.25f), PlayerMoveState::Moving},
    };
    for (const Case& c : cases) {
        TestWorld world;
        Player& p = g_players[0];
        p.body->ApplyImpulse(c.velocity);
        g_simulator->Advance(0.0001f, 1);  // let the body report the velocity
        if (c.key) g_keys[c.key] = 1;
        p.UpdateLocal();
        g_keys[c.key] = 0;
        EXPECT_EQ(p.moveState, c.moveState) << c.name;
        g_simulator->Advance(0.1f, 1);
        const Vector3 v = p.body->GetVelocity();
        EXPECT_NEAR(v.x, c.expected.x, 2e-3f) << c.name;
        EXPECT_NEAR(v.y, c.expected.y, 2e-3f) << c.name;
        EXPECT_NEAR(v.z, c.expected.z, 2e-3f) << c.name;
    }
}

TEST(PlayerUpdate, AtOneOrBelowThePlayerIsDeadAndAtZeroItCannotMove) {
    TestWorld world;
    Player& p = g_players[0];
    g_keys['W'] = 1;
    p.health = 0.5f;  // dead, yet the keys still act above 0
    p.UpdateLocal();
    EXPECT_EQ(p.forwardPush.Length(), 10);
    EXPECT_EQ(p.deadFlag, 2);
    EXPECT_EQ(p.moveState, PlayerMoveState::Dead);
    p.health = 0;
    p.UpdateLocal();
    g_keys['W'] = 0;
    EXPECT_EQ(p.forwardPush.Length(), 0);
    EXPECT_EQ(p.moveState, PlayerMoveState::Dead);
}

TEST(PlayerUpdate, CameraTakesThePoseOfThePreviousUpdate) {
    TestWorld world;
    Player& p = g_players[0];
    p.position = Vector3(1, 2, 3);
    p.viewDir = Vector3(0, 0, 1);
    p.UpdateLocal();
    EXPECT_EQ(g_cameraPos.x, 1);
    EXPECT_EQ(g_cameraPos.z, 3);
    EXPECT_EQ(g_cameraDir.z, 1);
    EXPECT_EQ(p.position.x, 0);  // read back from the body at the origin
    EXPECT_NEAR(p.yawDeg, 0, 1e-4f);
    p.viewDir = Vector3(1, 0, 0);
    p.UpdateLocal();
    EXPECT_NEAR(p.yawDeg, -90, 0.01f);
}

TEST(PlayerUpdate, YawIsTheHeadingOfTheFlatViewFoldedToTheFront) {
    // Degrees from +z, negative toward +x; a view behind the x axis is mirrored in front of it.
    struct Case {
        Vector3 view;
        float yaw;
    } cases[] = {
        {Vector3(0, 0, 1), 0},
        {Vector3(1, 0, 0), -90},
        {Vector3(-1, 0, 0), 90},
        {Vector3(0.6f, 0.5f, 0.8f), -36.87f},  // the pitch does not count
        {Vector3(0.6f, 0, -0.8f), -36.87f},    // behind: as (0.6, 0, 0.8); a respawn at (-30, 40) faces so
        {Vector3(-0.6f, 0, 0.8f), 36.87f},
        {Vector3(0, 0, -1), 0},
    };
    for (const Case& c : cases) {
        TestWorld world;
        Player& p = g_players[0];
        p.viewDir = c.view;
        p.UpdateLocal();
        EXPECT_NEAR(p.yawDeg, c.yaw, 0.01f) << c.view.x << ", " << c.view.y << ", " << c.view.z;
    }
}
