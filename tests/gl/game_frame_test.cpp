// The game frame as the message loop runs it: the loading phase's end, a level of the baked tree played
// for some seconds through RunFrame, and the end of the level leading to the mission intro.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <string>

#include "frontend/campaign.h"
#include "frontend/hud.h"
#include "lan/lan_socket.h"
#include "platform/random.h"
#include "platform/seams.h"
#include "render/lights.h"
#include "render/renderer.h"
#include "shell/frame.h"
#include "state/campaign_state.h"
#include "state/frame_clock.h"
#include "state/frame_state.h"
#include "state/lan_packets.h"
#include "state/screen_state.h"
#include "tests/support/fake_clock.h"
#include "tests/support/loaded_game_fixture.h"
#include "world/camera.h"
#include "world/game_mode.h"
#include "world/level.h"
#include "world/level_end.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"
#include "world/prizes.h"
#include "world/spawn_points.h"

namespace {
class GameFrameTest : public LoadedGameTest {
protected:
    static void StartCampaignLevel(int level) {
        g_gameMode = GameMode::SinglePlayer;
        g_careerMode = 1;
        g_levelNumber = level;
        StartLevel(level);
    }
};
}  // namespace

TEST_F(GameFrameTest, ALevelRunsThroughTheFrameFunction) {
    StartCampaignLevel(1);
    Vector3 monsterStart[8];
    for (int i = 0; i < 8; ++i) monsterStart[i] = g_monsters[i].position;

    for (int frame = 0; frame < 250; ++frame) Frame();  // five seconds

    EXPECT_EQ(g_screenState, ScreenId::InGame);
    const Player& p = g_players[0];
    EXPECT_GT(p.health, 0);
    EXPECT_GT(p.position.y, -1.0f);
    EXPECT_LT(p.position.y, 10.0f);
    // The camera follows the local player every frame.
    EXPECT_LT(std::fabs(g_cameraPos.x - p.position.x) + std::fabs(g_cameraPos.z - p.position.z), 0.5f);
    int moved = 0;
    for (int i = 0; i < 8; ++i) {
        Vector3 d = g_monsters[i].position - monsterStart[i];
        if (d.Dot(d) > 1.0f) ++moved;
    }
    EXPECT_GT(moved, 0) << "the monsters chase the player";
}

TEST_F(GameFrameTest, ReachingTheKillTargetEndsTheLevelInTheIntroAfterThreeSeconds) {
    StartCampaignLevel(1);
    g_levelKills = g_killTarget;
    int frames = 0;
    while (g_screenState == ScreenId::InGame && frames < 1000) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(g_screenState, ScreenId::MissionIntro);
    EXPECT_NEAR(frames * 0.02, 3.0, 0.1);
    EXPECT_EQ(g_levelNumber, 2);
    FILE* career = std::fopen("base/career.inf", "rb");
    ASSERT_NE(career, nullptr) << "the campaign file is saved";
    std::fclose(career);
}

TEST_F(GameFrameTest, TheHudRunsItsMessagesAndDamageFlashInGameFramesOnly) {
    StartCampaignLevel(1);
    g_ammoMessageTimer = 1.0f;
    g_damageFlashPhase = 0;
    for (int frame = 0; frame < 10; ++frame) {
        g_players[0].hurtFlash = 1.0f;
        Frame();  // 20 ms
    }
    EXPECT_NEAR(g_ammoMessageTimer, 1.0f - 10 * 0.004f, 1e-4);
    EXPECT_NEAR(g_damageFlashPhase, 10 * 0.08f, 1e-4);

    // Paused: both stand still.
    g_screenState = ScreenId::Pause;
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_NEAR(g_ammoMessageTimer, 1.0f - 10 * 0.004f, 1e-4);
    EXPECT_NEAR(g_damageFlashPhase, 10 * 0.08f, 1e-4);
}

// The monster drawing runs the death timer of the running game: a killed monster holds still for 3.5 of
// it (7 s), sinks into the floor, and once past 4.5 comes back at a spawn point with full health.
TEST_F(GameFrameTest, AKilledMonsterSinksAndComesBackAtASpawnPoint) {
    StartCampaignLevel(1);
    Monster& m = g_monsters[g_lastMonsterIndex];  // drawn last: its model matrix is left for the lights
    int frames = 0;
    while (!(m.health > 0) && frames < 1000) {
        Frame();
        ++frames;
    }
    ASSERT_GT(m.health, 0) << "the monster enters the level";
    g_players[0].health = 1e9f;  // the others keep biting

    m.health = 0;
    Frame();
    ASSERT_EQ(m.state, MonsterState::DeathHandled);
    const Vector3 corpse = m.body->GetPosition();
    auto DrawnHeight = [] {
        float model[16];
        InvertMatrixToGlobal(g_inverseModelview);
        for (int i = 0; i < 16; ++i) model[i] = g_inverseModelview[i];
        return model[13];
    };
    float previousTimer = m.deathTimer;
    bool sank = false;
    frames = 0;
    while (m.state == MonsterState::DeathHandled && frames < 1000) {
        Frame();
        ++frames;
        if (m.state != MonsterState::DeathHandled) break;
        EXPECT_NEAR(m.deathTimer - previousTimer, 0.01f, 1e-4f);  // 0.5 a second, 20 ms a frame
        previousTimer = m.deathTimer;
        const float lowered = corpse.y + 0.9f - 2.26f - DrawnHeight();
        if (m.deathTimer <= 3.5f) EXPECT_NEAR(lowered, 0, 1e-3f) << frames;
        else EXPECT_NEAR(lowered, 2 * (m.deathTimer - 3.5f), 1e-3f) << frames;
        sank = sank || lowered > 1.5f;
    }
    EXPECT_TRUE(sank);
    EXPECT_GE(frames * 0.02, 9.0) << "back only after 4.5 of the timer";
    ASSERT_EQ(m.state, MonsterState::Spawned);
    EXPECT_EQ(m.health, 100);
    EXPECT_EQ(m.deathTimer, 0);
    const Vector3 at = m.body->GetPosition();
    bool onPoint = false;
    for (int k = 0; k <= g_lastSpawnPoint; ++k)
        onPoint = onPoint || (std::fabs(at.x - g_spawnPoints[k].position[0]) < 0.5f &&
                              std::fabs(at.z - g_spawnPoints[k].position[2]) < 0.5f);
    EXPECT_TRUE(onPoint);
}

TEST_F(GameFrameTest, AHostFramePlaysItsEventsAndFreesThemOnlyAfterASend) {
    // A host whose socket is not opened (no LAN code installed) runs its level alone, and sends to nobody.
    g_startLanHostHook = nullptr;
    g_gameMode = GameMode::Host;
    g_careerMode = 0;
    g_levelNumber = 2;
    StartLevel(2);
    FreeNetEvents();

    // No send is due: the player's standing event is played here and kept for the next packet.
    g_sendClock = 0;
    Frame();
    EXPECT_EQ(g_hostPacket.events[0].kind, NetEventKind::StillPlayer0);
    EXPECT_EQ(g_hostPacket.events[0].handled, 1);
    EXPECT_EQ(g_hostPacket.events[1].kind, NetEventKind::Free);

    // A send: this frame's event is played, then every slot is freed.
    g_sendClock = 1;
    Frame();
    for (const NetEvent& e : g_hostPacket.events) EXPECT_EQ(e.kind, NetEventKind::Free);
    EXPECT_EQ(g_hostSentThisFrame, 0);
    EXPECT_NEAR(g_sendClock, 0.4f, 1e-5f);  // 1 taken off, a 20 ms frame's growth added
    g_sendClock = 0;
    UnloadLevel();
    g_gameMode = GameMode::SinglePlayer;
}
