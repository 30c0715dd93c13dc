#include <gtest/gtest.h>

#include "world/weapon_specs.h"

TEST(WeaponSpecs, DamageFalloffByDistance) {
    struct Case {
        float d2, rangeSquared, expected;
    } cases[] = {
        {0, 22500, 1},            // point blank
        {100, 22500, 1},          // the full-damage radius is inclusive
        {100.5f, 14400, (14300 - 0.5f) / 14300},
        {11300, 22500, 0.5f},     // halfway: weapon 2 deals 60 of 120
        {22500, 22500, 0},        // at the range
        {22501, 22500, 0},        // beyond it
        {10000, 6400, 0},         // weapon 3 at 100 units
        {50, 100, 1},             // inside 10 units the range does not matter
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(DamageFalloff(c.d2, c.rangeSquared), c.expected) << c.d2 << " / " << c.rangeSquared;
    FillWeaponSpecs();
    EXPECT_FLOAT_EQ(g_weaponShotEffects[WeaponId::Gun3].monsterDamage *
                        DamageFalloff(11300, g_weaponSpecs[WeaponId::Gun3].rangeSquared),
                    60);
}
