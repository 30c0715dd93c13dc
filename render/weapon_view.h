#pragma once
// The gun in view: the first-person model drawn in eye space, swaying with the walk and kicking after a
// shot, and the flash at its muzzle.
#include <cstdint>

struct MdlModel;

enum { kGunCount = 4 };

// What the gun drawing reads of the local player.
struct GunView {
    float weaponRaise;    // 1.0: raised and ready
    float fireTimer;      // seconds since the last shot
    int32_t weapon;       // picks the flash
    int32_t shownWeapon;  // picks the model on screen
    float raiseOffset;    // how far the gun is lowered during a switch
    float bobPhase;       // walk bob, radians
};

// Inside the 0.15 s after a shot of a raised gun: the kick and the flash.
bool InRecoilWindow(const GunView& gun);

// With the modelview at identity and GL lighting on; leaves the modelview as it found it. recoilPhase is
// the player's own: set inside the recoil window, kept outside it. A weapon outside 0..3 (a LAN peer's
// word) draws no model.
void DrawWeaponViewModel(const GunView& gun, float* recoilPhase, MdlModel models[kGunCount]);
// With the modelview at identity and the depth test on; leaves depth writes and face culling on, blending
// off and GL lighting on. The quad is drawn every frame, transparent outside the recoil window.
void DrawMuzzleFlash(const GunView& gun);
