#pragma once
// Helpers shared by the files that define Player's methods.
#include "world/player.h"

// Guns ready at once: raised, no switch under way, the mode's first gun in hand.
void SetWeaponsReady(Player& p);
// The first four ammunition slots as given, the other six empty.
void SetAmmo(Player& p, int a0, int a1, int a2, int a3);

// At 1 health or less: the dead flag and the dead move state, over what the pushes set.
void MarkDeadWhenDown(Player& p);

// Speeds that start and stop the footsteps, and the LAN host's moving and still events.
const float kRunningSpeed = 1.5f;   // moving above this
const float kStandingSpeed = 0.8f;  // still below this

// LAN host only: an event of the player's at its position raised by 2.
void PostPlayerEvent(const Player& p, int32_t kind);
// LAN host only: the moving event above kRunningSpeed, the still one below kStandingSpeed.
void PostMotionEvent(const Player& p, int32_t movingKind, int32_t stillKind);
// Both switch keys by the weapon-switch rules, the next key first; on a LAN host each key that acts posts
// the switch event. True when one acted.
bool ApplyWeaponSwitchKeys(Player& p, bool nextHeld, bool previousHeld, uint8_t& latch, int32_t switchEvent);
