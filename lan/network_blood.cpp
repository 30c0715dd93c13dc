#include "lan/network_blood.h"

#include "render/effects.h"
#include "state/lan_packets.h"
#include "world/game_mode.h"

void TakeNetworkBlood() {
    if (g_gameMode != GameMode::Client) return;
    for (NetEvent& e : g_hostPacket.events) {
        if (e.kind != NetEventKind::HitEffect) continue;
        e.kind = NetEventKind::Free;
        g_bloodSpawnPoint = e.position;
        g_spawnBloodBurst = 1;
    }
}
