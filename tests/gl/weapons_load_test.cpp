#include "render/mdl_model.h"
#include "tests/support/gl_fixture.h"
#include "world/weapon_view_models.h"

namespace {
class WeaponsLoadTest : public GlTest {};
}  // namespace

TEST_F(WeaponsLoadTest, LoadsTheFourGunsAtRestAndFillsTheTable) {
    EnterGameDir();
    for (WeaponSpec& spec : g_weaponSpecs) spec = WeaponSpec{0, 0};
    g_weaponViewModels[2].SelectSequence(WeaponSequence::FireSingle);
    LoadWeapons();
    for (int i = 0; i < kWeaponCount; ++i) {
        EXPECT_NE(g_weaponViewModels[i].mainImage, nullptr) << i;
        EXPECT_EQ(g_weaponViewModels[i].CurrentSequence(), WeaponSequence::Idle) << i;
        // The fire sequences exist in every model.
        EXPECT_EQ(g_weaponViewModels[i].SelectSequence(WeaponSequence::FireRepeat), WeaponSequence::FireRepeat) << i;
        g_weaponViewModels[i].SelectSequence(WeaponSequence::Idle);
    }
    EXPECT_FLOAT_EQ(g_weaponSpecs[WeaponId::Gun3].fireInterval, 1.25f);
    EXPECT_FLOAT_EQ(g_weaponSpecs[WeaponId::Gun4].rangeSquared, 6400);
}
