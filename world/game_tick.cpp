#include "world/game_tick.h"

#include "state/frame_state.h"
#include "state/lan_packets.h"
#include "world/game_mode.h"
#include "world/level_physics.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"

void RunGameTick() {
    g_players[0].UpdateLocal();
    // The client's player moves only by the accepted client's packets, once it is in the game.
    if (g_gameMode == GameMode::Host && g_clientPacket.state == ClientState::InGame &&
        g_acceptedClientId == int32_t(g_clientPacket.clientId))
        g_players[1].UpdateRemote();
    if (g_gameMode == GameMode::SinglePlayer) UpdateMonsters();
    // The world runs 2.8 times as fast as the clock.
    g_simulator->Advance(0.028f * g_frameTime, int(2 * g_frameTime) + 1);
}
