#include "world/game_tick.h"

#include "state/frame_state.h"
#include "world/game_mode.h"
#include "world/level_physics.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"

void RunGameTick() {
    g_players[0].UpdateLocal();
    if (g_gameMode == GameMode::SinglePlayer) UpdateMonsters();
    // The world runs 2.8 times as fast as the clock.
    g_simulator->Advance(0.028f * g_frameTime, int(2 * g_frameTime) + 1);
}
