#include "world/weapon_specs.h"

WeaponSpec g_weaponSpecs[kWeaponCount];

const WeaponShotEffect g_weaponShotEffects[kWeaponCount] = {
    {30, 30, 5.0f, WeaponSequence::FireSingle, 0.5f, 1.0f},
    {30, 30, 4.0f, WeaponSequence::FireRepeat, 0.8f, 1.6f},
    {120, 120, 4.0f, WeaponSequence::FireSingle, 1.0f, 3.0f},
    {30, 30, 4.0f, WeaponSequence::FireRepeat, 0.5f, 1.0f},
};

void FillWeaponSpecs() {
    static const WeaponSpec kSpecs[kWeaponCount] = {
        {0.7f, 14400}, {0.1f, 14400}, {1.25f, 22500}, {0.07f, 6400}};
    for (int i = 0; i < kWeaponCount; ++i) g_weaponSpecs[i] = kSpecs[i];
}

float DamageFalloff(float d2, float rangeSquared) {
    const float span = rangeSquared - 100;
    float f = 0;
    if (d2 > 100 && span >= d2 - 100) f = (span - (d2 - 100)) / span;
    if (d2 > rangeSquared) f = 0;
    if (d2 <= 100) f = 1;
    return f;
}
