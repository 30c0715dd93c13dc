#include "world/level_end.h"

#include "state/campaign_state.h"
#include "state/frame_state.h"
#include "state/screen_state.h"
#include "world/game_mode.h"
#include "world/level.h"
#include "world/level_state.h"
#include "world/player.h"

void (*g_saveCareerHook)() = nullptr;

namespace {
const float kRespawnBelow = -2.0f;
const float kVictoryPause = 3.0f;
}  // namespace

void CheckLevelEnd() {
    Player& p = g_players[0];
    if (g_gameMode == GameMode::SinglePlayer && p.health < 1.0f) {
        p.health -= 0.01f * g_frameTime;
        if (p.health < kRespawnBelow) RespawnPlayer(0);
    }
    if (g_levelKills < g_killTarget) return;
    g_levelEndTimer += 0.01f * g_frameTime;
    if (!(g_levelEndTimer > kVictoryPause)) return;
    UnloadLevel();
    g_levelKills = 0;
    g_levelEndTimer = 0;
    if (g_careerMode == 1) {
        ++g_levelNumber;
        g_screenState = ScreenId::MissionIntro;
        if (g_saveCareerHook) g_saveCareerHook();
    } else {
        g_screenState = ScreenId::MainMenu;
        g_levelNumber = 1;
    }
}
