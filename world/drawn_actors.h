#pragma once
// What the drawing of the gun in view reads of the world, gathered each frame.
#include "render/weapon_view.h"

// The gun of the local player.
GunView LocalGunView();
