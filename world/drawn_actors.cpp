#include "world/drawn_actors.h"

#include "world/player.h"

GunView LocalGunView() {
    const Player& p = g_players[0];
    return {p.weaponRaise, p.fireTimer, p.weapon, p.shownWeapon, p.raiseOffset, p.bobPhase};
}
