#include "world/weapon_view_models.h"

MdlModel g_weaponViewModels[kWeaponCount];

void LoadWeapons() {
    static const char* const kFiles[kWeaponCount] = {"base/weapon/1.mdl", "base/weapon/2.mdl", "base/weapon/3.mdl",
                                                     "base/weapon/4.mdl"};
    for (int i = 0; i < kWeaponCount; ++i) {
        g_weaponViewModels[i].Load(kFiles[i]);
        g_weaponViewModels[i].SelectSequence(WeaponSequence::Idle);
        g_weaponViewModels[i].SelectSkinFamily(0);
    }
    FillWeaponSpecs();
}
