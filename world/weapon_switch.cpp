#include "world/weapon_switch.h"

#include "state/screen_state.h"
#include "world/game_mode.h"
#include "world/player.h"

namespace {
const int kLastAmmoSlot = 9;

// Each empty slot passed on the way leaves 0 behind, so a fruitless search ends at 0.
void SearchNext(Player& p) {
    for (int w = p.weapon + 1; w <= kLastAmmoSlot; ++w) {
        if (p.ammo[w] > 0) {
            p.weapon = w;
            return;
        }
        p.weapon = 0;
    }
}

// Downward first; with nothing below, wraps to the highest weapon with ammunition, which may be the
// current one.
void SearchPrevious(Player& p) {
    for (int w = p.weapon - 1; w >= 0; --w) {
        if (p.ammo[w] > 0) {
            p.weapon = w;
            return;
        }
    }
    for (int w = kLastAmmoSlot; w >= p.weapon; --w) {
        if (p.ammo[w] > 0) {
            p.weapon = w;
            return;
        }
        p.weapon = 0;
    }
}
}  // namespace

bool ApplyWeaponSwitchKey(Player& p, bool held, bool next, uint8_t& latch) {
    if (!held || latch != 0 || g_screenState != ScreenId::InGame || !(p.health > 0)) return false;
    latch = 1;
    bool search = true;
    if (p.weaponRaise > 0.9f) p.weaponRaise = -1.0f;
    else if (p.weaponRaise < 0) p.weaponRaise = -0.4f;
    else search = false;  // the new gun is already coming up
    if (search) {
        if (next) SearchNext(p);
        else SearchPrevious(p);
    }
    if (next && p.weapon > 3) p.weapon = 0;
    // A LAN game is played with the third and fourth guns only.
    if (g_gameMode == GameMode::Host && (p.weapon == 0 || (next && p.weapon == 1))) p.weapon = 2;
    return true;
}
