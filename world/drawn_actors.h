#pragma once
// What the drawing of the monsters and of the gun in view reads of the world, gathered each frame.
#include "render/monster_drawing.h"
#include "render/weapon_view.h"

// Monster slots 0..7 from their bodies; a slot without a body (between levels, and in every LAN game) is
// marked so and not drawn.
void GatherMonsterFigures(MonsterFigure figures[kMonsterFigureCount]);
// The gun of the local player.
GunView LocalGunView();
