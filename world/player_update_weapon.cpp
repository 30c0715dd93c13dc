// The gun of one player, once per update: the switch animation, the fire test and the re-arm of the
// first gun on release.
#include "state/frame_state.h"
#include "state/lan_packets.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/shots.h"
#include "world/weapon_view_models.h"

namespace {
const float kRaiseRate = 0.02f;  // a full switch from -1 takes one second
}

void Player::UpdateWeapon(bool local) {
    const float dt = g_frameTime;
    if (weaponRaise < 1.0f) weaponRaise += kRaiseRate * dt;
    fireTimer += 0.01f * dt;
    if (weaponRaise >= -1.0f && weaponRaise < 0) raiseOffset = -weaponRaise - 1;
    else if (weaponRaise >= 0 && weaponRaise < 1.0f) raiseOffset = weaponRaise - 1;
    if (weaponRaise > 0) shownWeapon = weapon;

    // The gun in view is the local player's: the remote player's shots leave it alone.
    const float interval = g_weaponSpecs[weapon].fireInterval;
    MdlModel& model = g_weaponViewModels[weapon];
    if (local && fireTimer >= interval && model.CurrentSequence() != WeaponSequence::Idle)
        model.SelectSequence(WeaponSequence::Idle);

    // The remote player's trigger arrives with the LAN client's packet.
    const uint32_t fireWord = g_clientPacket.keys[ClientKeyIndex::Fire];
    const bool triggerHeld = local ? g_fireButton == 1 : fireWord == KeyState::Pressed;
    const bool triggerReleased = local ? g_fireButton == 0 : fireWord == KeyState::Released;
    if (triggerHeld && weaponRaise >= 1.0f && fireTimer >= interval && ammo[weapon] > 0) FireShot(*this);

    // The first gun fires as fast as the player clicks.
    if (weapon == WeaponId::Gun1 && triggerReleased) fireTimer = g_weaponSpecs[WeaponId::Gun1].fireInterval;
}
