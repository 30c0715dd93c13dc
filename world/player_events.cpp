// What a LAN host tells the client about its players: switches, moving and standing.
#include "state/lan_packets.h"
#include "world/game_mode.h"
#include "world/player.h"
#include "world/player_internal.h"
#include "world/weapon_switch.h"

void PostPlayerEvent(const Player& p, int32_t kind) {
    if (g_gameMode != GameMode::Host) return;
    PostNetEvent(kind, p.position + Vector3(0, 2, 0));
}

void PostMotionEvent(const Player& p, int32_t movingKind, int32_t stillKind) {
    const float speed = p.velocity.Length();
    if (speed > kRunningSpeed) PostPlayerEvent(p, movingKind);
    else if (speed < kStandingSpeed) PostPlayerEvent(p, stillKind);
}

bool ApplyWeaponSwitchKeys(Player& p, bool nextHeld, bool previousHeld, uint8_t& latch, int32_t switchEvent) {
    const bool next = ApplyWeaponSwitchKey(p, nextHeld, true, latch);
    if (next) PostPlayerEvent(p, switchEvent);
    const bool previous = ApplyWeaponSwitchKey(p, previousHeld, false, latch);
    if (previous) PostPlayerEvent(p, switchEvent);
    return next || previous;
}
