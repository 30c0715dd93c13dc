// A whole campaign level on the baked first map, played by a script through the game's own inputs: the
// virtual cursor turns the player toward the nearest monster and the fire button clicks, frame after
// frame, until the kill target is reached and the level ends.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "frontend/campaign.h"
#include "platform/random.h"
#include "platform/seams.h"
#include "render/mdl_model.h"
#include "render/ms3d_model.h"
#include "state/campaign_state.h"
#include "state/frame_state.h"
#include "state/screen_state.h"
#include "state/settings_state.h"
#include "tests/support/aim_script.h"
#include "tests/support/level_game_dir.h"
#include "world/collision_model.h"
#include "world/game_mode.h"
#include "world/game_tick.h"
#include "world/level.h"
#include "world/level_end.h"
#include "world/level_physics.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"
#include "world/shared_assets.h"
#include "world/spawn_points.h"
#include "world/weapon_view_models.h"

namespace {
const float kFrameTime = 2.0f;     // 20 ms frames
const int kMaxFrames = 15000;      // five minutes

float LowestMapPoint() {
    float low = 1e9f;
    for (int32_t i = 0; i < g_mapModel->vertexCount; ++i) low = std::fmin(low, g_mapModel->vertices[i].position[1]);
    return low;
}
}  // namespace

TEST(ScriptedFight, CampaignLevelIsWonByShootingAndEndsIntoTheNextMission) {
    LevelGameDir dir;
    for (int i = 0; i < 8; ++i) {
        std::string error;
        const std::string path = "base/monsters/monster" + std::to_string(i) + ".mdl";
        ASSERT_TRUE(g_monsterModels[i].Parse(path.c_str(), &error)) << error;
    }
    LoadMonsterAssets();  // the hitboxes; without pictures no GL call is made
    FillWeaponSpecs();
    GameSrand(2024);
    g_gameMode = GameMode::SinglePlayer;
    g_soundEnabled = 0;
    g_careerMode = 1;
    g_difficulty = Difficulty::Easy;
    g_levelNumber = 1;
    g_careerSpare = 0;
    g_saveCareerHook = SaveCareer;  // as the game's start-up installs it
    StartLevel(1);
    ASSERT_EQ(g_killTarget, 15);
    SetVirtualCursor(true, 320, 240);
    const float floorLimit = LowestMapPoint() - 2;

    Player& p = g_players[0];
    int frames = 0, shotsFired = 0, deaths = 0, wonAt = -1;
    int32_t mostKills = 0;
    Monster* target = nullptr;
    bool wasDead = false;
    while (g_screenState == ScreenId::InGame && frames < kMaxFrames) {
        ++frames;
        g_frameTime = kFrameTime;
        for (int k = 0; k <= g_lastSpawnPoint; ++k) g_spawnPoints[k].readyTimer += 0.01f * g_frameTime;

        // Click while the sights are on a monster in view and near enough for the shots to tell; from
        // farther away they would only push it back. The target is chosen again every tenth frame.
        if (frames % 10 == 1 || !target || !(target->health > 0)) target = ChooseTarget(p);
        const bool aimed = target && OnTarget(p, *target);
        g_fireButton = aimed && frames % 2 == 0 ? 1 : 0;
        const int32_t ammoBefore = p.ammo[0];

        RunGameTick();
        shotsFired += ammoBefore - p.ammo[0] > 0;
        // The monster drawing is what advances a corpse's timer toward its respawn.
        for (int i = 0; i <= g_lastMonsterIndex; ++i)
            if (g_monsters[i].health <= 0) g_monsters[i].deathTimer += 0.005f * g_frameTime;

        if (g_levelKills > mostKills) mostKills = g_levelKills;
        if (g_levelKills >= g_killTarget && wonAt < 0) wonAt = frames;
        const bool dead = p.health < 1.0f;
        deaths += dead && !wasDead;
        wasDead = dead;

        ASSERT_GT(p.body->GetPosition().y, floorLimit) << "the player fell out at frame " << frames;
        for (int i = 0; i <= g_lastMonsterIndex; ++i) {
            const Monster& m = g_monsters[i];
            if (m.team != 0 && m.health > 0) {
                ASSERT_GT(m.body->GetPosition().y, floorLimit) << "monster " << i << " fell out at frame " << frames;
            }
        }
        CheckLevelEnd();
    }
    std::printf("scripted fight: %d frames, %d shots, %d deaths, won at frame %d\n", frames, shotsFired, deaths,
                wonAt);

    EXPECT_EQ(mostKills, 15);
    ASSERT_GT(wonAt, 0) << "the kill target was never reached";
    EXPECT_GE(frames - wonAt, 150);  // three seconds of victory before the level ends
    EXPECT_LE(frames - wonAt, 151);
    EXPECT_GE(shotsFired, 15);
    EXPECT_EQ(g_screenState, ScreenId::MissionIntro);
    EXPECT_EQ(g_levelNumber, 2);
    EXPECT_EQ(g_levelKills, 0);
    EXPECT_EQ(g_simulator, nullptr);
    FILE* career = std::fopen("base/career.inf", "rb");
    ASSERT_NE(career, nullptr);
    unsigned char bytes[12] = {};
    EXPECT_EQ(std::fread(bytes, 1, 12, career), 12u);
    std::fclose(career);
    EXPECT_EQ(bytes[0], Difficulty::Easy);
    EXPECT_EQ(bytes[4], 2);

    for (MdlModel& model : g_monsterModels) model.Release();
    g_fireButton = 0;
    g_careerMode = 0;
    g_difficulty = 0;
    g_levelNumber = 1;
    g_screenState = ScreenId::MainMenu;
    g_soundEnabled = 1;
}
