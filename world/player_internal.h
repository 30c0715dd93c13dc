#pragma once
// Helpers shared by the files that define Player's methods.
#include "world/player.h"

// Guns ready at once: raised, no switch under way, the mode's first gun in hand.
void SetWeaponsReady(Player& p);
// The first four ammunition slots as given, the other six empty.
void SetAmmo(Player& p, int a0, int a1, int a2, int a3);
