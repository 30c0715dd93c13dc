#include <gtest/gtest.h>

#include "state/screen_state.h"
#include "world/game_mode.h"
#include "world/player.h"
#include "world/weapon_switch.h"

namespace {
Player Armed(int weapon, std::initializer_list<int> loaded, float raise = 1.0f) {
    Player p;
    p.health = 100;
    p.weapon = weapon;
    p.weaponRaise = raise;
    for (int w : loaded) p.ammo[w] = 10;
    return p;
}

class WeaponSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_screenState = ScreenId::InGame;
        g_gameMode = GameMode::SinglePlayer;
    }
    void TearDown() override { g_gameMode = GameMode::SinglePlayer; }
};
}  // namespace

TEST_F(WeaponSwitchTest, SearchForTheNextOrPreviousLoadedWeapon) {
    struct Case {
        int weapon;
        std::initializer_list<int> loaded;
        bool next;
        int32_t mode;
        int expected;
    } cases[] = {
        {0, {0, 1, 2, 3}, true, GameMode::SinglePlayer, 1},
        {3, {0, 1, 2, 3}, true, GameMode::SinglePlayer, 0},   // nothing above: the search leaves 0
        {1, {0, 1}, true, GameMode::SinglePlayer, 0},
        {0, {0, 3}, true, GameMode::SinglePlayer, 3},         // empty slots are skipped
        {2, {0, 1, 2, 3}, false, GameMode::SinglePlayer, 1},
        {0, {2, 3}, false, GameMode::SinglePlayer, 3},        // wraps to the highest loaded
        {2, {2}, false, GameMode::SinglePlayer, 2},           // wraps to itself
        {1, {}, false, GameMode::SinglePlayer, 0},            // nothing anywhere
        {3, {0, 1, 2, 3}, true, GameMode::Host, 2},           // a LAN game skips the first two guns
        {2, {0, 1, 2, 3}, true, GameMode::Host, 3},
        {1, {0, 1, 2, 3}, false, GameMode::Host, 2},
        {2, {1, 2, 3}, false, GameMode::Host, 1},             // going down, only weapon 0 is turned into 2
    };
    for (const Case& c : cases) {
        g_gameMode = c.mode;
        Player p = Armed(c.weapon, c.loaded);
        uint8_t latch = 0;
        EXPECT_TRUE(ApplyWeaponSwitchKey(p, true, c.next, latch));
        EXPECT_EQ(p.weapon, c.expected) << "from " << c.weapon << (c.next ? " next" : " previous") << " mode "
                                        << c.mode;
        EXPECT_FLOAT_EQ(p.weaponRaise, -1.0f);
        EXPECT_EQ(latch, 1);
    }
}

TEST_F(WeaponSwitchTest, RaiseStateDecidesWhetherTheSearchRuns) {
    struct Case {
        float raise;
        float expectedRaise;
        int expectedWeapon;
    } cases[] = {
        {1.0f, -1.0f, 1}, {0.95f, -1.0f, 1},
        {0.9f, 0.9f, 0}, {0.5f, 0.5f, 0}, {0.0f, 0.0f, 0},  // the new gun is on its way up: left alone
        {-0.2f, -0.4f, 1}, {-1.0f, -0.4f, 1},                // still going down: restart from -0.4
    };
    for (const Case& c : cases) {
        Player p = Armed(0, {0, 1, 2}, c.raise);
        uint8_t latch = 0;
        // The key acts either way, so the change sound plays.
        EXPECT_TRUE(ApplyWeaponSwitchKey(p, true, true, latch)) << c.raise;
        EXPECT_FLOAT_EQ(p.weaponRaise, c.expectedRaise) << c.raise;
        EXPECT_EQ(p.weapon, c.expectedWeapon) << c.raise;
    }
}

TEST_F(WeaponSwitchTest, KeyActsOncePerPressAndOnlyForALivePlayerInGame) {
    Player p = Armed(0, {0, 1, 2, 3});
    uint8_t latch = 0;
    EXPECT_TRUE(ApplyWeaponSwitchKey(p, true, true, latch));
    EXPECT_EQ(p.weapon, 1);
    p.weaponRaise = 1.0f;
    EXPECT_FALSE(ApplyWeaponSwitchKey(p, true, true, latch));  // still held
    EXPECT_FALSE(ApplyWeaponSwitchKey(p, true, false, latch));  // the other key shares the latch
    EXPECT_EQ(p.weapon, 1);
    latch = 0;  // released
    EXPECT_FALSE(ApplyWeaponSwitchKey(p, false, true, latch));
    EXPECT_TRUE(ApplyWeaponSwitchKey(p, true, true, latch));
    EXPECT_EQ(p.weapon, 2);

    latch = 0;
    p.health = 0;
    EXPECT_FALSE(ApplyWeaponSwitchKey(p, true, true, latch));
    p.health = 100;
    g_screenState = ScreenId::Pause;
    EXPECT_FALSE(ApplyWeaponSwitchKey(p, true, true, latch));
    EXPECT_EQ(latch, 0);
    EXPECT_EQ(p.weapon, 2);
}
