#pragma once
// The four guns: how fast they fire, how far they reach and what a hit does.
#include <cstdint>

namespace WeaponId {
enum : int32_t { Gun1 = 0, Gun2 = 1, Gun3 = 2, Gun4 = 3 };
}
enum { kWeaponCount = 4 };

// Sequences of a first-person weapon model.
namespace WeaponSequence {
enum : int32_t { Idle = 0, FireSingle = 1, FireRepeat = 3 };
}

struct WeaponSpec {
    float fireInterval;  // seconds from one shot to the next
    float rangeSquared;  // the wall segment is sqrt of this long; damage falls to 0 at this squared distance
};

// Filled by LoadWeapons.
extern WeaponSpec g_weaponSpecs[kWeaponCount];

// What a shot of each weapon does, beside its spec.
struct WeaponShotEffect {
    float monsterDamage;
    float opponentDamage;  // halved when applied
    float pushImpulse;
    int32_t fireSequence;
    float markSize;
    float smokeStrength;
};
extern const WeaponShotEffect g_weaponShotEffects[kWeaponCount];

// Rows 0 to 3 of g_weaponSpecs.
void FillWeaponSpecs();

// Share of the damage left at squared distance d2 from the shooter: 1 within 10 units, falling
// linearly to 0 at rangeSquared, 0 beyond it.
float DamageFalloff(float d2, float rangeSquared);
