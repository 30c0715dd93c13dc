// The end of a level, the single-player death countdown, and the tick's physics step.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include "state/campaign_state.h"
#include "state/frame_state.h"
#include "state/screen_state.h"
#include "tests/support/level_game_dir.h"
#include "tests/support/world_fixture.h"
#include "world/game_mode.h"
#include "world/game_tick.h"
#include "world/level_end.h"
#include "world/level_physics.h"
#include "world/level_state.h"
#include "world/physics_kit.h"
#include "world/player.h"
#include "world/spawn_points.h"

namespace {
// Runs in a scratch working folder with a base/ for the campaign file.
class LevelEndTest : public ::testing::Test {
protected:

    static bool ReadCareer(int32_t values[3]) {
        FILE* f = std::fopen("base/career.inf", "rb");
        if (!f) return false;
        unsigned char b[12];
        const bool whole = std::fread(b, 1, 12, f) == 12;
        std::fclose(f);
        for (int i = 0; i < 3; ++i)
            values[i] = int32_t(uint32_t(b[4 * i]) | uint32_t(b[4 * i + 1]) << 8 | uint32_t(b[4 * i + 2]) << 16 |
                                uint32_t(b[4 * i + 3]) << 24);
        return whole;
    }

    LevelGameDir dir_{false};
};
}  // namespace

TEST_F(LevelEndTest, CampaignLevelEndsThreeSecondsAfterTheTargetAndMovesOn) {
    TestWorld world;
    g_careerMode = 1;
    g_difficulty = Difficulty::Nightmare;
    g_levelNumber = 3;
    g_killTarget = 25;
    g_levelKills = 25;
    g_levelEndTimer = 2.99f;
    CheckLevelEnd();  // 2.99 + 0.01 is 3.0 exactly, not past it
    EXPECT_EQ(g_screenState, ScreenId::InGame);
    EXPECT_NE(access("base/career.inf", F_OK), 0);
    CheckLevelEnd();
    EXPECT_EQ(g_screenState, ScreenId::MissionIntro);
    EXPECT_EQ(g_levelNumber, 4);
    EXPECT_EQ(g_levelKills, 0);
    EXPECT_EQ(g_levelEndTimer, 0);
    EXPECT_EQ(g_simulator, nullptr);  // the level is gone
    int32_t saved[3];
    ASSERT_TRUE(ReadCareer(saved));
    EXPECT_EQ(saved[0], Difficulty::Nightmare);
    EXPECT_EQ(saved[1], 4);
}

TEST_F(LevelEndTest, QuickFightReturnsToTheMainMenu) {
    TestWorld world;
    g_levelNumber = 3;
    g_killTarget = 500;
    g_levelKills = 500;
    int frames = 0;
    while (g_screenState == ScreenId::InGame && frames < 1000) {
        CheckLevelEnd();
        ++frames;
    }
    EXPECT_GE(frames, 300);
    EXPECT_LE(frames, 302);
    EXPECT_EQ(g_screenState, ScreenId::MainMenu);
    EXPECT_EQ(g_levelNumber, 1);
    EXPECT_NE(access("base/career.inf", F_OK), 0);
}

TEST_F(LevelEndTest, TimerRunsOnlyWhileTheTargetStands) {
    TestWorld world;
    g_killTarget = 5;
    g_levelKills = 4;
    for (int i = 0; i < 400; ++i) CheckLevelEnd();
    EXPECT_EQ(g_levelEndTimer, 0);
    EXPECT_EQ(g_screenState, ScreenId::InGame);
}

TEST_F(LevelEndTest, DeadPlayerFallsForTwoSecondsAndRespawnsWithTheCountRestarted) {
    TestWorld world;
    world.SetSpawnPoints({Vector3(7, 0, 7)}, 10);
    Player& p = g_players[0];
    p.health = 0;
    g_killTarget = 10;
    g_levelKills = 9;
    g_levelEndTimer = 0;
    int frames = 0;
    while (p.health <= 0 && frames < 1000) {
        CheckLevelEnd();
        ++frames;
    }
    EXPECT_GE(frames, 200);
    EXPECT_LE(frames, 202);
    EXPECT_EQ(p.health, 100);
    EXPECT_EQ(g_levelKills, 0);
    EXPECT_EQ(p.body->GetPosition().x, 7);

    // A LAN host leaves the countdown to its own code.
    g_gameMode = GameMode::Host;
    p.health = 0;
    for (int i = 0; i < 300; ++i) CheckLevelEnd();
    EXPECT_EQ(p.health, 0);
    g_gameMode = GameMode::SinglePlayer;
}

TEST(GameTick, PhysicsAdvancesTwoPointEightTimesTheFrameInSteps) {
    // A body falling from rest under a gravity of 4 ends its n steps of T / n lower by 4 T^2 (n + 1) / 2n.
    struct Case {
        float frameTime;
        float seconds;
        int steps;
    } cases[] = {{1.0f, 0.028f, 3}, {4.0f, 0.112f, 9}, {0.1f, 0.0028f, 1}};
    for (const Case& c : cases) {
        TestWorld world(4.0f);
        g_frameTime = c.frameTime;
        RunGameTick();
        const Vector3 at = g_players[0].body->GetPosition();
        const double drop = 4.0 * c.seconds * c.seconds * (c.steps + 1) / (2.0 * c.steps);
        EXPECT_NEAR(at.y, -drop, 1e-6) << c.frameTime;
        EXPECT_NEAR(g_players[0].body->GetVelocity().y, -4 * c.seconds, 1e-5f) << c.frameTime;
    }
}
