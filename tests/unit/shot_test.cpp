// One shot against hand-made walls, floors and hitboxes: what is hit, in which order, and what it leaves.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/random.h"
#include "render/effects.h"
#include "state/frame_state.h"
#include "tests/support/world_fixture.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/physics_kit.h"
#include "world/player.h"
#include "world/weapon_specs.h"

namespace {
class ShotTest : public ::testing::Test {
protected:
    // The player stands at the origin looking along +x; the eye is 2.5 above the body.
    static void Shoot(int weapon) { TestWorld::Shoot(weapon); }

    static int LiveMarks() {
        int n = 0;
        for (const ImpactMark& mark : g_impactMarks) n += mark.life > 0;
        return n;
    }
};

// The four guns and their fixed rules. The damage falls off linearly from full within
// 10 units to none at the range: far damage = damage x (range² - d²) / (range² - 100), for a
// monster farX along the shot.
struct GunRow {
    int weapon;
    float fireInterval;  // seconds
    float range;         // units of the wall segment
    int32_t ammo;        // handed out by a quick-fight respawn
    float damage;        // to a monster within 10 units
    float farX, farDamage;
    float push;  // impulse on a monster that survives
    float markSize, smokeStrength;
} const kGuns[kWeaponCount] = {
    {WeaponId::Gun1, 0.7f, 120, 400, 30, 60, 22.657343f, 5.0f, 0.5f, 1.0f},
    {WeaponId::Gun2, 0.1f, 120, 50, 30, 100, 9.230769f, 4.0f, 0.8f, 1.6f},
    {WeaponId::Gun3, 1.25f, 150, 30, 120, 75, 90.401786f, 4.0f, 1.0f, 3.0f},
    {WeaponId::Gun4, 0.07f, 80, 50, 30, 60, 13.333333f, 4.0f, 0.5f, 1.0f},
};
}  // namespace

TEST_F(ShotTest, EachGunFiresHitsAndMarksAsItsRowSays) {
    for (const GunRow& gun : kGuns) {
        SCOPED_TRACE(gun.weapon);
        {
            // Ammunition from a respawn; one round a shot, once the interval has run.
            TestWorld world;
            world.SetSpawnPoints({Vector3(5, 0, 5)}, 10);
            RespawnPlayer(0);
            Player& p = g_players[0];
            EXPECT_EQ(p.ammo[gun.weapon], gun.ammo);
            p.weapon = p.shownWeapon = gun.weapon;
            g_frameTime = 0;
            g_fireButton = 1;
            p.fireTimer = std::nextafter(gun.fireInterval, 0.0f);
            p.UpdateWeapon(true);
            EXPECT_EQ(p.ammo[gun.weapon], gun.ammo);
            p.fireTimer = gun.fireInterval;
            p.UpdateWeapon(true);
            EXPECT_EQ(p.ammo[gun.weapon], gun.ammo - 1);
            EXPECT_EQ(p.fireTimer, 0);
        }
        for (const float x : {5.0f, gun.farX}) {
            TestWorld world;
            Monster& m = world.PlaceMonster(0, Vector3(x, 0, 0), 200);
            Shoot(gun.weapon);
            EXPECT_FLOAT_EQ(m.health, 200 - (x == 5 ? gun.damage : gun.farDamage)) << "at " << x;
            EXPECT_NEAR(m.body->GetVelocity().x, gun.push, 1e-4f) << "at " << x;  // a body of mass 1
        }
        {
            TestWorld world;
            world.SetMap(ShapeBuilder().WallAcrossX(gun.range - 0.1f, 50).Build());
            Shoot(gun.weapon);
            ASSERT_EQ(LiveMarks(), 1);
            EXPECT_FLOAT_EQ(g_impactMarks[0].size, gun.markSize);
            EXPECT_FLOAT_EQ(g_impactStrength, gun.smokeStrength);
            EXPECT_NEAR(g_impactPoint.x, gun.range - 0.11f - 0.08f * gun.smokeStrength, 1e-4f);
            ClearEffectMarks();
            world.SetMap(ShapeBuilder().WallAcrossX(gun.range + 0.1f, 50).Build());
            Shoot(gun.weapon);
            EXPECT_EQ(LiveMarks(), 0);
        }
    }
}

TEST_F(ShotTest, WallStopsTheShotUnlessAMonsterInFrontOfItWasMetFirst) {
    // The first gun takes 29.370629 at 20 units and 26.853147 at 40.
    struct Case {
        const char* name;
        float monster0X, monster1X;  // 0: not in play
        float health0, health1;      // after the shot
        bool mark;
    } cases[] = {
        {"wall alone", 0, 0, 100, 100, true},
        {"monster behind the wall", 40, 0, 100, 100, true},
        {"front first, then the one behind", 20, 40, 70.629371f, 73.146853f, false},
        {"behind first: the wall still stands for it", 40, 20, 100, 70.629371f, false},
    };
    for (const Case& c : cases) {
        TestWorld world;  // a fresh one for each case
        world.SetMap(ShapeBuilder().WallAcrossX(30, 50).Build());
        if (c.monster0X != 0) world.PlaceMonster(0, Vector3(c.monster0X, 0, 0));
        if (c.monster1X != 0) world.PlaceMonster(1, Vector3(c.monster1X, 0, 0));
        Shoot(WeaponId::Gun1);
        SCOPED_TRACE(c.name);
        if (c.monster0X != 0) {
            EXPECT_FLOAT_EQ(g_monsters[0].health, c.health0);
        }
        if (c.monster1X != 0) {
            EXPECT_FLOAT_EQ(g_monsters[1].health, c.health1);
        }
        EXPECT_EQ(g_spawnBloodBurst, c.health0 < 100 || c.health1 < 100 ? 1 : 0);
        EXPECT_EQ(LiveMarks(), c.mark ? 1 : 0);
        EXPECT_EQ(g_spawnImpactSmoke, c.mark ? 1 : 0);
    }
}

TEST_F(ShotTest, BulletMarkSitsOnTheWallFacingTheShooter) {
    TestWorld world;
    world.SetMap(ShapeBuilder().WallAcrossX(30, 50).Build());
    GameSrand(4242);
    const int expectedKind = GameRand() % 4;
    GameSrand(4242);
    Shoot(WeaponId::Gun3);
    const ImpactMark& mark = g_impactMarks[0];
    EXPECT_FLOAT_EQ(mark.life, 1.0f);
    EXPECT_NEAR(mark.position.x, 29.99f, 1e-4f);
    EXPECT_NEAR(mark.position.y, 2.5f, 1e-4f);
    EXPECT_NEAR(mark.position.z, 0, 1e-4f);
    EXPECT_NEAR(mark.tip.x, 28.99f, 1e-4f);  // one unit out of the wall
    EXPECT_FLOAT_EQ(mark.size, 1.0f);
    EXPECT_EQ(mark.kind, expectedKind);
    EXPECT_FLOAT_EQ(g_impactStrength, 3.0f);
    EXPECT_NEAR(g_impactPoint.x, 29.99f - 0.24f, 1e-4f);

    // A wall beyond the weapon's range is not hit.
    ClearEffectMarks();
    world.SetMap(ShapeBuilder().WallAcrossX(90, 50).Build());
    Shoot(WeaponId::Gun4);
    EXPECT_EQ(LiveMarks(), 0);
}

TEST_F(ShotTest, FullMarkTableLeavesNeitherMarkNorSmoke) {
    TestWorld world;
    world.SetMap(ShapeBuilder().WallAcrossX(30, 50).Build());
    for (ImpactMark& mark : g_impactMarks) mark.life = 0.5f;
    Shoot(WeaponId::Gun1);
    EXPECT_EQ(g_spawnImpactSmoke, 0);
    for (const ImpactMark& mark : g_impactMarks) EXPECT_FLOAT_EQ(mark.life, 0.5f);
}

TEST_F(ShotTest, MonsterBeyondTheRangeBleedsAndIsPushedButNotHurt) {
    TestWorld world;
    Monster& m = world.PlaceMonster(0, Vector3(100, 0, 0));
    Shoot(WeaponId::Gun4);  // 80 units of range, the hitbox ray reaches 150
    EXPECT_FLOAT_EQ(m.health, 100);
    EXPECT_EQ(g_spawnBloodBurst, 1);
    const Vector3 v = m.body->GetVelocity();  // an impulse of 4 on a body of mass 1
    EXPECT_NEAR(v.x, 4.0f, 1e-4f);
    EXPECT_NEAR(v.z, 0, 1e-4f);
}

TEST_F(ShotTest, TwoMonstersOnTheRayBothBleedFromTheOneNearerThePlayer) {
    TestWorld world;
    world.PlaceMonster(0, Vector3(30, 0, 0));
    world.PlaceMonster(1, Vector3(20, 0, 0));
    Shoot(WeaponId::Gun2);
    EXPECT_FLOAT_EQ(g_monsters[0].health, 100 - 28.321678f);  // 30 x 13500 / 14300
    EXPECT_FLOAT_EQ(g_monsters[1].health, 100 - 29.370629f);  // 30 x 14000 / 14300
    EXPECT_NEAR(g_bloodSpawnPoint.x, 19, 1e-3f);  // the near box's face
    EXPECT_NEAR(g_bloodSpawnPoint.y, 2.5f, 1e-3f);
    // Pushed along the flat view, 4 units of impulse each.
    EXPECT_NEAR(g_monsters[0].body->GetVelocity().x, 4.0f, 1e-4f);
}

TEST_F(ShotTest, HitboxIsRaisedAndTurnedWithTheChaseDirection) {
    TestWorld world;
    // A plate 4 long along its own x, 0.2 thick.
    world.SetHitbox(ShapeBuilder().Box(Vector3(-2, -1.5f, -0.1f), Vector3(2, 2.7f, 0.1f)).Build());
    struct Case {
        Vector3 at;
        Vector3 chase;
        bool hit;
    } cases[] = {
        {Vector3(20, 0, 1), Vector3(0, 0, 1), false},   // plate along the ray, a unit beside it
        {Vector3(20, 0, 1), Vector3(1, 0, 0), true},    // turned across the ray
        {Vector3(20, 0, 1), Vector3(0, 0, -3), false},  // the direction is normalised first
        {Vector3(20, 0, 0), Vector3(0, 0, 1), true},
        {Vector3(20, -0.4f, 0), Vector3(0, 0, 1), true},  // the top reaches the eye only when raised 0.3
        {Vector3(20, -0.6f, 0), Vector3(0, 0, 1), false},
    };
    for (const Case& c : cases) {
        Monster& m = world.PlaceMonster(0, c.at);
        m.chaseDir = c.chase;
        g_spawnBloodBurst = 0;
        Shoot(WeaponId::Gun1);
        EXPECT_EQ(m.health < 100, c.hit) << c.at.x << "," << c.at.y << "," << c.at.z << " chase " << c.chase.x;
        EXPECT_NEAR(m.chaseDir.Length(), 1.0f, 1e-5f);
    }
}

TEST_F(ShotTest, KillCountsAndLeavesAPoolOnTheFloorBelow) {
    TestWorld world;
    world.SetMap(ShapeBuilder().Floor(0, 0, 0, 100).Build());
    Monster& m = world.PlaceMonster(0, Vector3(20, 1.25f, 0), 10);
    GameSrand(99);
    GameRand();  // the death sound
    const int expectedKind = GameRand() % 2;
    GameSrand(99);
    Shoot(WeaponId::Gun1);
    EXPECT_LE(m.health, 0);
    EXPECT_EQ(g_levelKills, 1);
    const BloodDecal& pool = g_bloodDecals[0];
    EXPECT_FLOAT_EQ(pool.life, 1.0f);
    EXPECT_NEAR(pool.position.x, 20, 1e-4f);
    EXPECT_NEAR(pool.position.y, 0.05f, 1e-4f);  // just above the floor
    EXPECT_NEAR(pool.tip.y, 1.05f, 1e-4f);       // and facing up
    EXPECT_NEAR(pool.tip.x, 20, 1e-4f);
    EXPECT_EQ(pool.kind, expectedKind);
    EXPECT_EQ(g_bloodDecals[1].life, 0);

    // A dead monster is not hit again.
    Shoot(WeaponId::Gun1);
    EXPECT_EQ(g_levelKills, 1);
    EXPECT_EQ(g_bloodDecals[1].life, 0);
}

TEST_F(ShotTest, KillHighAboveTheFloorOrWithEveryPoolTakenLeavesNoPool) {
    TestWorld world;
    world.SetMap(ShapeBuilder().Floor(0, 0, 0, 100).Build());
    Player& p = world.PlacePlayer(Vector3(0, 10, 0), Vector3(1, 0, 0));
    world.PlaceMonster(0, Vector3(20, 12.5f, 0), 10);  // 12.5 above the floor
    Shoot(WeaponId::Gun1);
    EXPECT_EQ(g_levelKills, 1);
    for (const BloodDecal& pool : g_bloodDecals) EXPECT_EQ(pool.life, 0);

    p.position = Vector3(0, 0, 0);
    world.PlaceMonster(1, Vector3(20, 1.25f, 0), 10);
    for (BloodDecal& pool : g_bloodDecals) pool.life = 0.3f;
    Shoot(WeaponId::Gun1);
    EXPECT_EQ(g_levelKills, 2);
    for (const BloodDecal& pool : g_bloodDecals) EXPECT_FLOAT_EQ(pool.life, 0.3f);
}
