// Fire intervals, ammunition, the switch animation and the first gun's re-arm, on a map with nothing
// to hit.
#include <gtest/gtest.h>

#include <string>

#include "render/mdl_model.h"
#include "state/frame_state.h"
#include "tests/support/world_fixture.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/weapon_view_models.h"

namespace {
class WeaponFireTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < kWeaponCount; ++i) {
            std::string error;
            const std::string path = std::string(MORVALEN_GAME_DIR) + "/base/weapon/" + std::to_string(i + 1) + ".mdl";
            ASSERT_TRUE(g_weaponViewModels[i].Parse(path.c_str(), &error)) << error;
            g_weaponViewModels[i].SelectSequence(WeaponSequence::Idle);
        }
    }
    void TearDown() override {
        for (MdlModel& model : g_weaponViewModels) model.Release();
    }

    // Shots fired over the updates, the trigger held or given by pattern (true = held in that update).
    static int Fire(Player& p, int updates, bool clicking = false) {
        const int before = p.ammo[p.weapon];
        for (int i = 0; i < updates; ++i) {
            g_fireButton = clicking ? uint8_t(i % 2 == 1) : 1;
            p.UpdateWeapon(true);
        }
        g_fireButton = 0;
        return before - p.ammo[p.weapon];
    }

    TestWorld world_;
};
}  // namespace

TEST_F(WeaponFireTest, EachGunFiresAtItsIntervalWhileHeld) {
    // 30 ms frames: the intervals fall between whole numbers of updates.
    g_frameTime = 3.0f;
    struct Case {
        int weapon;
        int updates;
        int shots;
    } cases[] = {
        {WeaponId::Gun1, 48, 2},   // 0.7 s: every 24 updates
        {WeaponId::Gun2, 40, 10},  // 0.1 s: every 4
        {WeaponId::Gun3, 84, 2},   // 1.25 s: every 42
        {WeaponId::Gun4, 30, 10},  // 0.07 s: every 3
    };
    for (const Case& c : cases) {
        Player& p = g_players[0];
        p.weapon = p.shownWeapon = c.weapon;
        p.ammo[c.weapon] = 100;
        p.weaponRaise = 1.0f;
        p.fireTimer = g_weaponSpecs[c.weapon].fireInterval;
        EXPECT_EQ(Fire(p, c.updates), c.shots) << "weapon " << c.weapon;
        EXPECT_EQ(p.ammo[c.weapon], 100 - c.shots);
    }
}

TEST_F(WeaponFireTest, FirstGunFiresOnEveryClickAndRestsAfterItsInterval) {
    Player& p = g_players[0];
    p.ammo[WeaponId::Gun1] = 50;
    p.fireTimer = 0;
    // Released then pressed in turn: each release re-arms the gun, so every press fires.
    EXPECT_EQ(Fire(p, 20, true), 10);
    EXPECT_EQ(g_weaponViewModels[WeaponId::Gun1].CurrentSequence(), WeaponSequence::FireSingle);

    // The release re-arms the gun at once, and the next update puts the model back at rest.
    p.UpdateWeapon(true);
    EXPECT_FLOAT_EQ(p.fireTimer, g_weaponSpecs[WeaponId::Gun1].fireInterval);
    EXPECT_EQ(g_weaponViewModels[WeaponId::Gun1].CurrentSequence(), WeaponSequence::FireSingle);
    p.UpdateWeapon(true);
    EXPECT_EQ(g_weaponViewModels[WeaponId::Gun1].CurrentSequence(), WeaponSequence::Idle);
}

TEST_F(WeaponFireTest, NoShotWithoutAmmunitionOrDuringASwitch) {
    Player& p = g_players[0];
    p.weapon = p.shownWeapon = WeaponId::Gun2;
    p.ammo[WeaponId::Gun2] = 3;
    p.fireTimer = 1;
    EXPECT_EQ(Fire(p, 40), 3);
    EXPECT_EQ(p.ammo[WeaponId::Gun2], 0);
    EXPECT_EQ(Fire(p, 40), 0);  // empty: nothing fires
    EXPECT_EQ(g_weaponViewModels[WeaponId::Gun2].CurrentSequence(), WeaponSequence::Idle);

    // A switch from -1 takes 100 updates of 10 ms; the new gun shows from the first update above 0 and
    // fires once the raise reaches 1.
    p.ammo[WeaponId::Gun2] = 10;
    p.weapon = WeaponId::Gun3;
    p.ammo[WeaponId::Gun3] = 10;
    p.weaponRaise = -1.0f;
    g_frameTime = 1.0f;
    g_fireButton = 1;
    for (int i = 0; i < 99; ++i) {
        p.UpdateWeapon(true);
        if (p.weaponRaise < 0) {
            EXPECT_EQ(p.shownWeapon, WeaponId::Gun2) << i;
            EXPECT_NEAR(p.raiseOffset, -p.weaponRaise - 1, 1e-5f) << i;
        } else {
            EXPECT_EQ(p.shownWeapon, WeaponId::Gun3) << i;
            EXPECT_NEAR(p.raiseOffset, p.weaponRaise - 1, 1e-5f) << i;
        }
    }
    EXPECT_EQ(p.ammo[WeaponId::Gun3], 10);
    for (int i = 0; i < 3 && p.ammo[WeaponId::Gun3] == 10; ++i) p.UpdateWeapon(true);
    EXPECT_GE(p.weaponRaise, 1.0f);
    EXPECT_EQ(p.ammo[WeaponId::Gun3], 9);
    g_fireButton = 0;
}

TEST_F(WeaponFireTest, WonLevelPutsTheLocalGunAway) {
    Player& p = g_players[0];
    p.ammo[WeaponId::Gun1] = 10;
    p.fireTimer = 1.0f;
    g_killTarget = 3;
    g_levelKills = 3;
    g_fireButton = 1;
    for (int i = 0; i < 100; ++i) p.UpdateLocal();
    EXPECT_EQ(p.ammo[WeaponId::Gun1], 10);
    EXPECT_FLOAT_EQ(p.fireTimer, 1.0f);  // not even the timer runs
    g_levelKills = 2;
    p.UpdateLocal();
    g_fireButton = 0;
    EXPECT_EQ(p.ammo[WeaponId::Gun1], 9);
}
