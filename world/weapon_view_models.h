#pragma once
#include "render/mdl_model.h"
#include "world/weapon_specs.h"

// The first-person models of the four guns, by WeaponId.
extern MdlModel g_weaponViewModels[kWeaponCount];

// End of every loading phase: the four gun models at rest, and the weapon table.
void LoadWeapons();
